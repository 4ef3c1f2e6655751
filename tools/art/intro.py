"""The intro picture story, six comic frames of 1280x720 (a paper page
with one inked panel), plus the moth that flies out of the book and the
skip button. Fennow is posed with the hero's own puppet (fennow.draw), so
he looks the same as in the game."""

import math

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon, polyline,
                    smooth_closed, smooth_open, write, n, g)
from scenery import (INK, rng, mix, sky_rect, cloud, hills, round_tree, leaf_shape, floor_boards,
                     shadow, vapour_wisp)
import fennow
from ui import glyph

I = "intro/"
W, H = 1280, 720
PX0, PY0, PX1, PY1 = 40, 36, 1240, 684     # the panel inside the page


def hero(x, y, s, **kw):
    """Fennow with his feet at (x, y), scaled by s."""
    body = "".join(fennow.draw(fennow.base_pose(**kw)))
    return g(body, transform="translate(%s %s) scale(%s)" % (n(x - fennow.CX * s), n(y - fennow.GROUND * s), n(s)))


def page(inner, gid):
    out = [rect(0, 0, W, H, fill=P["paper"])]
    out.append(rect(PX0 + 8, PY0 + 10, PX1 - PX0, PY1 - PY0, r=14, fill=INK, fop=0.2))
    out.append(inner)
    # the panel border and a page texture of faint dots
    out.append(rect(PX0, PY0, PX1 - PX0, PY1 - PY0, r=14, stroke=INK, sw=6))
    # cover anything spilling past the panel with the page colour (no clip paths)
    out.append(rect(0, 0, W, PY0 - 3, fill=P["paper"]))
    out.append(rect(0, PY1 + 3, W, H - PY1 - 3, fill=P["paper"]))
    out.append(rect(0, 0, PX0 - 3, H, fill=P["paper"]))
    out.append(rect(PX1 + 3, 0, W - PX1 - 3, H, fill=P["paper"]))
    out.append(rect(PX0, PY0, PX1 - PX0, PY1 - PY0, r=14, stroke=INK, sw=6))
    return out


def room_bg(wall="sand", floor_y=520):
    out = [rect(PX0, PY0, PX1 - PX0, floor_y - PY0, fill=P[wall])]
    out.append(floor_boards(W, floor_y, PY1, P["fur"], P["fur_shade"], P["sand"], seed=7))
    out.append(rect(0, floor_y - 10, W, 12, fill=P["bark"]))
    return "".join(out)


