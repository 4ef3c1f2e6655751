"""The game's icon: Fennow's face over a steaming cup of tea, on a sky tile.

One 256x256 drawing (assets/sprites/icon/fennow_icon.svg). The build renders
it to the usual PNG sizes for the desktop (tools/icon), and the window takes
it as its own icon. Fennow's head is the hero puppet's own build, scaled up,
so the icon always looks like him; outlines scale with it, which keeps them
readable down to 32 pixels."""

from svgkit import P, LINE, circle, ellipse, g, path, rect, smooth_closed, smooth_open, write, n
import fennow

SIZE = 256
INK = P["ink"]


def tile():
    o = [rect(8, 8, 240, 240, r=54, fill=P["sky"], stroke=INK, sw=6)]
    # a low warm sun behind the head and a strip of table at the bottom
    o.append(circle(128, 112, 92, fill=P["cream"], op=0.55))
    return o


def table():
    # the edge of the table in front of him, inside the tile's rounded bottom
    return [path("M11 200L245 200L245 194Q245 245 194 245L62 245Q11 245 11 194Z", fill=P["sand"]),
            path("M11 200L245 200", stroke=INK, sw=5, cap="round", op=0.35)]


def face():
    # the puppet's head facing us, smiling with happy eyes, with his scarf under the chin
    pose = fennow.base_pose(yaw=0, eyes="happy", mouth="smile", blush=0.9, ear_tilt=-4)
    body = ellipse(100, 160, 30, 11, fill=P["brick"], stroke=INK, sw=LINE) + "".join(fennow.draw(pose, head_only=True))
    # his head sits near (100, 126) of the 200x240 frame: bring it to the tile's upper middle
    s = 1.5
    return [g(body, transform="translate(%s %s) scale(%s)" % (n(128 - 100 * s), n(138 - 126 * s), n(s)))]


def cup():
    o = []
    cx, top, bottom = 128, 184, 234
    # saucer
    o.append(ellipse(cx, bottom + 2, 74, 11, fill=P["cream"], stroke=INK, sw=5))
    # handle on the right
    o.append(path("M%s %sQ%s %s %s %s" % (cx + 50, top + 10, cx + 84, top + 16, cx + 46, top + 42),
                  stroke=INK, sw=15, cap="round"))
    o.append(path("M%s %sQ%s %s %s %s" % (cx + 50, top + 10, cx + 84, top + 16, cx + 46, top + 42),
                  stroke=P["cream"], sw=6, cap="round"))
    # bowl
    o.append(path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        cx - 60, top, cx + 60, top, cx + 57, bottom - 4, cx, bottom - 2, cx - 57, bottom - 4, cx - 60, top),
        fill=P["cream"], stroke=INK, sw=5))
    # a leaf-green band and a highlight from the upper left
    o.append(path("M%s %sQ%s %s %s %s" % (cx - 55, top + 20, cx, top + 34, cx + 55, top + 20),
                  stroke=P["leaf"], sw=8, cap="round"))
    o.append(path("M%s %sQ%s %s %s %s" % (cx - 44, top + 34, cx - 40, top + 46, cx - 28, top + 50),
                  stroke=P["paper"], sw=4, cap="round"))
    # the tea
    o.append(ellipse(cx, top, 60, 10, fill=P["fur_shade"], stroke=INK, sw=5))
    o.append(ellipse(cx - 16, top - 2, 14, 3, fill=P["fur"]))
    # his paws on the rim
    for side in (-1, 1):
        o.append(circle(cx + side * 44, top + 4, 13, fill=P["fur"], stroke=INK, sw=5))
        o.append(path("M%s %sL%s %s" % (cx + side * 44 - 4, top - 4, cx + side * 44 - 4, top + 2),
                      stroke=INK, sw=2.5, cap="round", op=0.6))
    # vapour curling up past his cheek
    for dx in (-14, 10):
        o.append(path(smooth_open([(cx + dx, top - 8), (cx + dx - 8, top - 18), (cx + dx + 2, top - 28)]),
                      stroke=P["cream"], sw=6, cap="round", op=0.9))
    return o


def build():
    write("icon/fennow_icon", SIZE, SIZE, tile() + face() + table() + cup())


if __name__ == "__main__":
    build()
