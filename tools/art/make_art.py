"""Redraw every shared sprite of the game into assets/sprites/.

    python3 tools/art/make_art.py [--out DIR]   # DIR/assets/sprites/ instead of the repository's

Standard library only. The output is deterministic, so a rerun without
changes to these scripts leaves the working tree untouched."""

import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import fennow  # noqa: E402
import ui  # noqa: E402
import teabook  # noqa: E402
import logos  # noqa: E402
import scenes  # noqa: E402
import otto  # noqa: E402
import gears  # noqa: E402
import intro  # noqa: E402
import mapart  # noqa: E402
import main_menu  # noqa: E402
import icon  # noqa: E402
import market_folk  # noqa: E402
import market_day  # noqa: E402
import magician_tent  # noqa: E402
import carpet_store  # noqa: E402


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        svgkit.ROOT = os.path.abspath(sys.argv[2])
    elif len(sys.argv) != 1:
        print("usage: make_art.py [--out DIR]")
        return 2
    fennow.build()
    fennow.dust()
    ui.build()
    teabook.build()
    logos.build()
    scenes.build()
    otto.build()
    gears.build()
    intro.build()
    mapart.build()
    main_menu.build()
    icon.build()
    market_folk.build()
    market_day.build()
    magician_tent.build()
    carpet_store.build()
    bad = 0
    for rel in svgkit.WRITTEN:
        full = os.path.join(svgkit.ROOT, "assets", "sprites", rel + ".svg")
        try:
            ET.parse(full)
        except ET.ParseError as e:
            print("not well-formed: %s: %s" % (rel, e))
            bad += 1
    print("%d sprites written, %d faulty" % (len(svgkit.WRITTEN), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
