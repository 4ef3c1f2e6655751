"""Backgrounds and props of the first chapter's scenes: Fennow's house, the
West Forest and Otto's house. Each walkable scene is split into parallax
layers (sky, far, mid, play, near) named <scene>_<layer>.svg; props that the
story switches or animates are separate sprites in the same folder.

Layer widths follow from the camera's travel: a layer with factor f over a
scene of width W needs 1280 + (W - 1280) * f units (placed centred on the
scene's centre), rounded up a little."""

import math

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon,
                    polyline, smooth_closed, smooth_open, blob, write, n, g)
from scenery import (INK, rng, mix, vgrad, sky_rect, cloud, hills, round_tree, pine, bush,
                     grass_tuft, fern, leaf_shape, planks_h, floor_boards, mushroom, shadow,
                     vapour_wisp)

H = 720
SOFT = P["ink_soft"]
FOOT = {"pivot": [0.5, 0.0], "ppu": 1}


def bottom_meta(w, h, foot_y):
    """Pivot at the bottom centre of a prop whose base line is foot_y."""
    return {"pivot": [0.5, round((h - foot_y) / float(h), 3)], "ppu": 1}


# ======================================================================
# shared props

def door_sprite(rel, open_, wood="fur", trim="bark", outside=True):
    """A door in its frame, 150x200; the leaf is 110x170. Bottom at y 196."""
    w, h = 150, 200
    fb = 196
    out = [shadow(75, fb + 1, 70, 5, 0.18)]
    # frame
    out.append(path("M12 %sL12 40Q12 14 40 14L110 14Q138 14 138 40L138 %sZ" % (fb, fb),
                    fill=P[trim], stroke=INK, sw=LINE))
    lx0, lx1, ly0 = 20, 130, fb - 170
    leaf_d = "M%s %sL%s 48Q%s %s 75 %sQ%s %s %s 48L%s %sZ" % (
        lx0, fb, lx0, lx0, ly0, ly0, lx1, ly0, lx1, lx1, fb)
    if not open_:
        out.append(path(leaf_d, fill=P[wood], stroke=INK, sw=LINE))
        for x in (48, 75, 102):
            out.append(line(x, ly0 + 14 if x != 75 else ly0 + 4, x, fb - 4, stroke=P["fur_shade"], sw=LINE_FINE))
        out.append(circle(75, ly0 + 52, 13, fill=P["sky"], stroke=INK, sw=LINE_FINE))
        out.append(line(75, ly0 + 40, 75, ly0 + 64, stroke=INK, sw=LINE_FINE))
        out.append(line(63, ly0 + 52, 87, ly0 + 52, stroke=INK, sw=LINE_FINE))
        out.append(circle(112, fb - 80, 6, fill=P["honey"], stroke=INK, sw=LINE_FINE))
        out.append(line(30, ly0 + 30, 30, ly0 + 80, stroke=P["sand"], sw=LINE_FINE + 1, op=0.8))
    else:
        # opening: the bright outside, then the leaf swung inward to the left
        if outside:
            out.append(path(leaf_d, fill=P["sky"]))
            out.append(path("M%s %sL%s 120Q60 104 90 112Q112 100 %s 110L%s %sZ" % (
                lx0, fb, lx0, lx1, lx1, fb), fill=P["leaf"]))
            out.append(path("M55 %sQ75 150 95 %sZ" % (fb, fb), fill=P["sand"]))
            out.append(circle(104, 70, 10, fill=P["cream"], op=0.9))
        else:
            out.append(path(leaf_d, fill=P["dusk"]))
        out.append(path(leaf_d, stroke=INK, sw=LINE))
        out.append(path("M%s %sL%s 50Q%s %s 10 %sL-2 %sZ" % (lx0, fb + 2, lx0, lx0, ly0 - 4, ly0 + 8, fb + 12),
                        fill=P["fur_shade"], stroke=INK, sw=LINE))
        out.append(circle(4, fb - 80, 5, fill=P["honey"], stroke=INK, sw=LINE_FINE))
        out.append(path("M%s %sL%s %sL%s %sZ" % (lx0 + 4, fb, lx1, fb, lx1 + 20, fb + 4),
                        fill=P["cream"], op=0.35))
    write(rel, w, h, out, bottom_meta(w, h, fb))


