"""The magician's tent search: the cluttered tent, the eight things hidden in it
(each drawn once, and used again small on the scroll), the scroll itself and the
sleepy screen that closes the search."""

from svgkit import P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon, write, n, g
from scenery import rng, shadow

INK = P["ink"]
TENT = "minigames/tent/"


def backdrop():
    w, h = 1280, 720
    out = [rect(0, 0, w, h, fill=P["dusk"])]
    # the canvas of the tent, striped plum and cream, gathered at the top
    for k in range(16):
        x = k * 80
        out.append(polygon([(x, h), (x + 80, h), (w / 2 + (k - 7) * 14, 0), (w / 2 + (k - 8) * 14, 0)],
                           fill=P["plum"] if k % 2 else P["paper"], op=0.9))
    out.append(rect(0, 520, w, 200, fill=P["bark"]))
    out.append(rect(0, 520, w, 10, fill=P["fur_shade"]))
    r = rng(7)
    # clutter: crates, drapes and piles the hidden things sit among
    for k in range(14):
        x = 40 + k * 90 + r.randint(-20, 20)
        y = 430 + r.randint(-40, 60)
        out.append(rect(x, y, 90 + r.randint(0, 40), 100 + r.randint(0, 60), r=8,
                        fill=[P["fur"], P["sand"], P["brick"], P["lagoon"]][k % 4], stroke=INK, sw=LINE, op=0.85))
    for k in range(9):
        cx, cy = 80 + k * 140 + r.randint(-30, 30), 180 + r.randint(-60, 120)
        out.append(ellipse(cx, cy, 60 + r.randint(0, 40), 30 + r.randint(0, 20), fill=P["plum"], stroke=INK, sw=LINE_FINE, op=0.6))
    for k in range(40):
        out.append(circle(r.randint(0, w), r.randint(0, 300), 2 + r.randint(0, 3), fill=P["honey"], op=0.7))
    write(TENT + "backdrop", w, h, out)


def things():
    s = 96
    c = s / 2
    art = {
        "moon_pillow": [ellipse(c, c + 6, 40, 28, fill=P["sky"], stroke=INK, sw=LINE),
                        path("M%s %s a18 18 0 1 0 14 -30 a14 14 0 1 1 -14 30z" % (n(c - 6), n(c + 14)), fill=P["honey"], stroke=INK, sw=LINE_FINE)],
        "star_spoon": [line(c - 30, c + 34, c + 6, c - 6, stroke=INK, sw=8), line(c - 30, c + 34, c + 6, c - 6, stroke=P["sand"], sw=4),
                       polygon([(c + 14, c - 38), (c + 22, c - 20), (c + 40, c - 18), (c + 26, c - 6), (c + 30, c + 12),
                                (c + 14, c + 2), (c - 2, c + 12), (c + 2, c - 6), (c - 12, c - 18), (c + 6, c - 20)],
                               fill=P["honey"], stroke=INK, sw=LINE_FINE)],
        "top_hat": [ellipse(c, c + 28, 42, 10, fill=P["dusk"], stroke=INK, sw=LINE),
                    rect(c - 26, c - 30, 52, 58, r=6, fill=P["dusk"], stroke=INK, sw=LINE),
                    rect(c - 26, c + 8, 52, 10, fill=P["brick"])],
        "wand": [line(c - 34, c + 34, c + 30, c - 30, stroke=INK, sw=10), line(c - 34, c + 34, c + 30, c - 30, stroke=P["dusk"], sw=6),
                 line(c + 18, c - 18, c + 30, c - 30, stroke=P["cream"], sw=6)],
        "tea_bowl": [path("M%s %s h56 q0 40 -28 40 q-28 0 -28 -40z" % (n(c - 34), n(c - 14)), fill=P["cream"], stroke=INK, sw=LINE),
                   path("M%s %s q18 0 12 16 q-4 8 -14 6" % (n(c + 20), n(c - 8)), fill="none", stroke=INK, sw=LINE_FINE),
                   ellipse(c - 6, c + 30, 40, 6, fill=P["sand"], stroke=INK, sw=LINE_FINE)],
        "old_key": [circle(c - 20, c, 16, fill="none", stroke=P["honey"], sw=7), line(c - 4, c, c + 38, c, stroke=P["honey"], sw=7),
                    line(c + 26, c, c + 26, c + 14, stroke=P["honey"], sw=6), line(c + 36, c, c + 36, c + 12, stroke=P["honey"], sw=6)],
        "playing_card": [g(rect(c - 24, c - 34, 48, 68, r=6, fill=P["cream"], stroke=INK, sw=LINE) +
                           path("M%s %s c-10 -14 -22 -2 -12 8 l12 12 l12 -12 c10 -10 -2 -22 -12 -8z" % (n(c), n(c - 6)), fill=P["brick"]),
                           transform="rotate(-12 %s %s)" % (n(c), n(c)))],
        "pocket_watch": [circle(c, c + 6, 30, fill=P["honey"], stroke=INK, sw=LINE), circle(c, c + 6, 22, fill=P["cream"], stroke=INK, sw=LINE_FINE),
                         line(c, c + 6, c, c - 8, stroke=INK, sw=LINE_FINE), line(c, c + 6, c + 10, c + 10, stroke=INK, sw=LINE_FINE),
                         circle(c, c - 28, 6, fill="none", stroke=INK, sw=LINE_FINE)],
    }
    for name, parts in art.items():
        write(TENT + name, s, s, [shadow(c, c + 40, 30, 6)] + parts)
    return list(art)


def scroll():
    w, h = 200, 600
    out = [rect(10, 20, w - 20, h - 40, r=10, fill=P["paper"], stroke=INK, sw=LINE),
           rect(0, 0, w, 30, r=14, fill=P["bark"], stroke=INK, sw=LINE),
           rect(0, h - 30, w, 30, r=14, fill=P["bark"], stroke=INK, sw=LINE)]
    write(TENT + "scroll", w, h, out)


def sleepy_screen():
    w, h = 1280, 720
    out = [rect(0, 0, w, h, fill=P["dusk"], op=0.85)]
    r = rng(11)
    for k in range(30):
        out.append(circle(r.randint(0, w), r.randint(0, h), 2 + r.randint(0, 4), fill=P["honey"], op=0.8))
    for k, (x, y) in enumerate([(1000, 620), (1060, 570), (1130, 520)]):
        out.append(path("M%s %s h%s l-%s %s h%s" % (n(x), n(y), 20 + k * 8, 20 + k * 8, 20 + k * 8, 20 + k * 8),
                        fill="none", stroke=P["cream"], sw=LINE))
    write(TENT + "sleepy_screen", w, h, out)


def build():
    backdrop()
    things()
    scroll()
    sleepy_screen()