def book_closed(cx, cy, s, ribbon=True):
    out = [rect(cx - 120 * s, cy - 80 * s, 240 * s, 160 * s, r=14 * s, fill=P["bark"], stroke=INK, sw=LINE + 1)]
    out.append(rect(cx - 120 * s, cy + 66 * s, 240 * s, 18 * s, r=6 * s, fill=P["cream"], stroke=INK, sw=LINE))
    out.append(circle(cx, cy - 6 * s, 36 * s, fill=P["honey"], stroke=INK, sw=LINE))
    # the emblem: a leaf over a cup
    out.append(path("M%s %sL%s %sQ%s %s %s %sZ" % (n(cx - 18 * s), n(cy - 6 * s), n(cx + 18 * s), n(cy - 6 * s),
                                                   n(cx + 16 * s), n(cy + 18 * s), n(cx - 18 * s), n(cy - 6 * s)),
                    fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(leaf_shape(cx, cy - 20 * s, 26 * s, 12 * s, -60, P["leaf"]))
    out.append(line(cx - 96 * s, cy - 62 * s, cx - 40 * s, cy - 66 * s, stroke=P["sand"], sw=4, op=0.7))
    if ribbon:
        out.append(rect(cx - 12 * s, cy - 82 * s, 24 * s, 168 * s, fill=P["brick"], stroke=INK, sw=LINE_FINE))
        out.append(path(smooth_closed([(cx, cy - 84 * s), (cx - 40 * s, cy - 110 * s), (cx - 36 * s, cy - 76 * s)]),
                        fill=P["brick"], stroke=INK, sw=LINE))
        out.append(path(smooth_closed([(cx, cy - 84 * s), (cx + 40 * s, cy - 110 * s), (cx + 36 * s, cy - 76 * s)]),
                        fill=P["brick"], stroke=INK, sw=LINE))
    return "".join(out)


def book_open(cx, cy, s, empty):
    out = [path("M%s %sL%s %sL%s %sL%s %sZ" % (n(cx - 300 * s), n(cy - 150 * s), n(cx + 300 * s), n(cy - 150 * s),
                                             n(cx + 310 * s), n(cy + 170 * s), n(cx - 310 * s), n(cy + 170 * s)),
                fill=P["bark"], stroke=INK, sw=LINE + 1)]
    for d in (-1, 1):
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            n(cx), n(cy - 130 * s), n(cx + d * 140 * s), n(cy - 170 * s), n(cx + d * 286 * s), n(cy - 136 * s),
            n(cx + d * 290 * s), n(cy + 150 * s), n(cx + d * 140 * s), n(cy + 130 * s), n(cx), n(cy + 160 * s)),
            fill=P["cream"], stroke=INK, sw=LINE))
    if empty:
        # only faint ghosts of the pictures and lines remain
        for d in (-1, 1):
            bx = cx + d * 150 * s
            out.append(rect(bx - 90 * s, cy - 100 * s, 180 * s, 110 * s, r=10, stroke=P["sand"], sw=LINE_FINE))
            for k in range(4):
                out.append(line(bx - 90 * s, cy + (40 + k * 24) * s, bx + (60 - 30 * (k == 3)) * s, cy + (40 + k * 24) * s,
                                stroke=P["paper"], sw=LINE_FINE + 1))
    else:
        for d in (-1, 1):
            bx = cx + d * 150 * s
            out.append(circle(bx, cy - 50 * s, 44 * s, fill=P["leaf"], stroke=INK, sw=LINE_FINE))
            out.append(leaf_shape(bx, cy - 50 * s, 60 * s, 26 * s, -40 * d, P["moss"]))
            for k in range(4):
                out.append(line(bx - 90 * s, cy + (40 + k * 24) * s, bx + (70 - 40 * (k == 3)) * s, cy + (40 + k * 24) * s,
                                stroke=P["ink_soft"], sw=LINE_FINE))
    out.append(line(cx, cy - 130 * s, cx, cy + 160 * s, stroke=P["fur_shade"], sw=LINE_FINE + 1))
    return "".join(out)


def moth_shape(cx, cy, s, flap):
    """The moth: soft plum wings, flap 0 = wings up, 1 = wings spread down."""
    out = []
    up = 1 - flap
    for d in (-1, 1):
        tip = (cx + d * 34 * s, cy - (26 * up - 6 * flap) * s)
        low = (cx + d * 26 * s, cy + (18 + 6 * flap) * s)
        out.append(path(smooth_closed([(cx + d * 3 * s, cy - 6 * s), (cx + d * 18 * s, cy - (22 * up + 2) * s), tip,
                                       (cx + d * 30 * s, cy + 2 * s), (cx + d * 6 * s, cy + 4 * s)]),
                        fill=P["plum"], stroke=INK, sw=LINE_FINE))
        out.append(path(smooth_closed([(cx + d * 4 * s, cy + 4 * s), (cx + d * 22 * s, cy + 4 * s), low,
                                       (cx + d * 8 * s, cy + 14 * s)]), fill=mix("plum", "blush", 0.4), stroke=INK, sw=LINE_FINE))
        out.append(circle(cx + d * 20 * s, cy - (10 * up) * s, 4 * s, fill=P["cream"]))
        out.append(path("M%s %sQ%s %s %s %s" % (n(cx + d * 2 * s), n(cy - 12 * s), n(cx + d * 6 * s), n(cy - 24 * s),
                                              n(cx + d * 14 * s), n(cy - 26 * s)), stroke=INK, sw=1.5, cap="round"))
    out.append(ellipse(cx, cy, 5 * s, 14 * s, fill=mix("plum", "dusk", 0.4), stroke=INK, sw=LINE_FINE))
    return "".join(out)