def map_post(rel, overgrown):
    """The West Forest's map post, 96x160 like map/map_post, pivot at its foot."""
    w, h = 96, 160
    out = [shadow(48, 152, 26, 6, 0.2),
           rect(42, 50, 12, 102, r=4, fill=P["bark"], stroke=INK, sw=LINE)]
    board = smooth_closed([(10, 18), (84, 14), (88, 40), (82, 66), (12, 68), (8, 44)])
    out.append(path(board, fill=P["paper"], stroke=INK, sw=LINE))
    # the little folded map on the board
    pts = [(30, 30), (40, 26), (50, 30), (62, 26), (62, 52), (50, 56), (40, 52), (30, 56)]
    out.append(polygon(pts, fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(line(40, 26, 40, 52, stroke=INK, sw=1.5))
    out.append(line(50, 30, 50, 56, stroke=INK, sw=1.5))
    out.append(circle(56, 38, 3, fill=P["brick"]))
    if overgrown:
        r = rng(77)
        # ivy climbing the post and spreading over the board
        out.append(path(smooth_open([(40, 150), (54, 128), (40, 104), (56, 80), (34, 58), (60, 40), (26, 24)]),
                        stroke=P["moss"], sw=4, cap="round"))
        out.append(path(smooth_open([(56, 80), (74, 62), (70, 36), (82, 22)]), stroke=P["moss"], sw=3, cap="round"))
        for (x, y) in ((40, 150), (54, 128), (40, 104), (56, 80), (34, 58), (60, 40), (26, 24), (74, 62),
                       (70, 36), (82, 22), (46, 46), (20, 48), (64, 54), (30, 34), (52, 22)):
            a = r.uniform(0, 360)
            out.append(leaf_shape(x + r.uniform(-4, 4), y + r.uniform(-4, 4), 20, 13, a,
                                  P["leaf"] if r.random() < 0.6 else P["moss"]))
        out.append(grass_tuft(34, 152, 1.3, P["moss"]))
        out.append(grass_tuft(62, 153, 1.1, P["leaf"]))
    else:
        out.append(line(16, 24, 30, 21, stroke=P["cream"], sw=LINE_FINE))
        out.append(grass_tuft(34, 152, 0.9, P["leaf"]))
    write(rel, w, h, out, bottom_meta(w, h, 152))


def window_light(rel, w, h, quad, op=0.22):
    """A soft light shaft (fx layer): a quad and a fainter wider one."""
    cx = sum(p[0] for p in quad) / 4.0
    cy = sum(p[1] for p in quad) / 4.0
    wide = [(cx + (x - cx) * 1.12, cy + (y - cy) * 1.06) for x, y in quad]
    out = [polygon(wide, fill=P["cream"], fop=op * 0.5), polygon(quad, fill=P["cream"], fop=op)]
    r = rng(5)
    for i in range(9):
        t = r.random()
        u = r.random()
        x = quad[0][0] + (quad[1][0] - quad[0][0]) * u + (quad[3][0] - quad[0][0]) * t
        y = quad[0][1] + (quad[1][1] - quad[0][1]) * u + (quad[3][1] - quad[0][1]) * t
        out.append(circle(x, y, r.uniform(1.5, 3), fill=P["cream"], op=0.7))
    write(rel, w, h, out)


# ======================================================================
# Fennow's house (one screen, 1280x720)

FH = "scenes/fennow_house/"
FH_WALL_BASE = 440       # the floor meets the back wall here
FH_WIN = (300, 120, 520, 330)   # the window opening x0, y0, x1, y1


def fennow_house():
    W = 1280
    # --- sky: the morning seen through the window
    out = [sky_rect(W, H, "fhsky", "sky", "cream", mid=mix("sky", "cream", 0.5))]
    out.append(circle(470, 170, 46, fill=P["cream"], op=0.9))
    out.append(circle(470, 170, 70, fill=P["cream"], op=0.25))
    out.append(cloud(340, 150, 0.8))
    out.append(cloud(760, 110, 1.0, op=0.8))
    out.append(hills(W, 300, 26, 140, 0.4, mix("leaf", "sky", 0.45)))
    out.append(hills(W, 330, 18, 90, 2.0, mix("moss", "sky", 0.35)))
    for i, x in enumerate((310, 360, 420, 480, 540)):
        out.append(round_tree(x, 330, 34 + (i % 2) * 8, 16 + (i % 3) * 3, mix("moss", "sky", 0.2),
                              mix("bark", "sky", 0.3), seed=i))
    write(FH + "fennow_house_sky", W, H, out)

    # --- mid: the back wall with a hole for the window
    x0, y0, x1, y1 = FH_WIN
    wall = P["paper"]
    out = [rect(0, 0, W, y0, fill=wall), rect(0, y1, W, FH_WALL_BASE - y1, fill=wall),
           rect(0, y0, x0, y1 - y0, fill=wall), rect(x1, y0, W - x1, y1 - y0, fill=wall)]
    # wallpaper: small sprigs in rows
    r = rng(11)
    for row in range(7):
        for col in range(22):
            x = col * 62 + (31 if row % 2 else 0) + 10
            y = 30 + row * 56
            if x0 - 14 < x < x1 + 14 and y0 - 14 < y < y1 + 14:
                continue
            out.append(leaf_shape(x, y, 14, 7, -60 + r.uniform(-10, 10), mix("leaf", "paper", 0.5), stroke=None, vein=False))
            out.append(circle(x + 6, y + 8, 2.2, fill=mix("blush", "paper", 0.4)))
    # wainscot
    out.append(rect(0, 330, W, FH_WALL_BASE - 330, fill=P["sand"]))
    for x in range(0, W, 80):
        out.append(rect(x + 10, 346, 60, 78, r=6, fill=mix("sand", "fur", 0.25)))
    out.append(rect(0, 322, W, 12, fill=P["fur"], stroke=SOFT, sw=LINE_FINE))
    # ceiling shade
    out.append(rect(0, 0, W, 18, fill=mix("paper", "fur_shade", 0.35)))
    # window: frame, cross bars, sill, curtains
    out.append(rect(x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, r=8, stroke=P["bark"], sw=14))
    out.append(rect(x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, r=8, stroke=SOFT, sw=LINE_FINE))
    out.append(line((x0 + x1) / 2, y0, (x0 + x1) / 2, y1, stroke=P["bark"], sw=8))
    out.append(line(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, stroke=P["bark"], sw=8))
    out.append(rect(x0 - 30, y1 + 6, x1 - x0 + 60, 16, r=5, fill=P["fur"], stroke=SOFT, sw=LINE_FINE))
    for side in (-1, 1):
        cx = x0 - 14 if side < 0 else x1 + 14
        pts = [(cx - 30 * -side * 0, y0 - 34), (cx + 34 * -side, y0 - 34), (cx + 10 * -side, y0 + 90),
               (cx + 26 * -side, y1 + 4), (cx - 16 * -side, y1 + 4)]
        out.append(path(smooth_closed([(cx - 14 * -side, y0 - 34), (cx + 38 * -side, y0 - 34),
                                       (cx + 14 * -side, y0 + 100), (cx + 30 * -side, y1),
                                       (cx - 18 * -side, y1 + 2), (cx - 22 * -side, y0 + 60)]),
                        fill=P["brick"], stroke=SOFT, sw=LINE_FINE))
        out.append(line(cx + 6 * -side, y0 - 26, cx + 2 * -side, y1 - 6, stroke=mix("brick", "bark", 0.4), sw=LINE_FINE))
        out.append(ellipse(cx + 12 * -side, y0 + 104, 20, 6, fill=P["honey"], stroke=SOFT, sw=LINE_FINE))
    out.append(rect(x0 - 50, y0 - 44, x1 - x0 + 100, 10, r=5, fill=P["bark"]))
    # a flower pot on the sill
    out.append(path("M480 %sL486 %sL506 %sL512 %sZ" % (y1 + 6, y1 - 18 + 24 + 0, y1 + 6, y1 - 18),
                    fill=P["brick"], stroke=SOFT, sw=LINE_FINE))
    out.append(path("M478 %sL514 %sL508 %sL484 %sZ" % (y1 - 20, y1 - 20, y1 + 6, y1 + 6), fill=P["brick"], stroke=SOFT, sw=LINE_FINE))
    for a in (-40, 0, 40):
        out.append(leaf_shape(496 + a * 0.3, y1 - 36, 26, 12, -90 + a, P["leaf"], stroke=SOFT))
    # shelf with jars (right of the calendar)
    out.append(rect(740, 196, 220, 12, r=4, fill=P["fur"], stroke=SOFT, sw=LINE_FINE))
    for i, (col, hh) in enumerate((("honey", 44), ("leaf", 36), ("blush", 50), ("lagoon", 40), ("sand", 30))):
        x = 760 + i * 42
        out.append(rect(x, 196 - hh, 30, hh, r=7, fill=P[col], stroke=SOFT, sw=LINE_FINE))
        out.append(rect(x - 2, 190 - hh, 34, 9, r=3, fill=P["bark"], stroke=SOFT, sw=LINE_FINE))
        out.append(line(x + 7, 204 - hh, x + 7, 186, stroke=P["cream"], sw=LINE_FINE, op=0.7))
    out.append(path("M760 208L772 222M940 208L928 222", stroke=SOFT, sw=LINE_FINE))
    # a small framed picture of Grandma's cottage
    out.append(rect(800, 240, 96, 72, r=4, fill=P["cream"], stroke=P["bark"], sw=8))
    out.append(path("M822 296L822 272L848 254L874 272L874 296Z", fill=P["sand"], stroke=SOFT, sw=LINE_FINE))
    out.append(path("M816 274L848 250L880 274", stroke=P["brick"], sw=5, cap="round"))
    out.append(rect(842, 278, 12, 18, fill=P["bark"]))
    # the door's alcove (the door sprite stands at x 1120, bottom 446)
    out.append(rect(1036, 250, 168, 196, r=30, fill=mix("paper", "fur_shade", 0.4)))
    # a coat peg by the door with the red scarf's spare
    out.append(circle(1010, 290, 6, fill=P["bark"]))
    out.append(path(smooth_closed([(1004, 292), (1016, 292), (1022, 360), (1012, 366), (1000, 358)]),
                    fill=P["honey"], stroke=SOFT, sw=LINE_FINE))
    write(FH + "fennow_house_mid", W, H, out)

    # --- play: floor, skirting, stove, rug, armchair
    out = [floor_boards(W, FH_WALL_BASE, H, P["fur"], P["fur_shade"], P["sand"], seed=21)]
    out.append(rect(0, FH_WALL_BASE - 14, W, 16, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    out.append(rect(0, FH_WALL_BASE + 2, W, 10, fill=INK, fop=0.12))
    # round rug under the table
    out.append(ellipse(640, 600, 300, 70, fill=P["brick"], stroke=INK, sw=LINE))
    out.append(ellipse(640, 600, 250, 52, stroke=P["honey"], sw=6))
    out.append(ellipse(640, 600, 200, 38, fill=mix("brick", "blush", 0.3)))
    for i in range(18):
        a = 2 * math.pi * i / 18
        out.append(circle(640 + 275 * math.cos(a), 600 + 61 * math.sin(a), 4, fill=P["cream"]))
    # stove in the left corner (the kettle sprite sits on its top at x 170, y 382)
    out.append(shadow(170, 452, 90, 10))
    out.append(rect(96, 300, 148, 150, r=14, fill=P["dusk"], stroke=INK, sw=LINE))
    out.append(rect(86, 382, 168, 16, r=6, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(126, 316, 88, 54, r=10, fill=P["brick"], stroke=INK, sw=LINE))
    for x in (144, 162, 180, 198):
        out.append(line(x, 322, x, 364, stroke=P["honey"], sw=3, op=0.8))
    out.append(rect(120, 404, 100, 34, r=8, fill=mix("dusk", "plum", 0.4), stroke=INK, sw=LINE_FINE))
    out.append(rect(150, 60, 40, 240, fill=P["dusk"], stroke=INK, sw=LINE))
    out.append(rect(144, 110, 52, 14, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    out.append(line(106, 310, 106, 440, stroke=mix("dusk", "sky", 0.3), sw=LINE_FINE + 1))
    out.append(rect(84, 446, 172, 10, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    # firewood basket
    out.append(ellipse(290, 470, 44, 10, fill=INK, fop=0.18))
    out.append(path("M250 430L330 430L320 470L260 470Z", fill=P["sand"], stroke=INK, sw=LINE))
    for y in (442, 456):
        out.append(line(256, y, 325, y, stroke=P["fur_shade"], sw=LINE_FINE))
    for i, x in enumerate((266, 290, 312)):
        out.append(circle(x, 424 - (i % 2) * 6, 11, fill=P["bark"], stroke=INK, sw=LINE_FINE))
        out.append(circle(x, 424 - (i % 2) * 6, 5, fill=P["sand"]))
    # armchair by the window light, right of the rug
    out.append(shadow(900, 512, 82, 10))
    out.append(path(smooth_closed([(836, 360), (900, 344), (964, 360), (972, 440), (828, 440)]),
                    fill=P["lagoon"], stroke=INK, sw=LINE))
    out.append(rect(820, 430, 160, 60, r=22, fill=P["lagoon"], stroke=INK, sw=LINE))
    out.append(rect(812, 408, 34, 84, r=16, fill=mix("lagoon", "dusk", 0.25), stroke=INK, sw=LINE))
    out.append(rect(954, 408, 34, 84, r=16, fill=mix("lagoon", "dusk", 0.25), stroke=INK, sw=LINE))
    out.append(path(smooth_closed([(860, 398), (920, 392), (936, 424), (866, 430)]), fill=P["honey"], stroke=INK, sw=LINE_FINE))
    out.append(line(850, 372, 880, 362, stroke=P["sky"], sw=LINE_FINE + 1))
    for x in (826, 972):
        out.append(rect(x - 6, 488, 12, 22, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    write(FH + "fennow_house_play", W, H, out)

    # --- near: ceiling beam with drying herbs, and dark corners at the bottom
    out = [rect(-10, -4, W + 20, 40, fill=P["bark"]),
           line(-10, 34, W + 10, 34, stroke=INK, sw=LINE_FINE, op=0.6)]
    r = rng(31)
    for i, x in enumerate((120, 250, 600, 720, 1010)):
        L = r.uniform(60, 100)
        out.append(line(x, 34, x, 34 + L * 0.5, stroke=P["fur_shade"], sw=LINE_FINE))
        for k in range(6):
            a = 90 + r.uniform(-28, 28)
            out.append(leaf_shape(x + r.uniform(-10, 10), 34 + L * 0.5 + k * 8, 30, 10, a,
                                  P["moss"] if k % 2 else mix("moss", "bark", 0.3), stroke=None, vein=False))
        out.append(rect(x - 8, 34 + L * 0.5 - 4, 16, 8, r=3, fill=P["brick"]))
    # a hanging lamp
    out.append(line(860, 34, 860, 90, stroke=INK, sw=LINE_FINE))
    out.append(path("M830 112Q860 70 890 112Z", fill=P["fur_shade"], stroke=INK, sw=LINE))
    out.append(ellipse(860, 114, 12, 6, fill=P["honey"]))
    # bottom-left: a big potted plant's leaves; bottom-right: a basket of yarn
    for a, L in ((-50, 150), (-20, 170), (10, 140), (40, 120)):
        out.append(leaf_shape(40 + math.sin(math.radians(a)) * L * 0.5, 730 - math.cos(math.radians(a)) * L * 0.5,
                              L, 44, a - 90, mix("moss", "dusk", 0.3), stroke=None, vein=True, vcol=P["moss"]))
    out.append(path("M1140 700Q1210 650 1290 690L1290 730L1140 730Z", fill=mix("bark", "dusk", 0.3)))
    out.append(circle(1200, 676, 26, fill=mix("plum", "dusk", 0.3)))
    out.append(circle(1246, 668, 22, fill=mix("brick", "dusk", 0.35)))
    write(FH + "fennow_house_near", W, H, out)

    # --- props
    table(FH + "table_book", True)
    table(FH + "table_no_book", False)
    book_on_table(FH + "book_on_table")
    door_sprite(FH + "door_closed", False)
    door_sprite(FH + "door_open", True)
    calendar(FH + "calendar")
    kettle(FH + "kettle")
    for i in range(4):
        kettle_vapour(FH + "kettle_vapour_%d" % i, i)
    window_light(FH + "window_light", 520, 520, [(70, 0), (290, 0), (470, 500), (150, 500)])


def _book_parcel(cx, base, with_letter=True):
    """The tea encyclopedia lying on the table (its bottom edge at base)."""
    out = [path(smooth_closed([(cx - 52, base - 22), (cx + 44, base - 30), (cx + 58, base - 6),
                               (cx - 40, base + 2)]), fill=P["bark"], stroke=INK, sw=LINE)]
    out.append(path("M%s %sL%s %sL%s %s" % (n(cx - 40), n(base + 2), n(cx - 40), n(base + 10), n(cx + 58), n(base + 2)),
                    stroke=INK, sw=LINE))
    out.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (n(cx - 40), n(base + 2), n(cx + 58), n(base - 6),
                                                n(cx + 58), n(base + 2), n(cx - 40), n(base + 10)),
                    fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(ellipse(cx + 4, base - 14, 14, 6, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    out.append(line(cx - 42, base - 19, cx + 48, base - 26, stroke=P["brick"], sw=4))
    out.append(line(cx - 4, base - 28, cx + 10, base + 0, stroke=P["brick"], sw=4))
    if with_letter:
        out.append(path(smooth_closed([(cx + 46, base - 44), (cx + 84, base - 40), (cx + 78, base - 18),
                                       (cx + 40, base - 22)]), fill=P["paper"], stroke=INK, sw=LINE_FINE))
        out.append(path("M%s %sL%s %sL%s %s" % (n(cx + 46), n(base - 44), n(cx + 62), n(base - 30), n(cx + 84), n(base - 40)),
                        stroke=INK, sw=1.5))
        out.append(circle(cx + 62, base - 30, 4, fill=P["brick"]))
    return "".join(out)


def table(rel, with_book):
    """The round table, 320x200, legs on y 192. With or without the book."""
    w, h = 320, 200
    out = [shadow(160, 192, 140, 12, 0.2)]
    for x, d in ((70, -1), (250, 1), (120, -0.3), (200, 0.3)):
        out.append(path("M%s 96L%s 190" % (x, x + d * 6), stroke=INK, sw=18, cap="round"))
        out.append(path("M%s 96L%s 190" % (x, x + d * 6), stroke=P["fur_shade"] if abs(d) < 1 else P["bark"], sw=12, cap="round"))
    out.append(ellipse(160, 92, 150, 38, fill=P["fur_shade"], stroke=INK, sw=LINE))
    out.append(ellipse(160, 84, 150, 38, fill=P["fur"], stroke=INK, sw=LINE))
    # cloth
    out.append(path(smooth_closed([(60, 72), (160, 56), (262, 72), (246, 110), (160, 124), (74, 110)]),
                    fill=P["cream"], stroke=INK, sw=LINE_FINE))
    for x in (92, 128, 164, 200, 236):
        out.append(circle(x, 92 + abs(x - 164) * 0.1, 4, fill=P["blush"]))
    out.append(line(40, 78, 80, 64, stroke=P["sand"], sw=LINE_FINE + 1))
    # a tea cup always stays
    out.append(path("M228 70L252 70Q252 90 240 90Q228 90 228 70Z", fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(ellipse(240, 70, 12, 3, fill=P["fur_shade"], stroke=INK, sw=1.5))
    out.append(ellipse(240, 91, 18, 4, fill=P["sand"], stroke=INK, sw=1.5))
    if with_book:
        out.append(_book_parcel(140, 92))
    write(rel, w, h, out, bottom_meta(w, h, 192))


def book_on_table(rel):
    w, h = 160, 80
    write(rel, w, h, [_book_parcel(66, 62)], bottom_meta(w, h, 72))


def calendar(rel):
    """The wall calendar, 100x130: a week of days, the seventh circled."""
    w, h = 100, 130
    out = [line(50, 6, 50, 14, stroke=INK, sw=LINE_FINE), circle(50, 6, 4, fill=P["bark"], stroke=INK, sw=LINE_FINE),
           rect(10, 14, 80, 108, r=6, fill=P["cream"], stroke=INK, sw=LINE),
           rect(10, 14, 80, 28, r=6, fill=P["brick"], stroke=INK, sw=LINE)]
    for x in (30, 50, 70):
        out.append(circle(x, 20, 3, fill=P["ink"]))
    out.append(path("M38 34Q50 26 62 34", stroke=P["cream"], sw=LINE_FINE, cap="round"))
    for i in range(12):
        cx = 24 + (i % 4) * 17
        cy = 56 + (i // 4) * 20
        if i == 10:
            out.append(circle(cx, cy, 9, stroke=P["brick"], sw=LINE_FINE + 1))
            out.append(path("M%s %sL%s %sL%s %s" % (cx - 4, cy + 1, cx, cy - 4, cx + 4, cy + 1), fill=P["blush"]))
            out.append(rect(cx - 4, cy, 8, 5, fill=P["honey"]))
        elif i < 3:
            out.append(line(cx - 4, cy - 4, cx + 4, cy + 4, stroke=P["ink_soft"], sw=LINE_FINE))
            out.append(line(cx + 4, cy - 4, cx - 4, cy + 4, stroke=P["ink_soft"], sw=LINE_FINE))
        else:
            out.append(circle(cx, cy, 2.5, fill=P["ink_soft"]))
    write(rel, w, h, out)


def _kettle_body(cx, base):
    out = [path(smooth_closed([(cx - 34, base - 4), (cx - 36, base - 30), (cx - 20, base - 52), (cx + 20, base - 52),
                               (cx + 36, base - 30), (cx + 34, base - 4), (cx, base)]),
                fill=P["lagoon"], stroke=INK, sw=LINE)]
    out.append(path("M%s %sQ%s %s %s %s" % (cx + 30, base - 30, cx + 50, base - 34, cx + 56, base - 54),
                    stroke=INK, sw=12, cap="round"))
    out.append(path("M%s %sQ%s %s %s %s" % (cx + 30, base - 30, cx + 50, base - 34, cx + 56, base - 54),
                    stroke=P["lagoon"], sw=6, cap="round"))
    out.append(path("M%s %sQ%s %s %s %s" % (cx - 22, base - 50, cx, base - 82, cx + 22, base - 50),
                    stroke=P["bark"], sw=6, cap="round"))
    out.append(ellipse(cx, base - 52, 16, 5, fill=P["sky"], stroke=INK, sw=LINE_FINE))
    out.append(circle(cx, base - 58, 5, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    out.append(path("M%s %sQ%s %s %s %s" % (cx - 24, base - 38, cx - 20, base - 20, cx - 14, base - 12),
                    stroke=P["sky"], sw=4, cap="round"))
    out.append(line(cx - 30, base - 10, cx + 30, base - 10, stroke=mix("lagoon", "dusk", 0.4), sw=LINE_FINE))
    return "".join(out)


def kettle(rel):
    """The kettle, 120x100, stands on y 96; its spout tip is at (98, 44)."""
    w, h = 120, 100
    write(rel, w, h, [_kettle_body(54, 96)], bottom_meta(w, h, 96))


def kettle_vapour(rel, i):
    """Vapour from the spout, 60x100, 4 frames looping; pivot at the spout (bottom centre)."""
    w, h = 60, 100
    out = []
    ph = i * math.pi / 2
    for k in range(3):
        t = ((i + k * 1.33) % 4) / 4.0
        y = 92 - t * 70
        op = 0.9 * (1 - t) + 0.1
        out.append(circle(30 + math.sin(ph + k * 2) * 8 * t, y, 7 + 9 * t, fill=P["cream"], op=op))
    out.append(vapour_wisp(28, 96, 40 + 6 * (i % 2), ph, sw=6, op=0.8))
    write(rel, w, h, out, {"pivot": [0.5, 0.0], "ppu": 1})


# ======================================================================
# West Forest (three screens, 3840x720; the floor is a spline)

WF = "scenes/west_forest/"
WF_W = 3840
# the walking line (where the feet touch), in SVG units of the play layer;
# a Catmull-Rom curve through these points, written out as cubic Beziers
WF_LINE = [(0, 612), (640, 590), (1280, 566), (1920, 604), (2560, 588), (3200, 562), (3840, 600)]


def wf_beziers():
    """The floor curve as cubic segments [(p0, c1, c2, p1)] (same maths as smooth_open)."""
    k = len(WF_LINE)
    segs = []
    for i in range(k - 1):
        p0 = WF_LINE[max(i - 1, 0)]
        p1 = WF_LINE[i]
        p2 = WF_LINE[i + 1]
        p3 = WF_LINE[min(i + 2, k - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        segs.append((p1, c1, c2, p2))
    return segs


def wf_y(x):
    """Height of the walking line at x (sampled from the Bezier segments)."""
    for p0, c1, c2, p1 in wf_beziers():
        if p0[0] <= x <= p1[0]:
            lo, hi = 0.0, 1.0
            for _ in range(30):
                t = (lo + hi) / 2
                bx = ((1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * c1[0] + 3 * (1 - t) * t * t * c2[0]
                      + t ** 3 * p1[0])
                if bx < x:
                    lo = t
                else:
                    hi = t
            t = lo
            return ((1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * c1[1] + 3 * (1 - t) * t * t * c2[1]
                    + t ** 3 * p1[1])
    return WF_LINE[-1][1]


def offset_line(dy, x0=-20, x1=WF_W + 20, step=80, wobble=0.0, seed=0):
    r = rng(seed)
    pts = []
    x = x0
    while x <= x1:
        xx = min(max(x, 0), WF_W)
        pts.append((x, wf_y(xx) + dy + (r.uniform(-wobble, wobble) if wobble else 0)))
        x += step
    if pts[-1][0] < x1:
        pts.append((x1, wf_y(min(max(x1, 0), WF_W)) + dy))
    return pts


def band(top_dy, bot_dy, fill, wobble=0.0, seed=0, **st):
    top = offset_line(top_dy, wobble=wobble, seed=seed)
    bot = offset_line(bot_dy, wobble=wobble, seed=seed + 1)[::-1]
    d = smooth_open(top) + "L" + smooth_open(bot)[1:] + "Z"
    return path(d, fill=fill, **st)


def west_forest():
    W = WF_W
    # --- sky (factor 0.05): 1280 + 2560 * 0.05 = 1408 -> 1600
    SW = 1600
    out = [sky_rect(SW, H, "wfsky", "sky", "cream", mid=mix("sky", "cream", 0.35))]
    out.append(circle(1180, 150, 54, fill=P["cream"], op=0.95))
    out.append(circle(1180, 150, 84, fill=P["cream"], op=0.3))
    for x, y, s in ((180, 120, 1.1), (560, 200, 0.8), (900, 90, 1.2), (1420, 230, 0.9)):
        out.append(cloud(x, y, s, op=0.85))
    write(WF + "west_forest_sky", SW, H, out)

    # --- far (factor 0.25): 1280 + 640 -> 2000
    FW = 2000
    out = [hills(FW, 380, 40, 220, 0.3, mix("leaf", "sky", 0.6))]
    r = rng(41)
    x = 20
    while x < FW:
        out.append(round_tree(x, 420 + r.uniform(-20, 20), r.uniform(70, 110), r.uniform(30, 46),
                              mix("moss", "sky", 0.5), mix("bark", "sky", 0.5), seed=int(x)))
        x += r.uniform(70, 130)
    out.append(hills(FW, 450, 24, 160, 1.7, mix("moss", "sky", 0.45)))
    write(WF + "west_forest_far", FW, H, out)

    # --- mid (factor 0.6): 1280 + 1536 = 2816 -> 2880, ink_soft outline
    MW = 2880
    out = [hills(MW, 470, 16, 180, 0.9, mix("moss", "leaf", 0.4))]
    r = rng(51)
    x = -30
    i = 0
    while x < MW + 40:
        gy = 500 + r.uniform(-10, 10)
        if i % 3 == 1:
            out.append(pine(x, gy, r.uniform(280, 360), r.uniform(150, 190), P["moss"], P["bark"],
                            stroke=SOFT, shade=mix("moss", "dusk", 0.3)))
        else:
            out.append(round_tree(x, gy, r.uniform(230, 320), r.uniform(80, 110), mix("leaf", "moss", 0.5),
                                  P["bark"], stroke=SOFT, seed=i, shade=P["moss"]))
        if r.random() < 0.6:
            out.append(bush(x + 70, gy + 8, 44, P["leaf"], stroke=SOFT, seed=i, hi=P["sand"]))
        x += r.uniform(120, 190)
        i += 1
    out.append(rect(0, 505, MW, H - 505, fill=mix("moss", "leaf", 0.35)))
    write(WF + "west_forest_mid", MW, H, out)

    # --- play (factor 1): ground, path, stream, bridge, mushrooms, Otto's tree
    out = []
    out.append(band(-150, 140, P["leaf"], wobble=6, seed=3, stroke=INK, sw=LINE))
    out.append(band(-150, -120, mix("leaf", "moss", 0.35), wobble=4, seed=5))
    out.append(band(50, 140, P["moss"], wobble=3, seed=7))
    # the dirt path, the walking line runs along its middle
    out.append(band(-38, 30, P["sand"], wobble=3, seed=9, stroke=INK, sw=LINE_FINE))
    out.append(band(-10, 30, mix("sand", "fur", 0.35), wobble=2, seed=11))
    r = rng(61)
    for k in range(80):
        x = r.uniform(0, W)
        out.append(ellipse(x, wf_y(x) + r.uniform(-24, 22), r.uniform(4, 9), r.uniform(2, 4),
                           fill=P["fur_shade"], op=0.5))
    # Fennow's garden fence at the left edge
    for x in range(10, 300, 44):
        y = wf_y(x) - 70
        out.append(path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (x - 10, y + 10, x - 10, y - 70, x, y - 82, x + 10, y - 70, x + 10, y + 10),
                        fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(path(smooth_open([(0, wf_y(0) - 120), (300, wf_y(300) - 118)]), stroke=P["cream"], sw=10))
    out.append(path(smooth_open([(0, wf_y(0) - 120), (300, wf_y(300) - 118)]), stroke=INK, sw=LINE_FINE, op=0.6))
    out.append(bush(60, wf_y(60) - 58, 46, P["leaf"], stroke=INK, seed=4, hi=P["sand"]))
    for x in (120, 200):
        out.append(circle(x, wf_y(x) - 150, 9, fill=P["blush"], stroke=INK, sw=LINE_FINE))
        out.append(circle(x, wf_y(x) - 150, 3, fill=P["honey"]))
        out.append(line(x, wf_y(x) - 140, x, wf_y(x) - 86, stroke=P["moss"], sw=3))
    # the stream comes down the bank, passes under the bridge and out
    sx = 700
    top = wf_y(sx) - 150
    stream_l = [(sx - 60, top), (sx - 80, top + 60), (sx - 56, wf_y(sx) - 40), (sx - 70, wf_y(sx) + 40),
                (sx - 120, H + 10)]
    stream_r = [(sx + 200, H + 10), (sx + 70, wf_y(sx) + 40), (sx + 64, wf_y(sx) - 40),
                (sx + 40, top + 60), (sx + 10, top)]
    d = smooth_open(stream_l) + "L" + smooth_open(stream_r)[1:] + "Z"
    out.append(vgrad("wfwater", [(0, "sky"), (0.6, "lagoon"), (1, mix("lagoon", "dusk", 0.3))]))
    out.append('<path d="%s" fill="url(#wfwater)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, INK))
    for k in range(7):
        y = top + 20 + k * 34
        xx = sx - 30 + math.sin(k) * 14 + (k * 8 if y > wf_y(sx) else 0)
        out.append(line(xx, y, xx + 26, y + 2, stroke=P["cream"], sw=LINE_FINE, op=0.7))
    for (x, y, rr) in ((sx - 66, top + 70, 14), (sx + 60, wf_y(sx) + 60, 18), (sx - 86, wf_y(sx) + 90, 16)):
        out.append(ellipse(x, y, rr, rr * 0.7, fill=mix("sand", "ink_soft", 0.35), stroke=INK, sw=LINE_FINE))
    # plank bridge over the stream
    by = wf_y(sx)
    for k in range(8):
        x = sx - 86 + k * 22
        yy = wf_y(x)
        out.append(rect(x, yy - 42, 20, 76, r=4, fill=P["fur"] if k % 2 else mix("fur", "sand", 0.3),
                        stroke=INK, sw=LINE_FINE))
    for dy in (-58, 44):
        out.append(path(smooth_open([(sx - 96, wf_y(sx - 96) + dy), (sx, by + dy - 4), (sx + 96, wf_y(sx + 96) + dy)]),
                        stroke=INK, sw=11, cap="round"))
        out.append(path(smooth_open([(sx - 96, wf_y(sx - 96) + dy), (sx, by + dy - 4), (sx + 96, wf_y(sx + 96) + dy)]),
                        stroke=P["bark"], sw=5, cap="round"))
    for x in (sx - 96, sx - 32, sx + 32, sx + 96):
        for dy in (-58, 44):
            out.append(rect(x - 5, wf_y(x) + dy - 4, 10, 30, r=3, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    # mushrooms (inspectable at x 1180)
    for (x, dy, s, c) in ((1130, -70, 0.9, "brick"), (1180, -62, 1.3, "brick"), (1232, -74, 0.8, "honey"),
                          (1262, -60, 0.6, "brick")):
        out.append(mushroom(x, wf_y(x) + dy, s, cap=c))
    out.append(grass_tuft(1110, wf_y(1110) - 58, 1.4, P["moss"]))
    # Otto's old oak: wide trunk, roots, his house up in the crown (off the top)
    tx = 2150
    ty = wf_y(tx) - 60
    trunk = [(tx - 190, ty + 20), (tx - 120, ty - 30), (tx - 110, ty - 250), (tx - 130, -20),
             (tx + 130, -20), (tx + 110, ty - 250), (tx + 120, ty - 30), (tx + 200, ty + 24),
             (tx + 40, ty + 6), (tx - 40, ty + 8)]
    out.append(path(smooth_closed(trunk), fill=P["bark"], stroke=INK, sw=LINE))
    for k, (x0, x1) in enumerate(((-80, -60), (-30, -40), (30, 50), (70, 84))):
        out.append(path(smooth_open([(tx + x0, ty - 10), (tx + x0 * 0.8 + 6, ty - 160), (tx + x1, -10)]),
                        stroke=mix("bark", "ink", 0.4), sw=LINE_FINE + 1, cap="round"))
    out.append(path(smooth_open([(tx - 96, ty - 220), (tx - 92, ty - 300), (tx - 100, 40)]), stroke=P["fur_shade"], sw=6, cap="round"))
    out.append(ellipse(tx - 20, 180, 26, 34, fill=mix("bark", "dusk", 0.5), stroke=INK, sw=LINE_FINE))
    # the platform and the little house in the crown
    out.append(rect(tx - 40, 0, 250, 14, fill=P["fur_shade"], stroke=INK, sw=LINE))
    out.append(rect(tx + 40, -40, 140, 40, fill=P["sand"], stroke=INK, sw=LINE))
    out.append(rect(tx + 90, -20, 34, 20, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    # lift beam: the lift sprites hang from it (x 2360, beam bottom y 120)
    out.append(rect(tx + 100, 96, 160, 24, r=6, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(circle(tx + 210, 132, 16, fill=P["sand"], stroke=INK, sw=LINE))
    out.append(circle(tx + 210, 132, 5, fill=INK))
    out.append(line(tx + 110, 120, tx + 80, 190, stroke=P["fur_shade"], sw=10, cap="round"))
    out.append(line(tx + 110, 120, tx + 80, 190, stroke=INK, sw=LINE_FINE, op=0.5))
    # crown leaves spilling over the top edge
    for (x, y, rr, c) in ((tx - 200, 20, 90, "moss"), (tx - 60, -10, 110, "leaf"), (tx + 140, -30, 100, "moss"),
                          (tx + 300, 0, 80, "leaf")):
        out.append(path(blob(x, y, rr, 5, 0.12, phase=x * 0.01), fill=P[c], stroke=INK, sw=LINE))
    # roots over the path edge, grass tufts everywhere
    for x in range(40, W, 90):
        if abs(x - sx) < 130:
            continue
        out.append(grass_tuft(x + r.uniform(-20, 20), wf_y(x) - 40, r.uniform(0.8, 1.4),
                              P["moss"] if r.random() < 0.5 else mix("leaf", "moss", 0.5)))
        if r.random() < 0.35:
            out.append(grass_tuft(x + 30, wf_y(x + 30) + 44, 1.2, P["leaf"]))
    # flowers along the bank
    for x in range(340, W, 260):
        y = wf_y(x) - 100 + r.uniform(-10, 10)
        c = r.choice(("blush", "cream", "honey"))
        out.append(line(x, y, x, y + 30, stroke=P["moss"], sw=3))
        for a in range(5):
            aa = a * 72
            out.append(circle(x + 6 * math.cos(math.radians(aa)), y + 6 * math.sin(math.radians(aa)), 4.5, fill=P[c]))
        out.append(circle(x, y, 3, fill=P["honey"] if c != "honey" else P["brick"]))
    # bushes on the bank behind the path
    for x in (460, 1500, 1640, 2700, 3350, 3600):
        out.append(bush(x, wf_y(x) - 118, 48, P["leaf"], stroke=INK, seed=x, hi=P["sand"]))
    write(WF + "west_forest_play", W, H, out)

    # --- near (factor 1.3): 1280 + 3328 = 4608 -> 4640, shade colours, top and bottom edges only
    NW = 4640
    out = []
    r = rng(71)
    dark = mix("moss", "dusk", 0.35)
    darker = mix("moss", "dusk", 0.55)
    x = 0
    while x < NW:
        if r.random() < 0.7:
            # a branch hanging in from the top edge
            L = r.uniform(160, 320)
            out.append(path(smooth_open([(x, -10), (x + L * 0.4, 30 + r.uniform(0, 30)), (x + L, 10)]),
                            stroke=mix("bark", "dusk", 0.4), sw=12, cap="round"))
            for k in range(9):
                t = k / 8.0
                lx = x + L * t
                ly = 20 + math.sin(t * math.pi) * 40 + r.uniform(0, 40)
                out.append(leaf_shape(lx, ly, r.uniform(40, 60), r.uniform(18, 24), 90 + r.uniform(-50, 50),
                                      dark if k % 2 else darker, stroke=None, vein=False))
        if r.random() < 0.8:
            # ferns and tall grass rising from the bottom edge
            for k in range(3):
                out.append(fern(x + 100 + k * 40, H + 20, r.uniform(0.9, 1.3), r.uniform(-40, 40),
                                dark if k % 2 else darker))
        x += r.uniform(420, 620)
    write(WF + "west_forest_near", NW, H, out)

    # --- props
    map_post(WF + "map_post_overgrown", True)
    map_post(WF + "map_post_cleared", False)
    lift(WF + "lift_broken", True)
    lift(WF + "otto_entrance", False)
    for i in range(4):
        falling_leaf(WF + "falling_leaf_%d" % i, i)
    for i in range(4):
        leaf_pile(WF + "leaf_pile_%d" % i, i)
    for i in range(3):
        stream_glint(WF + "stream_glint_%d" % i, i)


def _cage(cx, base, tilt=0.0, open_=False, lit=False):
    """The lift cage, 130 wide and 150 high, standing on base."""
    out = []
    x0, x1, y0 = cx - 65, cx + 65, base - 150
    out.append(rect(x0, y0, 130, 150, r=8, fill=mix("bark", "dusk", 0.35), stroke=INK, sw=LINE))
    if lit:
        out.append(rect(x0 + 12, y0 + 22, 106, 116, r=6, fill=P["honey"], op=0.55))
        out.append(circle(cx, y0 + 50, 12, fill=P["cream"], stroke=INK, sw=LINE_FINE))
        out.append(circle(cx, y0 + 50, 22, fill=P["cream"], op=0.35))
    for x in (x0 + 8, x1 - 8):
        out.append(rect(x - 8, y0, 16, 150, r=4, fill=P["fur"], stroke=INK, sw=LINE_FINE))
    out.append(rect(x0 - 6, y0 - 4, 142, 18, r=6, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(rect(x0 - 6, base - 16, 142, 18, r=6, fill=P["fur"], stroke=INK, sw=LINE))
    if open_:
        out.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (x1, y0 + 14, x1 + 34, y0 + 22, x1 + 34, base - 8, x1, base - 16),
                        fill=P["fur_shade"], stroke=INK, sw=LINE_FINE))
        for k in range(3):
            yy = y0 + 40 + k * 36
            out.append(line(x1 + 2, yy, x1 + 32, yy + 6, stroke=INK, sw=LINE_FINE))
    else:
        for x in range(int(x0 + 28), int(x1 - 16), 22):
            out.append(line(x, y0 + 14, x, base - 16, stroke=P["fur_shade"], sw=5))
    body = "".join(out)
    if abs(tilt) > 0.1:
        body = g(body, transform="rotate(%s %s %s)" % (n(tilt), n(cx + 65), n(base)))
    return body


def small_gear(cx, cy, r, teeth, fill, ang=0.0, sw=LINE_FINE):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(ang) + 2 * math.pi * i / (teeth * 4)
        rr = r + (r * 0.22 if (i % 4) in (1, 2) else 0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=fill, stroke=INK, sw=sw) + circle(cx, cy, r * 0.35, fill=P["bark"], stroke=INK, sw=sw)


LIFT_X = 2360
LIFT_TOP = 120


def lift(rel, broken):
    """Otto's lift at the foot of his tree, 220x520: ropes from the top edge
    (hung from the beam in the play layer) down to the cage. Both states
    share the canvas and the pivot, so one swaps for the other."""
    # the ropes start at the beam's bottom (y 120 in the play layer); the cage
    # stands 20 units above the walking line at x 2360
    w = 220
    base = int(round(wf_y(LIFT_X) - 20 - LIFT_TOP))
    h = base + 12
    out = [shadow(110, base + 2, 96, 8, 0.2)]
    if broken:
        # ropes snapped, one end dangling, the other coiled on the ground
        out.append(path(smooth_open([(80, 0), (82, 120), (76, 200), (86, 250)]), stroke=INK, sw=8, cap="round"))
        out.append(path(smooth_open([(80, 0), (82, 120), (76, 200), (86, 250)]), stroke=P["sand"], sw=4, cap="round"))
        out.append(path(smooth_open([(140, 0), (138, 60), (146, 96)]), stroke=INK, sw=8, cap="round"))
        out.append(path(smooth_open([(140, 0), (138, 60), (146, 96)]), stroke=P["sand"], sw=4, cap="round"))
        out.append(_cage(106, base, tilt=-16))
        out.append(ellipse(180, base - 10, 28, 9, stroke=INK, sw=8))
        out.append(ellipse(180, base - 10, 28, 9, stroke=P["sand"], sw=4))
        # the gearbox with its lid open and its gears spilled
        out.append(rect(4, base - 64, 56, 56, r=6, fill=P["fur"], stroke=INK, sw=LINE))
        out.append(path("M4 %sL-2 %sL44 %sL60 %sZ" % (base - 64, base - 96, base - 104, base - 64), fill=P["fur_shade"], stroke=INK, sw=LINE))
        out.append(small_gear(32, base - 36, 12, 8, P["honey"], 10))
        out.append(small_gear(196, base - 40, 10, 7, P["honey"], 0))
        out.append(small_gear(150, base - 8, 8, 6, P["sand"], 20))
        out.append(path("M84 %sL96 %sL90 %sL104 %s" % (base - 170, base - 150, base - 140, base - 124), stroke=P["brick"], sw=LINE, cap="round"))
    else:
        for x in (80, 140):
            out.append(line(x, 0, x, base - 150, stroke=INK, sw=8))
            out.append(line(x, 0, x, base - 150, stroke=P["sand"], sw=4))
        out.append(_cage(110, base, open_=True, lit=True))
        out.append(rect(4, base - 64, 56, 56, r=6, fill=P["fur"], stroke=INK, sw=LINE))
        out.append(small_gear(32, base - 36, 12, 8, P["honey"], 10))
        out.append(circle(178, base - 190, 10, fill=P["honey"], stroke=INK, sw=LINE_FINE))
        out.append(line(178, base - 200, 178, base - 230, stroke=INK, sw=LINE_FINE))
        out.append(circle(178, base - 190, 22, fill=P["honey"], op=0.3))
    write(rel, w, h, out, bottom_meta(w, h, base))


def falling_leaf(rel, i):
    """A falling leaf, 48x48, four tumbling poses (frame 1 and 3 seen edge-on)."""
    w = h = 48
    widths = [18, 8, 16, 5]
    angs = [-30, 10, 40, 80]
    col = [P["honey"], P["honey"], P["brick"], P["leaf"]][0]
    out = [leaf_shape(24, 24, 34, widths[i], angs[i], col if i % 2 == 0 else mix("honey", "fur_shade", 0.3))]
    write(rel, w, h, out)


def leaf_pile(rel, i):
    """A pile of dry leaves on the path, 180x80, pivot at the bottom; frame 0 at
    rest, 1-3 the rustle when stepped on (leaves hop up and settle)."""
    w, h = 180, 80
    base = 72
    r = rng(81)
    out = [ellipse(90, base - 6, 80, 14, fill=mix("honey", "fur_shade", 0.4), stroke=INK, sw=LINE_FINE)]
    hop = [0, 1, 0.6, 0.2][i]
    for k in range(14):
        x = 20 + r.uniform(0, 140)
        y = base - 10 - r.uniform(0, 12)
        lift_ = hop * r.uniform(10, 38) * (1 if k % 2 else 0.6)
        a = r.uniform(0, 180) + hop * r.uniform(-60, 60)
        col = P[r.choice(("honey", "brick", "fur", "fur_shade"))]
        out.append(leaf_shape(x + hop * (x - 90) * 0.2, y - lift_, 26, 13, a, col))
    write(rel, w, h, out, bottom_meta(w, h, base))


def stream_glint(rel, i):
    """Sparkles over the stream, 240x300, three frames looping (fx layer)."""
    w, h = 240, 300
    r = rng(90 + i)
    out = []
    for k in range(7):
        x = r.uniform(30, 210)
        y = r.uniform(20, 280)
        L = r.uniform(8, 20)
        out.append(line(x - L, y, x + L, y, stroke=P["cream"], sw=LINE_FINE + 1, op=0.8))
        if k % 3 == 0:
            out.append(circle(x + L + 6, y - 4, 2.5, fill=P["cream"], op=0.9))
    write(rel, w, h, out)


# ======================================================================
# Otto's house (one screen, 1280x720): a workshop inside the old oak

OH = "scenes/otto_house/"
OH_WALL_BASE = 450
OH_WIN = (940, 220, 86)   # round window centre x, y and radius


def otto_house():
    W = 1280
    wx, wy, wr = OH_WIN
    # --- sky: the green canopy outside the round window
    out = [sky_rect(W, H, "ohsky", "sky", mix("leaf", "cream", 0.5))]
    for (x, y, rr, c) in ((860, 150, 70, "leaf"), (1010, 130, 80, "moss"), (900, 300, 60, "moss"),
                          (1030, 300, 70, "leaf"), (960, 200, 30, "cream")):
        out.append(path(blob(x, y, rr, 5, 0.12, phase=x * 0.03), fill=mix(c, "sky", 0.3), op=0.9 if c != "cream" else 0.5))
    write(OH + "otto_house_sky", W, H, out)

    # --- mid: the curved plank wall with the round window
    out = []
    # wall as vertical planks, leaving the window's square free; the window's
    # round frame covers the corners
    r = rng(101)
    for i in range(0, W, 64):
        col = mix("fur", "fur_shade", r.uniform(0, 0.5))
        if wx - wr - 64 < i < wx + wr:
            out.append(rect(i, 0, 64, wy - wr, fill=col))
            out.append(rect(i, wy + wr, 64, OH_WALL_BASE - wy - wr, fill=col))
            # the strip beside the circle
            for yy in range(int(wy - wr), int(wy + wr), 4):
                dy = abs(yy + 2 - wy)
                half = math.sqrt(max(wr * wr - dy * dy, 0))
                x0, x1 = max(i, 0), i + 64
                if x1 <= wx - half or x0 >= wx + half:
                    out.append(rect(x0, yy, 64, 4.5, fill=col))
                else:
                    if x0 < wx - half:
                        out.append(rect(x0, yy, wx - half - x0 + 1, 4.5, fill=col))
                    if x1 > wx + half:
                        out.append(rect(wx + half - 1, yy, x1 - wx - half + 1, 4.5, fill=col))
        else:
            out.append(rect(i, 0, 64, OH_WALL_BASE, fill=col))
        out.append(line(i, 0, i, OH_WALL_BASE, stroke=P["fur_shade"], sw=LINE_FINE))
    out.append(circle(wx, wy, wr + 8, stroke=P["bark"], sw=20))
    out.append(circle(wx, wy, wr + 8, stroke=SOFT, sw=LINE_FINE))
    out.append(line(wx - wr, wy, wx + wr, wy, stroke=P["bark"], sw=8))
    out.append(line(wx, wy - wr, wx, wy + wr, stroke=P["bark"], sw=8))
    # curved beams (the inside of the trunk)
    for x0, bend in ((20, 60), (W - 20, -60)):
        out.append(path("M%s 0Q%s 220 %s %s" % (x0, x0 + bend, x0, OH_WALL_BASE), stroke=P["bark"], sw=34))
    out.append(path("M0 40Q640 -10 1280 40", stroke=P["bark"], sw=40))
    # shelf with carvings on the left wall
    out.append(rect(120, 250, 280, 14, r=4, fill=P["bark"], stroke=SOFT, sw=LINE_FINE))
    out.append(rect(120, 140, 280, 14, r=4, fill=P["bark"], stroke=SOFT, sw=LINE_FINE))
    out.append(carving_row(140, 250, SOFT))
    out.append(carving_row(150, 140, SOFT, seed=2))
    # a saw and a mallet hanging on pegs
    out.append(circle(520, 140, 5, fill=P["bark"]))
    out.append(path("M500 150L600 150L600 190Q560 200 500 180Z", fill=P["cream"], stroke=SOFT, sw=LINE_FINE))
    for x in range(506, 598, 8):
        out.append(line(x, 182 + (x - 506) * 0.1, x + 4, 190, stroke=SOFT, sw=1.5))
    out.append(rect(478, 146, 26, 40, r=8, fill=P["brick"], stroke=SOFT, sw=LINE_FINE))
    out.append(circle(660, 140, 5, fill=P["bark"]))
    out.append(line(660, 146, 660, 230, stroke=P["fur_shade"], sw=8, cap="round"))
    out.append(rect(636, 140, 48, 30, r=8, fill=P["sand"], stroke=SOFT, sw=LINE_FINE))
    # the stove pipe running up the wall (the stove is in the play layer)
    out.append(rect(1120, 0, 40, 330, fill=P["dusk"]))
    out.append(rect(1114, 90, 52, 14, r=4, fill=P["bark"]))
    write(OH + "otto_house_mid", W, H, out)

    # --- play: floor, workbench, stove, shavings
    out = [floor_boards(W, OH_WALL_BASE, H, P["fur_shade"], P["bark"], P["fur"], seed=111)]
    out.append(rect(0, OH_WALL_BASE - 12, W, 14, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    out.append(ellipse(640, 610, 280, 64, fill=P["leaf"], stroke=INK, sw=LINE))
    out.append(ellipse(640, 610, 230, 48, stroke=P["cream"], sw=5, op=0.7))
    out.append(ellipse(640, 610, 150, 30, fill=P["honey"], op=0.55))
    # workbench
    out.append(shadow(470, 470, 170, 14))
    out.append(rect(300, 360, 340, 26, r=6, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(line(312, 366, 420, 366, stroke=P["sand"], sw=LINE_FINE))
    for x in (320, 600):
        out.append(rect(x, 384, 22, 86, r=4, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(326, 420, 286, 14, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    out.append(rect(350, 396, 54, 24, r=4, fill=P["sand"], stroke=INK, sw=LINE_FINE))   # a tool box
    for k in range(5):
        out.append(line(356 + k * 10, 396, 356 + k * 10, 388 - (k % 2) * 8, stroke=P["brick"] if k % 2 else P["honey"], sw=4))
    out.append(carving_row(430, 360, INK, seed=5, big=True))
    # shavings curls on the floor
    for (x, y) in ((360, 490), (420, 505), (560, 486), (250, 520)):
        out.append(path("M%s %sq10 -12 18 0q-6 8 -12 2" % (x, y), stroke=P["sand"], sw=4, cap="round"))
    # the stove (its fire sprite sits in the window at x 1140, y 392)
    out.append(shadow(1140, 476, 100, 12))
    out.append(rect(1060, 320, 160, 150, r=20, fill=P["dusk"], stroke=INK, sw=LINE))
    out.append(rect(1050, 314, 180, 18, r=7, fill=P["bark"], stroke=INK, sw=LINE))
    out.append(rect(1100, 360, 80, 64, r=12, fill=mix("dusk", "ink", 0.5), stroke=INK, sw=LINE))
    out.append(rect(1114, 330, 52, 0.1, fill=INK))
    out.append(rect(1120, 150, 40, 166, fill=P["dusk"], stroke=INK, sw=LINE))
    for x in (1076, 1204):
        out.append(rect(x - 8, 466, 16, 14, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    out.append(line(1070, 336, 1070, 450, stroke=mix("dusk", "sky", 0.3), sw=LINE_FINE + 1))
    # a tea kettle on the stove and two cups
    out.append(_kettle_body(1110, 314))
    # a log stool
    out.append(shadow(820, 520, 50, 8))
    out.append(rect(780, 450, 80, 66, r=10, fill=P["fur"], stroke=INK, sw=LINE))
    out.append(ellipse(820, 452, 40, 12, fill=P["sand"], stroke=INK, sw=LINE))
    out.append(ellipse(820, 452, 22, 6, stroke=P["fur_shade"], sw=LINE_FINE))
    write(OH + "otto_house_play", W, H, out)

    # --- near: shavings garland and hanging tools at the top, a basket of logs bottom-right
    out = []
    out.append(path("M-10 20Q320 110 640 40Q960 110 1290 20", stroke=mix("sand", "fur_shade", 0.4), sw=5))
    r = rng(121)
    for k in range(24):
        t = k / 23.0
        x = -10 + 1300 * t
        y = 20 + 70 * math.sin(t * 2 * math.pi) ** 2 + 10
        out.append(leaf_shape(x, y + 14, 28, 12, 90 + r.uniform(-30, 30), mix("fur", "bark", 0.3), stroke=None, vein=False))
    out.append(path("M1150 730Q1220 640 1290 660L1290 730Z", fill=mix("bark", "dusk", 0.4)))
    for (x, y) in ((1190, 680), (1240, 668), (1215, 640)):
        out.append(circle(x, y, 22, fill=mix("fur_shade", "dusk", 0.4)))
        out.append(circle(x, y, 10, fill=mix("sand", "dusk", 0.4)))
    out.append(path("M-10 730L-10 640Q60 630 110 730Z", fill=mix("moss", "dusk", 0.4)))
    write(OH + "otto_house_near", W, H, out)

    # --- props
    door_sprite(OH + "door_closed", False, wood="sand", trim="fur_shade")
    door_sprite(OH + "door_open", True, wood="sand", trim="fur_shade")
    for i in range(3):
        stove_fire(OH + "stove_fire_%d" % i, i)
    window_light(OH + "window_light", 420, 420, [(60, 0), (190, 0), (380, 400), (150, 400)], op=0.18)


def carving_row(x, shelf_y, stroke, seed=1, big=False):
    """Otto's wooden carvings standing on a shelf: a fennec, a bird, a fish, a bear, a teapot."""
    s = 1.3 if big else 1.0
    sw = LINE_FINE if stroke == SOFT else LINE
    out = []
    y = shelf_y
    order = ["fennec", "bird", "teapot", "fish", "bear"]
    r = rng(seed)
    r.shuffle(order)
    cx = x
    for kind in order:
        wood = P["sand"] if kind in ("fennec", "fish") else P["fur"]
        if kind == "fennec":
            out.append(ellipse(cx, y - 14 * s, 12 * s, 14 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(circle(cx, y - 34 * s, 11 * s, fill=wood, stroke=stroke, sw=sw))
            for d in (-1, 1):
                out.append(polygon([(cx + d * 4 * s, y - 42 * s), (cx + d * 14 * s, y - 62 * s), (cx + d * 12 * s, y - 38 * s)],
                                   fill=wood, stroke=stroke, sw=sw))
        elif kind == "bird":
            out.append(ellipse(cx, y - 16 * s, 16 * s, 13 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(circle(cx + 10 * s, y - 30 * s, 8 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(polygon([(cx + 17 * s, y - 32 * s), (cx + 25 * s, y - 29 * s), (cx + 17 * s, y - 27 * s)], fill=P["honey"]))
        elif kind == "teapot":
            out.append(ellipse(cx, y - 16 * s, 18 * s, 15 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(path("M%s %sq12 -4 14 -18" % (n(cx + 16 * s), n(y - 16 * s)), stroke=stroke, sw=5 * s, cap="round"))
            out.append(circle(cx, y - 33 * s, 4 * s, fill=wood, stroke=stroke, sw=sw))
        elif kind == "fish":
            out.append(ellipse(cx, y - 22 * s, 18 * s, 9 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(polygon([(cx - 16 * s, y - 22 * s), (cx - 28 * s, y - 32 * s), (cx - 28 * s, y - 12 * s)], fill=wood, stroke=stroke, sw=sw))
            out.append(rect(cx - 3 * s, y - 13 * s, 6 * s, 13 * s, fill=P["bark"]))
        elif kind == "bear":
            out.append(ellipse(cx, y - 16 * s, 14 * s, 16 * s, fill=wood, stroke=stroke, sw=sw))
            out.append(circle(cx, y - 38 * s, 12 * s, fill=wood, stroke=stroke, sw=sw))
            for d in (-1, 1):
                out.append(circle(cx + d * 9 * s, y - 48 * s, 5 * s, fill=wood, stroke=stroke, sw=sw))
        cx += 50 * s + r.uniform(-4, 6)
    return "".join(out)


def stove_fire(rel, i):
    """The fire behind the stove's window, 80x64, three flickering frames."""
    w, h = 80, 64
    r = rng(130 + i)
    out = [rect(0, 0, 80, 64, r=12, fill=P["brick"])]
    for k, (x, hh) in enumerate(((20, 36), (40, 50), (60, 34))):
        hh += r.uniform(-8, 8)
        sway = r.uniform(-6, 6)
        out.append(path(smooth_closed([(x - 12, 60), (x - 10, 60 - hh * 0.5), (x + sway, 60 - hh), (x + 10, 60 - hh * 0.5),
                                       (x + 12, 60)]), fill=P["honey"]))
        out.append(path(smooth_closed([(x - 5, 60), (x - 4, 60 - hh * 0.3), (x + sway * 0.5, 60 - hh * 0.55), (x + 4, 60 - hh * 0.3),
                                       (x + 5, 60)]), fill=P["cream"]))
    out.append(rect(6, 50, 68, 10, r=4, fill=P["bark"]))
    write(rel, w, h, out)


def build():
    fennow_house()
    west_forest()
    otto_house()
