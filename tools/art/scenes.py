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
                     steam_wisp)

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
        kettle_steam(FH + "kettle_steam_%d" % i, i)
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
    # a teacup always stays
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


def kettle_steam(rel, i):
    """Steam from the spout, 60x100, 4 frames looping; pivot at the spout (bottom centre)."""
    w, h = 60, 100
    out = []
    ph = i * math.pi / 2
    for k in range(3):
        t = ((i + k * 1.33) % 4) / 4.0
        y = 92 - t * 70
        op = 0.9 * (1 - t) + 0.1
        out.append(circle(30 + math.sin(ph + k * 2) * 8 * t, y, 7 + 9 * t, fill=P["cream"], op=op))
    out.append(steam_wisp(28, 96, 40 + 6 * (i % 2), ph, sw=6, op=0.8))
    write(rel, w, h, out, {"pivot": [0.5, 0.0], "ppu": 1})


def build():
    fennow_house()
