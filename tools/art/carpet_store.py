"""The carpet store: Pankrati's shop seen from the counter, the five flying
carpets with the pattern each one shows as the dream tea settles on it, the
hero's hand, the crosshair, its reload ring and a puff of the tea's powder."""

from svgkit import P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon, write, n
from scenery import rng

INK = P["ink"]
STORE = "minigames/carpets/"
COLOURS = [("brick", "honey"), ("lagoon", "cream"), ("plum", "sand"), ("moss", "honey"), ("fur", "brick")]


def backdrop():
    w, h = 1280, 720
    out = [rect(0, 0, w, h, fill=P["sand"])]
    for k in range(9):
        out.append(rect(k * 150 - 20, 0, 70, h, fill=P["fur"], op=0.35))
    for k, x in enumerate([120, 470, 820, 1170]):
        out.append(rect(x - 8, 0, 16, 520, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(0, 560, w, 160, fill=P["bark"]))
    out.append(rect(0, 560, w, 14, fill=P["fur_shade"]))
    r = rng(5)
    for k in range(12):
        x = 30 + k * 108
        out.append(rect(x, 470 - r.randint(0, 60), 70, 100 + r.randint(0, 60), r=30,
                        fill=P[COLOURS[k % 5][0]], stroke=INK, sw=LINE, op=0.8))
    write(STORE + "shop", w, h, out)


def carpets():
    w, h = 260, 140
    for i, (base, trim) in enumerate(COLOURS):
        out = [rect(14, 10, w - 28, h - 20, r=10, fill=P[base], stroke=INK, sw=LINE),
               rect(28, 22, w - 56, h - 44, r=6, fill="none", stroke=P[trim], sw=LINE)]
        for k in range(9):
            y = 16 + k * 13
            out.append(line(2, y, 14, y, stroke=P[trim], sw=LINE_FINE))
            out.append(line(w - 14, y, w - 2, y, stroke=P[trim], sw=LINE_FINE))
        write(STORE + "carpet_%d" % i, w, h, out)
        motif = []
        for k in range(3):
            cx = 70 + k * 60
            motif.append(polygon([(cx, 36), (cx + 24, 70), (cx, 104), (cx - 24, 70)], fill=P["cream"], stroke=INK, sw=LINE_FINE))
            motif.append(circle(cx, 70, 8, fill=P["plum"]))
        write(STORE + "pattern_%d" % i, w, h, motif)


def hand():
    w, h = 160, 220
    out = [rect(50, 90, 60, 130, r=24, fill=P["leaf"], stroke=INK, sw=LINE),
           ellipse(80, 70, 44, 40, fill=P["fur"], stroke=INK, sw=LINE),
           ellipse(80, 50, 24, 14, fill=P["plum"], stroke=INK, sw=LINE_FINE, op=0.8)]
    write(STORE + "hand", w, h, out)


def crosshair():
    s = 80
    c = s / 2
    out = [circle(c, c, 26, fill="none", stroke=P["cream"], sw=6), circle(c, c, 26, fill="none", stroke=INK, sw=LINE_FINE)]
    for dx, dy in [(0, -1), (0, 1), (-1, 0), (1, 0)]:
        out.append(line(c + dx * 14, c + dy * 14, c + dx * 36, c + dy * 36, stroke=INK, sw=LINE))
    write(STORE + "crosshair", s, s, out)
    write(STORE + "ring", 110, 110, [circle(55, 55, 46, fill="none", stroke=P["honey"], sw=8)])


def powder():
    s = 160
    r = rng(9)
    out = []
    for k in range(16):
        out.append(circle(s / 2 + r.randint(-50, 50), s / 2 + r.randint(-50, 50), 8 + r.randint(0, 14),
                          fill=[P["plum"], P["sky"], P["cream"]][k % 3], op=0.7))
    write(STORE + "powder", s, s, out)


def build():
    backdrop()
    carpets()
    hand()
    crosshair()
    powder()