def speed_lines(pts, col=INK):
    return "".join(line(x, y, x + dx, y + dy, stroke=col, sw=LINE_FINE + 1, op=0.7) for x, y, dx, dy in pts)


def burst(cx, cy, r, col="honey"):
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        rr = r if i % 2 == 0 else r * 0.72
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=P[col], stroke=INK, sw=LINE)


def frame0():
    """Morning: the sun comes up, Fennow asleep under his quilt."""
    out = [room_bg("paper", 560)]
    out.append(rect(760, 110, 300, 240, r=10, fill=P["sky"], stroke=P["bark"], sw=16))
    out.append(circle(980, 280, 44, fill=P["honey"], op=0.9))
    out.append(rect(760, 300, 300, 50, fill=mix("leaf", "sky", 0.3)))
    out.append(line(910, 110, 910, 350, stroke=P["bark"], sw=8))
    out.append(polygon([(780, 350), (1040, 350), (900, 620), (620, 620)], fill=P["cream"], fop=0.25))
    # bed
    out.append(rect(150, 300, 40, 300, r=10, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(620, 400, 36, 200, r=10, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(170, 440, 470, 90, r=16, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(ellipse(290, 420, 100, 40, fill=P["cream"], stroke=INK, sw=LINE))
    out.append(g(hero(300, 520, 1.4, yaw=20, eyes="closed", mouth="small", blush=0.6, ear_tilt=30, ear_back=10),
                 transform="rotate(-70 300 430)"))
    quilt = smooth_closed([(300, 380), (480, 360), (640, 392), (650, 470), (320, 480), (290, 440)])
    out.append(path(quilt, fill=P["blush"], stroke=INK, sw=LINE))
    for x in range(340, 640, 60):
        out.append(line(x, 372 + (x - 340) * 0.05, x + 10, 470, stroke=P["brick"], sw=LINE_FINE, op=0.6))
    # sleepy "z" marks drawn as strokes
    for k, (x, y, s) in enumerate(((420, 250, 1.0), (470, 200, 1.3), (530, 140, 1.6))):
        out.append(polyline([(x, y), (x + 20 * s, y), (x, y + 20 * s), (x + 20 * s, y + 20 * s)], stroke=P["ink_soft"], sw=4))
    return out


def frame1():
    """A knock at the door: a parcel on the mat, Fennow with his morning cup."""
    out = [room_bg("sand", 560)]
    out.append(rect(660, 120, 300, 440, r=40, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(684, 144, 252, 416, r=28, fill=P["sky"]))
    out.append(rect(684, 400, 252, 160, fill=P["leaf"]))
    out.append(path("M760 560Q810 440 860 560Z", fill=P["sand"]))
    out.append(circle(880, 220, 30, fill=P["cream"]))
    out.append(round_tree(740, 420, 120, 46, P["moss"], P["bark"], seed=3))
    out.append(path("M684 144L620 120L620 590L684 560Z", fill=P["fur"], stroke=INK, sw=LINE))
    out.append(ellipse(810, 600, 150, 26, fill=P["brick"], stroke=INK, sw=LINE))
    # the parcel with a letter tucked under its string
    out.append(shadow(810, 600, 110, 12))
    out.append(rect(720, 500, 180, 100, r=8, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(line(810, 500, 810, 600, stroke=P["brick"], sw=6))
    out.append(line(720, 550, 900, 550, stroke=P["brick"], sw=6))
    out.append(rect(830, 470, 90, 60, r=4, fill=P["paper"], stroke=INK, sw=LINE_FINE))
    out.append(path("M830 470L875 505L920 470", stroke=INK, sw=LINE_FINE))
    out.append(path("M866 508Q860 496 875 500Q890 496 884 508L875 518Z", fill=P["brick"]))
    out.append(hero(380, 640, 2.0, yaw=60, hands=[(-6, 14), (10, 12)], prop=("cup", 3), eyes="open", mouth="open",
                    ear_tilt=-8, ear_len=1.05, blush=0.4))
    out.append(burst(560, 230, 40))
    out.append(rect(554, 200, 12, 36, r=6, fill=INK))
    out.append(circle(560, 252, 6, fill=INK))
    return out


def frame2():
    """Grandma's present: the old tea encyclopedia and her letter."""
    out = [rect(PX0, PY0, PX1 - PX0, PY1 - PY0, fill=P["fur"])]
    out.append(ellipse(640, 560, 560, 140, fill=P["fur_shade"]))
    out.append(path(smooth_closed([(240, 560), (330, 440), (520, 470), (560, 620), (300, 650)]), fill=P["fur"],
                    stroke=INK, sw=LINE))   # unfolded wrapping
    out.append(book_closed(470, 420, 1.25))
    # the letter: a teapot doodle, a heart, and lines of her handwriting
    out.append(g(rect(760, 220, 300, 360, r=10, fill=P["cream"], stroke=INK, sw=LINE) +
                 path("M830 300L890 300Q900 340 860 350Q820 340 830 300Z", fill=P["lagoon"], stroke=INK, sw=LINE_FINE) +
                 path("M890 310Q912 310 900 332", stroke=INK, sw=LINE_FINE) +
                 path("M970 300Q960 284 980 288Q1000 284 990 300L980 314Z", fill=P["brick"], stroke=INK, sw=LINE_FINE) +
                 "".join(path(smooth_open([(800, 390 + k * 36), (860, 384 + k * 36), (930, 394 + k * 36), (1010 - 60 * (k == 4), 386 + k * 36)]),
                              stroke=P["ink_soft"], sw=LINE_FINE + 1, cap="round") for k in range(5)),
                 transform="rotate(6 910 400)"))
    out.append(hero(1110, 660, 1.2, yaw=-40, eyes="happy", mouth="smile", blush=1.0, hands=[(-20, -6), (14, -4)],
                    ear_tilt=-4))
    for (x, y) in ((620, 200), (700, 160), (560, 150)):
        out.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (x, y, x - 12, y - 14, x, y - 16, x + 12, y - 14, x, y),
                        fill=P["blush"], stroke=INK, sw=LINE_FINE))
    return out


def frame3():
    """He opens the book: a moth flutters out."""
    out = [rect(PX0, PY0, PX1 - PX0, PY1 - PY0, fill=mix("paper", "plum", 0.15))]
    out.append(ellipse(640, 600, 560, 120, fill=P["fur_shade"]))
    out.append(book_open(560, 500, 0.8, empty=False))
    out.append(moth_shape(800, 230, 2.0, 0.2))
    out.append(path(smooth_open([(600, 440), (640, 360), (720, 330), (760, 270)]), stroke=P["ink_soft"], sw=3, op=0.6))
    for k in range(5):
        a = k * 1.3
        out.append(circle(640 + 40 * k, 420 - 40 * k + 10 * math.sin(a), 4 - 0.4 * k, fill=P["sand"]))
    out.append(hero(1080, 680, 1.6, yaw=-30, eyes="open", mouth="wide", ear_tilt=-14, ear_len=1.08,
                    hands=[(-30, -20), (24, -22)], blush=0.3, tail=20))
    out.append(speed_lines([(990, 250, -20, -30), (1040, 230, 0, -36), (1090, 250, 20, -30)]))
    return out


def frame4():
    """The pages are empty: every recipe is gone (the game shows this greyed)."""
    out = [rect(PX0, PY0, PX1 - PX0, PY1 - PY0, fill=mix("paper", "dusk", 0.12))]
    out.append(book_open(640, 400, 1.25, empty=True))
    out.append(hero(1120, 690, 1.1, yaw=0, eyes="open", mouth="open", ear_tilt=28, ear_len=0.95, ear_back=8,
                    hands=[(-18, 2), (18, 2)], blush=0))
    for (x, y) in ((1040, 460), (1200, 460)):
        out.append(path("M%s %sq6 -14 0 -26" % (x, y), stroke=P["lagoon"], sw=4, cap="round"))
    return out


def frame5():
    """The calendar: a week to Grandma's birthday. Fennow sets off, book under his arm."""
    out = [room_bg("paper", 560)]
    out.append(rect(140, 90, 560, 400, r=16, fill=P["cream"], stroke=INK, sw=LINE + 1))
    out.append(rect(140, 90, 560, 80, r=16, fill=P["brick"], stroke=INK, sw=LINE + 1))
    for x in range(200, 700, 80):
        out.append(circle(x, 110, 7, fill=INK))
    for i in range(7):
        cx = 200 + i * 74
        cy = 300
        out.append(rect(cx - 30, cy - 60, 60, 120, r=8, fill=P["paper"], stroke=INK, sw=LINE_FINE))
        if i == 0:
            out.append(line(cx - 18, cy - 18, cx + 18, cy + 18, stroke=P["ink_soft"], sw=5))
            out.append(line(cx + 18, cy - 18, cx - 18, cy + 18, stroke=P["ink_soft"], sw=5))
        elif i == 6:
            out.append(circle(cx, cy, 44, stroke=P["brick"], sw=6))
            out.append(rect(cx - 20, cy - 4, 40, 24, r=4, fill=P["blush"], stroke=INK, sw=LINE_FINE))
            out.append(rect(cx - 20, cy - 4, 40, 8, r=3, fill=P["cream"]))
            out.append(line(cx, cy - 4, cx, cy - 20, stroke=P["honey"], sw=4))
            out.append(circle(cx, cy - 24, 4, fill=P["brick"]))
        else:
            for k in range(i):
                out.append(circle(cx - 14 + (k % 3) * 14, cy - 20 + (k // 3) * 20, 4, fill=P["ink_soft"]))
    out.append(path("M230 420Q420 470 640 420", stroke=P["ink_soft"], sw=4, cap="round"))
    out.append(polygon([(640, 406), (664, 420), (636, 438)], fill=P["ink_soft"]))
    out.append(hero(960, 660, 2.0, yaw=70, leg=[(0.9, 10), (-0.7, 0)], arm=[(-0.8, 4), (0.6, 0)],
                    lean=6, eyes="open", mouth="smile", ear_back=8, tail=16, scarf=1.0,
                    hands=[(16, 14), (28, 10)], prop=("book", 0.0)))
    out.append(speed_lines([(760, 420, -80, 0), (740, 470, -110, 0), (770, 520, -70, 0)], col=P["ink_soft"]))
    return out


def moth(i):
    """The moth, 120x90, two flapping frames (8 fps, loop)."""
    write(I + "moth_%d" % i, 120, 90, [moth_shape(60, 48, 1.3, [0.1, 0.9][i])])


def skip_button():
    """The skip button, 160x72: a pill with a fast-forward mark; _pressed sinks 4."""
    for pressed in (False, True):
        dy = 4 if pressed else 0
        out = [rect(4, 10, 152, 58, r=29, fill=P["fur_shade"], stroke=INK, sw=LINE),
               rect(4, 4 + dy, 152, 58, r=29, fill=P["sand"] if pressed else P["paper"], stroke=INK, sw=LINE)]
        if not pressed:
            out.append(path("M26 18Q40 10 70 10", stroke=P["cream"], sw=5, cap="round"))
        cy = 33 + dy
        for x in (52, 80):
            out.append(polygon([(x, cy - 15), (x + 24, cy), (x, cy + 15)], fill=P["honey"], stroke=INK, sw=LINE))
        out.append(rect(108, cy - 15, 9, 30, r=3, fill=P["honey"], stroke=INK, sw=LINE))
        write(I + "skip_button%s" % ("_pressed" if pressed else ""), 160, 72, out)


FRAMES = [frame0, frame1, frame2, frame3, frame4, frame5]


def build():
    for i, f in enumerate(FRAMES):
        write(I + "intro_%d" % i, W, H, page("".join(f()), i))
    for i in range(2):
        moth(i)
    skip_button()


if __name__ == "__main__":
    build()
