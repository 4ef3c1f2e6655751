"""Our two splash logos: Fennow Studio and our publishing label, Pebble
Lantern Press. Names are lettered with strokes (no fonts in sprites)."""

import math

from svgkit import P, LINE, circle, ellipse, rect, path, polyline, smooth_closed, smooth_open, write, n

INK = P["ink"]


def arc(cx, cy, rx, ry, a0, a1, k=9):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / (k - 1))),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / (k - 1)))) for i in range(k)]


# letters on a 4 x 6 grid, y down; each is a list of strokes
LETTERS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "B": [[(0, 0), (0, 6)], [(0, 0), (2.4, 0)] + arc(2.4, 1.45, 1.4, 1.45, -90, 90)[1:] + [(0, 2.9)],
          [(0, 2.9), (2.6, 2.9)] + arc(2.6, 4.45, 1.4, 1.55, -90, 90)[1:] + [(0, 6)]],
    "D": [[(0, 0), (0, 6), (1.6, 6)] + arc(1.6, 3, 2.4, 3, 90, -90)[1:] + [(0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [arc(2, 3, 2, 3, 0, 360, 17)],
    "P": [[(0, 6), (0, 0), (2.4, 0)] + arc(2.4, 1.6, 1.6, 1.6, -90, 90)[1:] + [(0, 3.2)]],
    "R": [[(0, 6), (0, 0), (2.4, 0)] + arc(2.4, 1.6, 1.6, 1.6, -90, 90)[1:] + [(0, 3.2)], [(1.8, 3.2), (4, 6)]],
    "S": [arc(2, 1.5, 1.9, 1.5, -20, -270, 10) + arc(2, 4.5, 1.9, 1.5, -90, 160, 10)],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 4)] + arc(2, 4, 2, 2, 180, 0)[1:-1] + [(4, 4), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.2), (3, 6), (4, 0)]],
}


def lettering(text, x, y, size, col, sw, spacing=1.5):
    """Return strokes for text, left edge x, top y, cap height size."""
    s = size / 6.0
    out = []
    cx = x
    for ch in text:
        if ch == " ":
            cx += 3 * s
            continue
        for st in LETTERS[ch]:
            out.append(polyline([(cx + px * s, y + py * s) for px, py in st], stroke=col, sw=sw, join="round"))
        cx += (4 + spacing) * s
    return "".join(out), cx - spacing * s - x


def centred(text, cx, y, size, col, sw):
    _, w = lettering(text, 0, 0, size, col, sw)
    return lettering(text, cx - w / 2, y, size, col, sw)[0]


def studio():
    o = []
    # a tea cup whose vapour curls into two fennec ears
    cx, cy = 320, 170
    o.append(ellipse(cx, cy + 62, 100, 16, fill=P["sand"], stroke=INK, sw=LINE))
    o.append(path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        cx - 78, cy - 10, cx + 78, cy - 10, cx + 74, cy + 60, cx, cy + 60, cx - 74, cy + 60, cx - 78, cy - 10),
        fill=P["cream"], stroke=INK, sw=LINE))
    o.append(path("M%s %sQ%s %s %s %s" % (cx + 76, cy + 2, cx + 118, cy + 14, cx + 70, cy + 40),
                  stroke=INK, sw=LINE + 3, cap="round"))
    o.append(ellipse(cx, cy - 10, 78, 14, fill=P["fur_shade"], stroke=INK, sw=LINE))
    o.append(path("M%s %sQ%s %s %s %s" % (cx - 56, cy + 14, cx, cy + 30, cx + 56, cy + 14), stroke=P["leaf"], sw=6,
                  cap="round"))
    for side in (-1, 1):
        base = cx + side * 34
        o.append(path(smooth_closed([(base - 26, cy - 22), (base - 20 + side * 8, cy - 66), (base + side * 26, cy - 112),
                                     (base + 20 + side * 8, cy - 66), (base + 26, cy - 22)]),
                      fill=P["fur"], stroke=INK, sw=LINE))
        o.append(path(smooth_closed([(base - 13, cy - 30), (base - 9 + side * 7, cy - 64), (base + side * 20, cy - 94),
                                     (base + 9 + side * 7, cy - 64), (base + 13, cy - 30)]), fill=P["blush"]))
    for dx in (-8, 10):
        o.append(path(smooth_open([(cx + dx, cy - 30), (cx + dx - 8, cy - 50), (cx + dx + 4, cy - 70),
                                   (cx + dx - 4, cy - 90)]), stroke=P["ink_soft"], sw=4, cap="round"))
    o.append(centred("FENNOW", 320, 268, 40, INK, 7))
    o.append(centred("STUDIO", 320, 322, 20, P["fur_shade"], 4))
    write("logos/studio_logo", 640, 360, o)


def publisher():
    o = []
    cx, cy = 320, 140
    # a round pebble lantern with a warm light inside
    o.append(ellipse(cx, cy + 92, 70, 12, fill=INK, fop=0.2))
    o.append(path("M%s %sQ%s %s %s %s" % (cx - 26, cy - 78, cx, cy - 110, cx + 26, cy - 78), stroke=INK, sw=LINE + 2,
                  cap="round"))
    o.append(path(smooth_closed([(cx - 78, cy + 10), (cx - 60, cy - 56), (cx, cy - 80), (cx + 62, cy - 54),
                                 (cx + 80, cy + 14), (cx + 54, cy + 80), (cx, cy + 90), (cx - 58, cy + 78)]),
                  fill=P["lagoon"], stroke=INK, sw=LINE))
    o.append(path(smooth_closed([(cx - 40, cy + 8), (cx - 28, cy - 36), (cx, cy - 48), (cx + 30, cy - 34),
                                 (cx + 42, cy + 10), (cx + 26, cy + 48), (cx, cy + 54), (cx - 28, cy + 46)]),
                  fill=P["honey"], stroke=INK, sw=LINE))
    o.append(path(smooth_closed([(cx, cy - 26), (cx + 12, cy + 4), (cx, cy + 28), (cx - 12, cy + 4)]),
                  fill=P["cream"]))
    o.append(path("M%s %sQ%s %s %s %s" % (cx - 58, cy - 30, cx - 46, cy - 58, cx - 14, cy - 68), stroke=P["sky"], sw=5,
                  cap="round"))
    o.append(centred("PEBBLE LANTERN", 320, 258, 30, INK, 5.5))
    o.append(centred("PRESS", 320, 308, 18, P["lagoon"], 4))
    write("logos/publisher_logo", 640, 360, o)


def build():
    studio()
    publisher()


if __name__ == "__main__":
    build()
