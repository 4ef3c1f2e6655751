"""The gears minigame: Otto's lift gearbox on his workbench. A board
(1280x720, the design screen), gears whose pitch radius equals their
collider radius (100 and 50 for kind 1, 80 for kind 2), axle pegs, hint
outlines, solved highlights, a screen frame and the hint and exit buttons.

Teeth share one spacing (about 31 units along the pitch circle), so any two
gears of one kind whose centres are the sum of their radii apart mesh."""

import math

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon,
                    smooth_closed, write, n, g)
from scenery import INK, rng, mix, planks_h, shadow
from ui import glyph

G = "minigames/gears/"
W, H = 1280, 720
# the mounting points (world units, origin at the screen centre, y up)
POINTS = [(-300, 0), (-150, 0), (-50, 0), (100, 150), (260, 150), (200, -180)]
PANEL = (250, 60, 1000, 660)      # the gearbox plate in SVG units of the board
KINDS = {100: ("honey", 1), 50: ("honey", 1), 80: ("fur", 2)}
TOOTH = 9                           # teeth reach 9 beyond the pitch circle and 9 inside


def to_svg(x, y):
    return (W / 2 + x, H / 2 - y)


def gear_shape(cx, cy, r, col, spokes=True, ang=0.0):
    teeth = max(6, int(round(2 * math.pi * r / 31.4)))
    pts = []
    for i in range(teeth):
        a0 = math.radians(ang) + 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for f, rr in ((0.0, r - TOOTH), (0.18, r - TOOTH), (0.3, r + TOOTH), (0.62, r + TOOTH), (0.74, r - TOOTH)):
            a = a0 + f * step
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    base = P[col]
    shade = P["fur_shade"] if col == "honey" else P["bark"]
    hi = P["cream"] if col == "honey" else P["sand"]
    out = [polygon(pts, fill=base, stroke=INK, sw=LINE)]
    out.append(circle(cx, cy, r - TOOTH - 8, fill=mix(col, shade, 0.35), stroke=INK, sw=LINE_FINE))
    if spokes and r >= 60:
        holes = 5 if r >= 90 else 4
        for k in range(holes):
            a = math.radians(ang) + 2 * math.pi * (k + 0.5) / holes
            hx, hy = cx + (r * 0.52) * math.cos(a), cy + (r * 0.52) * math.sin(a)
            out.append(circle(hx, hy, r * 0.17, fill=mix("bark", "dusk", 0.3), stroke=INK, sw=LINE_FINE))
    elif spokes:
        for k in range(3):
            a = math.radians(ang) + 2 * math.pi * k / 3
            out.append(circle(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.13,
                              fill=mix("bark", "dusk", 0.3), stroke=INK, sw=LINE_FINE))
    out.append(circle(cx, cy, max(12, r * 0.2), fill=base, stroke=INK, sw=LINE))
    out.append(circle(cx, cy, 7, fill=mix("bark", "dusk", 0.4), stroke=INK, sw=LINE_FINE))
    # a highlight arc on the upper left
    a0, a1 = math.radians(200), math.radians(250)
    rr = r - TOOTH - 3
    out.append(path("M%s %sA%s %s 0 0 1 %s %s" % (n(cx + rr * math.cos(a0)), n(cy + rr * math.sin(a0)), n(rr), n(rr),
                                                 n(cx + rr * math.cos(a1)), n(cy + rr * math.sin(a1))),
                    stroke=hi, sw=4, cap="round", op=0.8))
    return "".join(out)


def dashed_ring(cx, cy, r, col, sw, dashes):
    out = []
    for i in range(dashes):
        a0 = 2 * math.pi * i / dashes
        a1 = a0 + math.pi / dashes
        out.append(path("M%s %sA%s %s 0 0 1 %s %s" % (n(cx + r * math.cos(a0)), n(cy + r * math.sin(a0)), n(r), n(r),
                                                     n(cx + r * math.cos(a1)), n(cy + r * math.sin(a1))),
                        stroke=col, sw=sw, cap="round"))
    return "".join(out)


def peg(cx, cy):
    return (circle(cx, cy + 2, 15, fill=INK, fop=0.25) +
            circle(cx, cy, 14, fill=P["fur_shade"], stroke=INK, sw=LINE) +
            circle(cx, cy, 7, fill=P["honey"], stroke=INK, sw=LINE_FINE) +
            line(cx - 4, cy - 4, cx + 4, cy + 4, stroke=INK, sw=1.5))


def board():
    out = [planks_h(0, 0, W, H, 8, P["fur"], P["fur_shade"], seed=201)]
    r = rng(202)
    for k in range(30):
        x, y = r.uniform(0, W), r.uniform(0, H)
        out.append(line(x, y, x + r.uniform(30, 80), y + r.uniform(-2, 2), stroke=mix("fur", "fur_shade", 0.5), sw=1.5))
    # two felt mats where the loose gears lie
    out.append(rect(20, 40, 214, 640, r=18, fill=P["moss"], stroke=INK, sw=LINE))
    out.append(rect(32, 52, 190, 616, r=12, stroke=P["leaf"], sw=LINE_FINE))
    out.append(rect(1016, 40, 244, 640, r=18, fill=P["moss"], stroke=INK, sw=LINE))
    out.append(rect(1028, 52, 220, 616, r=12, stroke=P["leaf"], sw=LINE_FINE))
    # the gearbox plate
    x0, y0, x1, y1 = PANEL
    out.append(rect(x0 + 6, y0 + 10, x1 - x0, y1 - y0, r=26, fill=INK, fop=0.22))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, r=26, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, r=16, fill=P["paper"], stroke=INK, sw=LINE_FINE))
    # faint workshop lines on the plate (a blueprint grid in ink_soft)
    for x in range(x0 + 58, x1 - 20, 60):
        out.append(line(x, y0 + 22, x, y1 - 22, stroke=P["sand"], sw=1.5))
    for y in range(y0 + 58, y1 - 20, 60):
        out.append(line(x0 + 22, y, x1 - 22, y, stroke=P["sand"], sw=1.5))
    for (x, y) in ((x0 + 14, y0 + 14), (x1 - 14, y0 + 14), (x0 + 14, y1 - 14), (x1 - 14, y1 - 14)):
        out.append(circle(x, y, 6, fill=P["sand"], stroke=INK, sw=LINE_FINE))
    # the lift's drive shaft leaving the box (to the cable drum) at the top right
    out.append(rect(x1 - 120, y0 - 40, 40, 60, r=8, fill=P["fur_shade"], stroke=INK, sw=LINE))
    out.append(ellipse(x1 - 100, y0 - 40, 26, 10, fill=P["sand"], stroke=INK, sw=LINE))
    write(G + "board", W, H, out)


