"""Market day: the field with Kerim's coffee cart and the old windmill, the
marketplace with Wren's stall and the fountain, the post office, and the
pieces of the three minigames (the coffee rush, the stall crates, the stamp
pictures). Scene layers are drawn at the width their parallax factor needs
for a camera that travels 640 units (the walkable scenes are 1920 wide)."""

import os
import re

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon, smooth_closed, smooth_open,
                    blob, write, n, g, ROOT)
from scenery import (mix, rng, sky_rect, cloud, hills, round_tree, bush, grass_tuft, shadow, planks_h, floor_boards)

H = 720
INK = P["ink"]
SOFT = P["ink_soft"]
FIELD = "scenes/field/"
MARKET = "scenes/marketplace/"
POST = "scenes/post_office/"
COFFEE = "minigames/coffee/"
STALL = "minigames/stall/"
STAMPS = "minigames/stamps/"
BOTTOM = {"pivot": [0.5, 0.0], "ppu": 1}


def width(factor, travel=640):
    return 1280 + int(travel * factor + 0.999)


# ----------------------------------------------------------------- field
def windmill_body(cx, base):
    out = [shadow(cx, base, 90, 14)]
    out.append(polygon([(cx - 70, base), (cx - 44, base - 260), (cx + 44, base - 260), (cx + 70, base)],
                       fill=P["cream"], stroke=INK, sw=LINE))
    out.append(polygon([(cx - 56, base - 250), (cx, base - 320), (cx + 56, base - 250)], fill=P["brick"], stroke=INK, sw=LINE))
    out.append(rect(cx - 20, base - 70, 40, 70, r=18, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(cx - 14, base - 190, 28, 34, r=10, fill=P["sky"], stroke=INK, sw=LINE_FINE))
    for k in range(4):
        out.append(line(cx - 60 + k * 6, base - 40 - k * 56, cx - 40 + k * 4, base - 44 - k * 56, stroke=P["sand"], sw=LINE_FINE))
    return "".join(out)


def windmill_blades(rel, angle):
    # a 300x300 sprite turning about its centre; the body carries the hub
    c = 150
    out = []
    for k in range(4):
        a = angle + 90 * k
        blade = (rect(c - 9, c - 142, 18, 130, r=4, fill=P["fur"], stroke=INK, sw=LINE) +
                 rect(c + 9, c - 140, 30, 110, fill=P["paper"], stroke=INK, sw=LINE_FINE) +
                 "".join(line(c + 9, c - 130 + j * 22, c + 39, c - 130 + j * 22, stroke=SOFT, sw=1.5) for j in range(5)))
        out.append(g(blade, transform="rotate(%s %s %s)" % (n(a), c, c)))
    out.append(circle(c, c, 16, fill=P["bark"], stroke=INK, sw=LINE))
    write(rel, 300, 300, out)


def coffee_cart_prop(rel, busy=False, w=300, h=260):
    cx, base = w / 2, h - 10
    out = [shadow(cx, base, 120, 12)]
    out.append(rect(cx - 120, base - 130, 240, 100, r=12, fill=P["brick"], stroke=INK, sw=LINE))
    out.append(rect(cx - 108, base - 118, 216, 22, r=6, fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(rect(cx - 126, base - 150, 252, 24, r=8, fill=P["bark"], stroke=INK, sw=LINE))
    # striped canopy on two poles
    out.append(line(cx - 110, base - 150, cx - 110, base - 230, stroke=INK, sw=6))
    out.append(line(cx + 110, base - 150, cx + 110, base - 230, stroke=INK, sw=6))
    for k in range(6):
        colr = P["cream"] if k % 2 else P["brick"]
        x0 = cx - 130 + k * 260 / 6
        out.append(path("M%s %sL%s %sL%s %sQ%s %s %s %sZ" % (n(x0), n(base - 250), n(x0 + 260 / 6), n(base - 250),
                                                           n(x0 + 260 / 6), n(base - 222), n(x0 + 130 / 6), n(base - 210),
                                                           n(x0), n(base - 222)), fill=colr, stroke=INK, sw=LINE_FINE))
    # the big copper machine and its cups
    out.append(rect(cx - 40, base - 200, 70, 52, r=10, fill=P["honey"], stroke=INK, sw=LINE))
    out.append(circle(cx - 5, base - 176, 12, fill=P["cream"], stroke=INK, sw=LINE_FINE))
    for k in range(3):
        out.append(rect(cx + 44 + k * 20, base - 168, 16, 18, r=3, fill=P["cream"], stroke=INK, sw=LINE_FINE))
    if busy:
        for k in range(3):
            out.append(path(smooth_open([(cx - 10 + k * 10, base - 206), (cx - 20 + k * 10, base - 226), (cx - 6 + k * 10, base - 246)]),
                            stroke=P["cream"], sw=5, cap="round", op=0.85))
    for wx in (cx - 80, cx + 80):
        out.append(circle(wx, base - 22, 22, fill=P["bark"], stroke=INK, sw=LINE))
        out.append(circle(wx, base - 22, 7, fill=P["sand"], stroke=INK, sw=LINE_FINE))
    out.append(rect(cx - 60, base - 100, 120, 34, r=6, fill=P["paper"], stroke=INK, sw=LINE_FINE))
    out.append(path("M%s %sq8 -10 16 0q-8 12 -16 0Z" % (n(cx - 8), n(base - 84)), fill=P["bark"]))
    write(rel, w, h, out, BOTTOM)


def balloon_cart(rel):
    w, h = 200, 320
    cx, base = 100, 310
    out = [shadow(cx, base, 60, 8)]
    for k, (bx, by, c) in enumerate(((60, 70, "brick"), (110, 50, "honey"), (150, 90, "lagoon"), (90, 110, "plum"))):
        out.append(line(cx, base - 100, bx, by + 34, stroke=SOFT, sw=1.5))
        out.append(ellipse(bx, by, 28, 34, fill=P[c], stroke=INK, sw=LINE))
        out.append(ellipse(bx - 9, by - 12, 6, 9, fill=P["cream"], op=0.6))
    out.append(rect(cx - 60, base - 100, 120, 64, r=10, fill=P["leaf"], stroke=INK, sw=LINE))
    out.append(line(cx - 48, base - 80, cx + 48, base - 80, stroke=P["cream"], sw=LINE_FINE))
    for wx in (cx - 36, cx + 36):
        out.append(circle(wx, base - 26, 18, fill=P["bark"], stroke=INK, sw=LINE))
    write(rel, w, h, out, BOTTOM)


def bench(rel):
    w, h = 240, 120
    out = [shadow(120, 112, 100, 8)]
    out.append(rect(20, 40, 200, 18, r=6, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(rect(20, 66, 200, 16, r=6, fill=P["fur_shade"], stroke=INK, sw=LINE))
    for lx in (40, 200):
        out.append(line(lx, 80, lx, 110, stroke=INK, sw=8))
    write(rel, w, h, out, BOTTOM)


def field():
    r = rng(301)
    sw_ = width(0.05)
    out = [sky_rect(sw_, H, "fdsky", "sky", "cream", mid=mix("sky", "cream", 0.3))]
    out.append(circle(1100, 130, 50, fill=P["cream"], op=0.95))
    for x, y, s in ((160, 110, 1.0), (520, 180, 0.8), (860, 90, 1.1), (1200, 220, 0.7)):
        out.append(cloud(x, y, s, op=0.85))
    write(FIELD + "field_sky", sw_, H, out)
    fw = width(0.25)
    out = [hills(fw, 380, 40, 260, 0.6, mix("leaf", "sky", 0.6))]
    for k in range(9):
        out.append(round_tree(80 + k * 170 + r.uniform(-30, 30), 410, r.uniform(60, 90), r.uniform(26, 38),
                              mix("moss", "sky", 0.5), mix("bark", "sky", 0.5), seed=k))
    out.append(hills(fw, 440, 20, 180, 2.0, mix("leaf", "sky", 0.4)))
    write(FIELD + "field_far", fw, H, out)
    mw = width(0.6)
    out = [hills(mw, 470, 14, 220, 0.4, mix("leaf", "honey", 0.25))]
    # fields of wheat in stripes
    for k in range(7):
        x0 = k * 260 + r.uniform(-20, 20)
        out.append(path(smooth_closed([(x0, 480), (x0 + 240, 470), (x0 + 250, 520), (x0 - 10, 530)]),
                        fill=mix("honey", "leaf", 0.3 + 0.15 * (k % 2)), stroke=SOFT, sw=LINE_FINE))
    for k in range(6):
        out.append(bush(120 + k * 300, 500, 40, mix("leaf", "moss", 0.4), stroke=SOFT, seed=k, hi=P["sand"]))
    out.append(rect(0, 520, mw, H - 520, fill=mix("leaf", "honey", 0.2)))
    write(FIELD + "field_mid", mw, H, out)
    pw = 1920
    out = [rect(0, 500, pw, H - 500, fill=P["leaf"])]
    out.append(path(smooth_open([(-20, 506)] + [(x, 500 + 8 * ((x // 160) % 2)) for x in range(0, pw + 40, 160)]) +
                    "L%s 720L-20 720Z" % (pw + 20), fill=P["leaf"], stroke=INK, sw=LINE))
    # the dirt path the hero walks along
    out.append(path(smooth_closed([(-20, 580), (600, 566), (1300, 574), (1940, 566), (1940, 650), (1200, 660), (500, 652), (-20, 660)]),
                    fill=P["sand"], stroke=INK, sw=LINE_FINE))
    for k in range(70):
        x = r.uniform(0, pw)
        y = r.choice((r.uniform(520, 560), r.uniform(670, 715)))
        out.append(grass_tuft(x, y, r.uniform(0.7, 1.2), mix("leaf", "moss", 0.5)))
    for k in range(30):
        x = r.uniform(0, pw)
        out.append(ellipse(x, r.uniform(590, 640), r.uniform(4, 8), r.uniform(2, 3), fill=mix("sand", "fur", 0.4)))
    for k in range(14):
        x, y = r.uniform(0, pw), r.uniform(525, 560)
        out.append(circle(x, y, 5, fill=r.choice((P["cream"], P["honey"], P["blush"])), stroke=INK, sw=1.2))
    write(FIELD + "field_play", pw, H, out)
    nw = width(1.3)
    out = []
    for k in range(12):
        x = k * 190 + r.uniform(-30, 30)
        out.append(grass_tuft(x, 720, r.uniform(2.2, 3.0), P["moss"], stroke=INK))
    write(FIELD + "field_near", nw, H, out)
    write(FIELD + "windmill", 220, 340, [windmill_body(110, 330)], BOTTOM)
    for i in range(4):
        windmill_blades(FIELD + "windmill_blades_%d" % i, 22.5 * i)
    coffee_cart_prop(FIELD + "coffee_cart")
    balloon_cart(FIELD + "balloon_cart")
    bench(FIELD + "bench")


# ----------------------------------------------------------------- marketplace
def house(x, base, w, h, wall, roof, seed, stroke=INK, sw=LINE_FINE):
    r = rng(seed)
    out = [rect(x, base - h, w, h, fill=P[wall] if wall in P else wall, stroke=stroke, sw=sw)]
    out.append(polygon([(x - 14, base - h), (x + w / 2, base - h - w * 0.45), (x + w + 14, base - h)],
                       fill=P[roof] if roof in P else roof, stroke=stroke, sw=sw))
    for k in range(int(w // 70)):
        wx = x + 22 + k * 70
        out.append(rect(wx, base - h + 30, 36, 44, r=6, fill=P["sky"], stroke=stroke, sw=sw))
        if r.random() < 0.5:
            out.append(rect(wx - 6, base - h + 74, 48, 10, r=4, fill=P["leaf"], stroke=stroke, sw=1.5))
    return "".join(out)


def awning(rel, colour):
    w, h = 260, 90
    out = []
    for k in range(6):
        c = P["cream"] if k % 2 else P[colour]
        x0 = 10 + k * 40
        out.append(path("M%s 10L%s 10L%s 60Q%s 80 %s 60Z" % (n(x0), n(x0 + 40), n(x0 + 40), n(x0 + 20), n(x0)),
                        fill=c, stroke=INK, sw=LINE_FINE))
    out.append(rect(6, 4, 248, 12, r=5, fill=P["bark"], stroke=INK, sw=LINE))
    write(rel, w, h, out, {"pivot": [0.5, 1.0], "ppu": 1})


def fountain(rel, i):
    w, h = 300, 260
    cx, base = 150, 250
    out = [shadow(cx, base, 130, 12)]
    out.append(ellipse(cx, base - 40, 130, 36, fill=P["sand"], stroke=INK, sw=LINE))
    out.append(ellipse(cx, base - 48, 112, 26, fill=P["lagoon"], stroke=INK, sw=LINE_FINE))
    out.append(rect(cx - 18, base - 150, 36, 104, r=8, fill=P["sand"], stroke=INK, sw=LINE))
    out.append(ellipse(cx, base - 150, 50, 14, fill=P["sand"], stroke=INK, sw=LINE))
    for k, d in enumerate((-1, 1)):
        sway = (i % 2) * 6
        out.append(path(smooth_open([(cx, base - 160), (cx + d * (40 + sway), base - 200), (cx + d * (80 + sway), base - 60)]),
                        stroke=P["sky"], sw=7, cap="round", op=0.9))
    out.append(path(smooth_open([(cx, base - 150), (cx, base - 200 - 6 * (i % 3))]), stroke=P["sky"], sw=8, cap="round"))
    for k in range(5):
        out.append(circle(cx - 80 + k * 40 + 6 * ((i + k) % 2), base - 52 + 4 * ((i + k) % 3), 3, fill=P["cream"]))
    write(rel, w, h, out, BOTTOM)


def fruit_stall(rel):
    w, h = 320, 260
    cx, base = 160, 250
    out = [shadow(cx, base, 140, 10)]
    out.append(rect(cx - 140, base - 110, 280, 100, r=8, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(planks_h(cx - 130, base - 100, 260, 80, 3, P["fur"], P["fur_shade"], seed=7, stroke=None))
    for row, y in enumerate((base - 128, base - 146)):
        for k in range(7):
            x = cx - 120 + k * 38 + row * 18
            c = ("brick", "honey", "leaf", "blush")[(k + row) % 4]
            if x < cx + 130:
                out.append(circle(x, y, 15, fill=P[c], stroke=INK, sw=LINE_FINE))
                out.append(circle(x - 5, y - 5, 3.5, fill=P["cream"], op=0.7))
    out.append(line(cx - 130, base - 110, cx - 130, base - 240, stroke=INK, sw=6))
    out.append(line(cx + 130, base - 110, cx + 130, base - 240, stroke=INK, sw=6))
    out.append(rect(cx - 150, base - 250, 300, 30, r=8, fill=P["leaf"], stroke=INK, sw=LINE))
    out.append(rect(cx - 50, base - 80, 100, 34, r=6, fill=P["paper"], stroke=INK, sw=LINE_FINE))
    write(rel, w, h, out, BOTTOM)


def gate(rel, open_):
    w, h = 240, 300
    out = [rect(10, 20, 30, 280, r=6, fill=P["sand"], stroke=INK, sw=LINE), rect(200, 20, 30, 280, r=6, fill=P["sand"], stroke=INK, sw=LINE),
           path("M10 40Q120 -20 230 40", stroke=INK, sw=12), path("M10 40Q120 -20 230 40", stroke=P["sand"], sw=6)]
    if open_:
        out.append(rect(40, 60, 30, 240, fill=P["bark"], stroke=INK, sw=LINE_FINE))
        out.append(rect(170, 60, 30, 240, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    else:
        for k in range(8):
            out.append(line(48 + k * 20, 60, 48 + k * 20, 300, stroke=INK, sw=6))
            out.append(line(48 + k * 20, 60, 48 + k * 20, 300, stroke=P["bark"], sw=3))
        out.append(rect(80, 140, 80, 50, r=6, fill=P["paper"], stroke=INK, sw=LINE_FINE))
        out.append(line(92, 158, 148, 158, stroke=SOFT, sw=2))
        out.append(line(92, 172, 136, 172, stroke=SOFT, sw=2))
    write(rel, w, h, out, BOTTOM)


def door(rel, wall="brick"):
    w, h = 150, 210
    out = [rect(10, 10, 130, 200, r=50, fill=P[wall], stroke=INK, sw=LINE), rect(25, 30, 100, 180, r=40, fill=P["bark"], stroke=INK, sw=LINE),
           circle(108, 130, 6, fill=P["honey"], stroke=INK, sw=LINE_FINE)]
    write(rel, w, h, out, BOTTOM)


def marketplace():
    r = rng(401)
    sw_ = width(0.05)
    out = [sky_rect(sw_, H, "mksky", "sky", "cream")]
    for x, y, s in ((240, 120, 1.1), (700, 80, 0.9), (1100, 160, 0.8)):
        out.append(cloud(x, y, s, op=0.85))
    write(MARKET + "marketplace_sky", sw_, H, out)
    fw = width(0.25)
    out = []
    x = -20
    while x < fw:
        wdt = r.uniform(120, 200)
        out.append(house(x, 420, wdt, r.uniform(140, 220), mix(r.choice(("sand", "paper", "blush")), "sky", 0.45),
                         mix(r.choice(("brick", "plum", "bark")), "sky", 0.45), seed=int(x), stroke=None))
        x += wdt + r.uniform(10, 40)
    write(MARKET + "marketplace_far", fw, H, out)
    mw = width(0.6)
    out = []
    x = -30
    k = 0
    while x < mw:
        wdt = r.uniform(180, 260)
        out.append(house(x, 480, wdt, r.uniform(200, 260), ("cream", "sand", "paper", "blush")[k % 4],
                         ("brick", "bark", "plum", "moss")[k % 4], seed=k + 9, stroke=SOFT))
        x += wdt + 24
        k += 1
    write(MARKET + "marketplace_mid", mw, H, out)
    pw = 1920
    out = [rect(0, 470, pw, H - 470, fill=mix("sand", "paper", 0.4), stroke=INK, sw=LINE)]
    for row in range(8):
        y = 480 + row * 30
        off = (row % 2) * 30
        for c in range(-1, pw // 60 + 1):
            out.append(rect(c * 60 + off, y, 56, 26, r=8, fill=mix("sand", "paper", 0.2 + 0.2 * ((c + row) % 3) / 2),
                            stroke=SOFT, sw=1.5))
    write(MARKET + "marketplace_play", pw, H, out)
    nw = width(1.3)
    out = []
    for k in range(7):
        x = k * 330 + r.uniform(-40, 40)
        out.append(ellipse(x, 730, 120, 40, fill=mix("leaf", "moss", 0.4), stroke=INK, sw=LINE))
        out.append(bush(x, 700, 50, P["leaf"], stroke=INK, seed=k, hi=P["sand"]))
    write(MARKET + "marketplace_near", nw, H, out)
    for c in ("brick", "lagoon", "honey"):
        awning(MARKET + "awning_" + c, c)
    for i in range(3):
        fountain(MARKET + "fountain_%d" % i, i)
    fruit_stall(MARKET + "fruit_stall")
    gate(MARKET + "plaza_gate_closed", False)
    gate(MARKET + "plaza_gate_open", True)
    door(MARKET + "post_office_door", "lagoon")
    # Adele's order list, shown over the conversation
    out = [rect(10, 10, 300, 380, r=12, fill=P["paper"], stroke=INK, sw=LINE)]
    for k in range(7):
        out.append(line(40, 70 + k * 42, 280, 70 + k * 42, stroke=P["sand"], sw=LINE_FINE))
    for k, wdt in enumerate((200, 150, 180, 120)):
        out.append(path(smooth_open([(50, 60 + k * 42), (50 + wdt * 0.3, 52 + k * 42), (50 + wdt * 0.6, 62 + k * 42), (50 + wdt, 54 + k * 42)]),
                        stroke=SOFT, sw=2.5, cap="round"))
    out.append(circle(240, 320, 34, fill=P["brick"], stroke=INK, sw=LINE, op=0.85))
    out.append(path("M222 320l12 12 22 -24", stroke=P["cream"], sw=5, cap="round"))
    write(MARKET + "order_list", 320, 400, out)


def post_office():
    w = 1280
    r = rng(501)
    out = [rect(0, 0, w, H, fill=mix("sky", "cream", 0.55))]
    out.append(rect(0, 0, w, 60, fill=P["lagoon"]))
    for k in range(0, w, 80):
        out.append(line(k, 60, k, 470, stroke=mix("sky", "cream", 0.3), sw=10))
    out.append(rect(0, 470, w, 24, fill=P["bark"], stroke=INK, sw=LINE))
    write(POST + "post_office_sky", w, H, out)
    out = []
    # pigeonholes behind the counter
    out.append(rect(300, 110, 680, 260, r=8, fill=P["fur"], stroke=INK, sw=LINE))
    for row in range(4):
        for c in range(10):
            x, y = 318 + c * 66, 126 + row * 60
            out.append(rect(x, y, 56, 48, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
            if r.random() < 0.6:
                out.append(rect(x + 8, y + 16, 40, 28, r=2, fill=r.choice((P["cream"], P["paper"], P["blush"])), stroke=INK, sw=1.5))
    out.append(rect(560, 80, 160, 40, r=8, fill=P["honey"], stroke=INK, sw=LINE))
    out.append(path("M600 100h80", stroke=INK, sw=LINE_FINE))
    write(POST + "post_office_mid", w, H, out)
    out = [floor_boards(w, 490, H, P["fur"], P["fur_shade"], P["sand"], seed=5)]
    out.append(rect(340, 360, 600, 150, r=10, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(330, 350, 620, 24, r=8, fill=P["fur_shade"], stroke=INK, sw=LINE))
    out.append(rect(600, 390, 80, 60, r=6, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    write(POST + "post_office_play", w, H, out)
    out = [rect(0, 0, 40, H, fill=P["bark"]), rect(w - 40, 0, 40, H, fill=P["bark"])]
    write(POST + "post_office_near", w, H, out)
    # mail sacks and the notice board
    out = [shadow(110, 160, 100, 10)]
    for k, (x, s) in enumerate(((60, 1.0), (140, 0.9), (100, 0.8))):
        yb = 160 - (30 if k == 2 else 0)
        out.append(path(smooth_closed([(x - 40 * s, yb), (x - 44 * s, yb - 60 * s), (x - 20 * s, yb - 100 * s), (x + 20 * s, yb - 100 * s),
                                       (x + 44 * s, yb - 60 * s), (x + 40 * s, yb)]), fill=P["sand"], stroke=INK, sw=LINE))
        out.append(line(x - 22 * s, yb - 96 * s, x + 22 * s, yb - 96 * s, stroke=P["brick"], sw=5))
    write(POST + "mail_sacks", 220, 170, out, BOTTOM)
    out = [rect(10, 10, 200, 140, r=8, fill=P["fur"], stroke=INK, sw=LINE), rect(24, 24, 172, 112, r=4, fill=P["sand"], stroke=INK, sw=LINE_FINE)]
    for k, (x, y, c) in enumerate(((40, 40, "paper"), (110, 36, "cream"), (60, 86, "blush"), (128, 84, "paper"))):
        out.append(rect(x, y, 56, 40, r=2, fill=P[c], stroke=INK, sw=1.5))
        out.append(circle(x + 28, y + 4, 4, fill=P["brick"]))
    write(POST + "notice_board", 220, 160, out)
    door(POST + "exit_door", "fur_shade")


# ----------------------------------------------------------------- coffee minigame
def coffee_minigame():
    r = rng(601)
    out = [rect(0, 0, 1280, H, fill=P["leaf"])]
    for k in range(120):
        out.append(grass_tuft(r.uniform(0, 1280), r.uniform(20, 710), r.uniform(0.6, 1.0), mix("leaf", "moss", 0.4)))
    out.append(path(smooth_closed([(-20, 300), (400, 280), (900, 300), (1300, 280), (1300, 440), (800, 460), (300, 440), (-20, 450)]),
                    fill=P["sand"], stroke=INK, sw=LINE_FINE))
    for k in range(4):  # four little tables, one per seat
        x, y = 260 + k * 260, 140 + (k % 2) * 30
        out.append(shadow(x, y + 40, 60, 10))
        out.append(ellipse(x, y, 54, 24, fill=P["cream"], stroke=INK, sw=LINE))
        out.append(line(x, y + 20, x, y + 46, stroke=INK, sw=6))
    write(COFFEE + "coffee_field", 1280, H, out)
    coffee_cart_prop(COFFEE + "cart_idle")
    coffee_cart_prop(COFFEE + "cart_busy", busy=True)
    write(COFFEE + "cup", 44, 56, [rect(6, 18, 30, 30, r=6, fill=P["cream"], stroke=INK, sw=LINE_FINE),
                                   path("M36 24q10 2 0 16", stroke=INK, sw=LINE_FINE), rect(10, 20, 22, 6, r=3, fill=P["bark"]),
                                   path(smooth_open([(20, 14), (14, 8), (22, 2)]), stroke=P["cream"], sw=4, cap="round", op=0.8)])
    write(COFFEE + "load_bar", 20, 16, [rect(1, 1, 18, 14, r=6, fill=P["honey"], stroke=INK, sw=2)], {"pivot": [0.0, 0.5], "ppu": 1})
    write(COFFEE + "stool", 90, 60, [shadow(45, 50, 40, 6), rect(8, 10, 74, 16, r=6, fill=P["fur"], stroke=INK, sw=LINE),
                                      line(20, 24, 16, 52, stroke=INK, sw=6), line(70, 24, 74, 52, stroke=INK, sw=6)], BOTTOM)
    # the hero carrying a cup: Fennow's own frames with a steaming cup in his paw
    src = os.path.join(ROOT, "assets", "sprites", "fennow")
    for kind, count in (("walk_horizontal", 6), ("walk_up", 6), ("walk_down", 6), ("idle", 6)):
        for i in range(count):
            with open(os.path.join(src, "%s_%d.svg" % (kind, i)), encoding="utf-8") as f:
                text = f.read()
            m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"', text)
            wdt, hgt = float(m.group(1)), float(m.group(2))
            body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
            cx = wdt * (0.62 if kind == "walk_horizontal" else 0.5)
            cy = hgt * 0.6
            cup = (rect(cx - 14, cy - 16, 28, 24, r=5, fill=P["cream"], stroke=INK, sw=LINE_FINE) +
                   rect(cx - 10, cy - 14, 20, 5, r=2, fill=P["bark"]) +
                   path(smooth_open([(cx - 4, cy - 20), (cx - 10, cy - 32), (cx - 2, cy - 44)]), stroke=P["cream"], sw=4, cap="round", op=0.8))
            if kind == "walk_up":
                cup = ""  # seen from behind: the cup is in front of him
            write(COFFEE + "fennow_cup_%s_%d" % (kind, i), wdt, hgt, [body, cup], {"pivot": [0.5, 0.05], "ppu": 1})


# ----------------------------------------------------------------- stall minigame
CELL = 80
SOLUTION = ["AAABBB", "ACCCBD", "EECFDD", "EEFFFD"]
CRATE = {"A": "brick", "B": "honey", "C": "leaf", "D": "plum", "E": "lagoon", "F": "blush"}
FRUIT = {"A": "brick", "B": "honey", "C": "leaf", "D": "plum", "E": "sky", "F": "brick"}


def piece_cells(letter):
    # centred on the middle of the crate's bounding box, where the stall snaps it
    cells = [(c, r) for r, row in enumerate(SOLUTION) for c, ch in enumerate(row) if ch == letter]
    mc = (min(c for c, _ in cells) + max(c for c, _ in cells)) / 2.0
    mr = (min(r for _, r in cells) + max(r for _, r in cells)) / 2.0
    return cells, mc, mr


def stall_minigame():
    out = [rect(0, 0, 1280, H, fill=mix("sand", "paper", 0.4))]
    for row in range(24):
        for c in range(22):
            out.append(rect(c * 60 + (row % 2) * 30, row * 30, 56, 26, r=8, fill=mix("sand", "paper", 0.25), stroke=SOFT, sw=1))
    write(STALL + "stall_ground", 1280, H, out)
    # the stall: a wooden tray of 6 x 4 cells with a frame, 40 of padding all round
    gw, gh = 6 * CELL, 4 * CELL
    pad = 40
    w, h = gw + 2 * pad, gh + 2 * pad
    out = [rect(4, 4, w - 8, h - 8, r=16, fill=P["bark"], stroke=INK, sw=LINE)]
    out.append(rect(pad, pad, gw, gh, r=4, fill=P["sand"], stroke=INK, sw=LINE_FINE))
    for c in range(1, 6):
        out.append(line(pad + c * CELL, pad, pad + c * CELL, pad + gh, stroke=mix("sand", "fur", 0.5), sw=2))
    for rr in range(1, 4):
        out.append(line(pad, pad + rr * CELL, pad + gw, pad + rr * CELL, stroke=mix("sand", "fur", 0.5), sw=2))
    write(STALL + "stall_tray", w, h, out)
    write(STALL + "grid_point", 8, 8, [circle(4, 4, 3, fill=P["honey"])])
    for letter in "ABCDEF":
        cells, mc, mr = piece_cells(letter)
        # a canvas of 4 x 4 cells centred on the crate's middle
        size = 4 * CELL + 8
        ox, oy = size / 2 - mc * CELL - CELL / 2, size / 2 - mr * CELL - CELL / 2
        body, shade, fruit = [], [], []
        for c, rr in cells:
            x, y = ox + c * CELL, oy + rr * CELL
            body.append(rect(x + 2, y + 2, CELL - 4, CELL - 4, r=10, fill=P[CRATE[letter]], stroke=INK, sw=LINE))
            shade.append(line(x + 10, y + CELL - 14, x + CELL - 10, y + CELL - 14, stroke=mix(CRATE[letter], "ink", 0.3), sw=3))
            for k, (fx, fy) in enumerate(((24, 28), (50, 26), (36, 48))):
                fruit.append(circle(x + fx, y + fy, 11, fill=P[FRUIT[letter]] if letter != "F" else P["honey"], stroke=INK, sw=1.5))
                fruit.append(circle(x + fx - 4, y + fy - 4, 2.5, fill=P["cream"], op=0.7))
        write(STALL + "piece_" + letter, size, size, body + shade + fruit)
        outline = [rect(ox + c * CELL + 4, oy + rr * CELL + 4, CELL - 8, CELL - 8, r=10, fill=P["honey"]) for c, rr in cells]
        write(STALL + "hint_" + letter, size, size, outline)
    for d, name in ((1, "turn_left"), (-1, "turn_right")):
        arrow = path("M56 24A32 32 0 1 %d 24 56" % (0 if d > 0 else 1), stroke=INK, sw=10, cap="round")
        arrow += path("M56 24A32 32 0 1 %d 24 56" % (0 if d > 0 else 1), stroke=P["cream"], sw=5, cap="round")
        write(STALL + name, 112, 112, [circle(56, 56, 50, fill=P["bark"], stroke=INK, sw=LINE),
                                        g(arrow, transform="translate(16 16)%s" % ("" if d > 0 else " scale(-1 1) translate(-80 0)"))])
    write(STALL + "hint_button", 112, 112, [circle(56, 56, 50, fill=P["honey"], stroke=INK, sw=LINE),
                                            circle(56, 48, 18, fill=P["cream"], stroke=INK, sw=LINE_FINE),
                                            rect(48, 66, 16, 14, r=3, fill=P["cream"], stroke=INK, sw=LINE_FINE)])
    write(STALL + "pointer", 48, 48, [path("M8 6L40 26L26 28L34 44L28 46L20 30L10 40Z", fill=P["cream"], stroke=INK, sw=LINE)],
          {"pivot": [0.15, 0.85], "ppu": 1})


# ----------------------------------------------------------------- stamp puzzle
TILE = 120


def stamp_picture(name, cols, rows, draw):
    w, h = cols * TILE, rows * TILE
    scene = draw(w, h)
    for r_ in range(rows):
        for c in range(cols):
            x, y = c * TILE, r_ * TILE
            body = ('<svg x="0" y="0" width="%d" height="%d" viewBox="%d %d %d %d">%s</svg>' % (TILE, TILE, x, y, TILE, TILE, scene))
            # the stamp's perforated paper edge round the picture
            edge = rect(2, 2, TILE - 4, TILE - 4, r=4, fill="none", stroke=P["cream"], sw=8)
            edge += rect(1, 1, TILE - 2, TILE - 2, r=4, fill="none", stroke=INK, sw=2)
            perf = "".join(circle(k * 12 + 6, 0, 3, fill=P["paper"]) + circle(k * 12 + 6, TILE, 3, fill=P["paper"]) +
                           circle(0, k * 12 + 6, 3, fill=P["paper"]) + circle(TILE, k * 12 + 6, 3, fill=P["paper"]) for k in range(10))
            write(STAMPS + "%s_%d" % (name, r_ * cols + c), TILE, TILE, [body, edge, perf])


def lagoon_card(w, h):
    out = [sky_rect(w, h, "stl", "sky", "cream"), rect(0, h * 0.55, w, h * 0.45, fill=P["lagoon"])]
    out.append(circle(w * 0.8, h * 0.25, 28, fill=P["honey"]))
    for k in range(6):
        x = 20 + k * 24
        out.append(line(x, h, x + 6, h * 0.5, stroke=P["moss"], sw=5))
        out.append(ellipse(x + 6, h * 0.5, 5, 14, fill=P["bark"]))
    out.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (n(w * 0.45), n(h * 0.7), n(w * 0.75), n(h * 0.7), n(w * 0.7), n(h * 0.8), n(w * 0.5), n(h * 0.8)),
                    fill=P["brick"], stroke=INK, sw=LINE))
    out.append(line(w * 0.6, h * 0.7, w * 0.6, h * 0.4, stroke=INK, sw=4))
    out.append(polygon([(w * 0.6, h * 0.42), (w * 0.72, h * 0.62), (w * 0.6, h * 0.62)], fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(cloud(w * 0.3, h * 0.2, 0.6))
    return "".join(out)


def plaza_card(w, h):
    out = [sky_rect(w, h, "stp", "sky", "paper"), rect(0, h * 0.75, w, h * 0.25, fill=P["sand"])]
    out.append(rect(w * 0.4, h * 0.2, w * 0.2, h * 0.56, fill=P["cream"], stroke=INK, sw=LINE))
    out.append(polygon([(w * 0.37, h * 0.2), (w * 0.5, h * 0.06), (w * 0.63, h * 0.2)], fill=P["brick"], stroke=INK, sw=LINE))
    out.append(circle(w * 0.5, h * 0.32, 22, fill=P["paper"], stroke=INK, sw=LINE))
    out.append(line(w * 0.5, h * 0.32, w * 0.5, h * 0.27, stroke=INK, sw=3))
    out.append(line(w * 0.5, h * 0.32, w * 0.53, h * 0.33, stroke=INK, sw=3))
    for k, x in enumerate((0.1, 0.24, 0.7, 0.84)):
        out.append(rect(w * x, h * 0.45, w * 0.12, h * 0.31, fill=P[("blush", "honey", "sky", "leaf")[k]], stroke=INK, sw=LINE_FINE))
        out.append(polygon([(w * x - 6, h * 0.45), (w * (x + 0.06), h * 0.36), (w * (x + 0.12) + 6, h * 0.45)], fill=P["bark"], stroke=INK, sw=LINE_FINE))
    for k in range(3):
        out.append(ellipse(w * (0.2 + 0.3 * k), h * 0.86, 22, 10, fill=P[("brick", "plum", "lagoon")[k]], stroke=INK, sw=LINE_FINE))
    return "".join(out)


def cottage_card(w, h):
    out = [sky_rect(w, h, "stc", "honey", "cream"), hills(w, h * 0.7, 14, 120, 0.4, P["leaf"], h=h)]
    out.append(rect(w * 0.3, h * 0.42, w * 0.4, h * 0.36, fill=P["paper"], stroke=INK, sw=LINE))
    out.append(polygon([(w * 0.26, h * 0.44), (w * 0.5, h * 0.16), (w * 0.74, h * 0.44)], fill=P["brick"], stroke=INK, sw=LINE))
    out.append(rect(w * 0.46, h * 0.58, w * 0.08, h * 0.2, r=6, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    for x in (0.35, 0.58):
        out.append(rect(w * x, h * 0.5, w * 0.07, h * 0.1, r=3, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    out.append(rect(w * 0.6, h * 0.18, w * 0.05, h * 0.14, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    for k in range(3):
        out.append(circle(w * 0.63 + k * 8, h * 0.14 - k * 14, 8 + k * 3, fill=P["cream"], op=0.8))
    for k in range(5):
        out.append(round_tree(w * (0.06 + 0.22 * k) if k != 2 else w * 0.9, h * 0.78, 80, 30, P["moss"], P["bark"], seed=k))
    return "".join(out)


def stamps_minigame():
    out = [rect(0, 0, 1280, H, fill=P["fur"])]
    out.append(planks_h(0, 0, 1280, H, 9, P["fur"], P["fur_shade"], seed=11, stroke=None))
    out.append(rect(180, 60, 920, 600, r=20, fill=P["paper"], stroke=INK, sw=LINE))
    out.append(rect(200, 80, 880, 560, r=12, fill="none", stroke=P["sand"], sw=LINE_FINE))
    write(STAMPS + "desk", 1280, H, out)
    stamp_picture("lagoon", 3, 2, lagoon_card)
    stamp_picture("plaza", 3, 3, plaza_card)
    stamp_picture("cottage", 4, 3, cottage_card)
    write(STAMPS + "hand", 60, 60, [ellipse(30, 32, 20, 22, fill=P["fur"], stroke=INK, sw=LINE),
                                     ellipse(30, 40, 10, 8, fill=P["cream"])], {"pivot": [0.5, 0.5], "ppu": 1})


def build():
    field()
    marketplace()
    post_office()
    coffee_minigame()
    stall_minigame()
    stamps_minigame()


if __name__ == "__main__":
    build()