def frame():
    """A wooden frame round the whole screen, drawn over the board and gears."""
    out = []
    b = 18
    for (x, y, w, h) in ((0, 0, W, b), (0, H - b, W, b), (0, 0, b, H), (W - b, 0, b, H)):
        out.append(rect(x, y, w, h, fill=P["bark"]))
    out.append(rect(b, b, W - 2 * b, H - 2 * b, r=10, stroke=INK, sw=LINE))
    out.append(rect(3, 3, W - 6, H - 6, r=6, stroke=INK, sw=LINE_FINE))
    for (x, y) in ((b, b), (W - b, b), (b, H - b), (W - b, H - b)):
        out.append(polygon([(x - 16 if x > W / 2 else x - 10, y), (x, y - 16 if y > H / 2 else y - 10),
                            (x + 16 if x < W / 2 else x + 10, y), (x, y + 16 if y < H / 2 else y + 10)],
                           fill=P["honey"], stroke=INK, sw=LINE_FINE))
    write(G + "frame", W, H, out)


def gears():
    for r_, (col, kind) in sorted(KINDS.items()):
        s = 2 * (r_ + TOOTH + 6)
        c = s / 2.0
        write(G + "gear_%d" % r_, s, s, [gear_shape(c, c, r_, col)])
        # the hint outline blinks at the target point
        write(G + "gear_hint_%d" % r_, s, s, [dashed_ring(c, c, r_, P["cream"], 9, max(8, r_ // 6)),
                                             dashed_ring(c, c, r_, P["honey"], 5, max(8, r_ // 6))])
        # solved highlight: a honey halo behind the mounted gear
        hs = s + 40
        hc = hs / 2.0
        write(G + "gear_highlight_%d" % r_, hs, hs,
              [circle(hc, hc, r_ + TOOTH + 14, stroke=P["honey"], sw=18, op=0.35),
               circle(hc, hc, r_ + TOOTH + 8, stroke=P["honey"], sw=6, op=0.9),
               circle(hc, hc, r_ + TOOTH + 8, stroke=P["cream"], sw=2, op=0.9)])
    write(G + "peg", 40, 40, [peg(20, 20)])


def solved():
    """Shown over the board when every gear meshes: a warm glow and sparkles."""
    x0, y0, x1, y1 = PANEL
    out = [rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, r=32, stroke=P["honey"], sw=20, op=0.4),
           rect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, r=28, stroke=P["honey"], sw=6)]
    r = rng(230)
    for k in range(16):
        x = r.uniform(x0, x1)
        y = r.choice((r.uniform(y0 - 40, y0 + 20), r.uniform(y1 - 20, y1 + 40)))
        if k % 2:
            x, y = r.choice((r.uniform(x0 - 40, x0 + 20), r.uniform(x1 - 20, x1 + 40))), r.uniform(y0, y1)
        s = r.uniform(8, 16)
        out.append(polygon([(x, y - s), (x + s * 0.3, y - s * 0.3), (x + s, y), (x + s * 0.3, y + s * 0.3),
                            (x, y + s), (x - s * 0.3, y + s * 0.3), (x - s, y), (x - s * 0.3, y - s * 0.3)],
                           fill=P["cream"], stroke=P["honey"], sw=LINE_FINE))
    write(G + "solved_highlight", W, H, out)


def buttons():
    def bulb(cx, cy):
        return (circle(cx, cy - 6, 16, fill=P["honey"], stroke=INK, sw=LINE) +
                rect(cx - 8, cy + 8, 16, 12, r=3, fill=P["sand"], stroke=INK, sw=LINE_FINE) +
                line(cx - 6, cy + 14, cx + 6, cy + 14, stroke=INK, sw=1.5) +
                path("M%s %sQ%s %s %s %s" % (cx - 8, cy - 10, cx - 6, cy - 18, cx, cy - 19), stroke=P["cream"], sw=3, cap="round"))
    for name in ("hint", "exit"):
        for pressed in (False, True):
            dy = 5 if pressed else 0
            out = [circle(56, 60, 50, fill=P["fur_shade"], stroke=INK, sw=LINE),
                   circle(56, 54 + dy, 48 if pressed else 50, fill=P["sand"] if pressed else P["paper"], stroke=INK, sw=LINE)]
            if not pressed:
                out.append(path("M24 40Q32 16 58 12", stroke=P["cream"], sw=5, cap="round"))
            out.append(bulb(56, 54 + dy) if name == "hint" else glyph("close", 56, 54 + dy, 1.45))
            write(G + "button_%s%s" % (name, "_pressed" if pressed else ""), 112, 112, out)


def build():
    board()
    frame()
    gears()
    solved()
    buttons()


if __name__ == "__main__":
    build()
