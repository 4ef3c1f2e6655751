"""The tea book: cover, contents, entry pages and a picture of every tea in
colour (collected) and in line art (not yet collected)."""

import math

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon,
                    smooth_closed, smooth_open, blob, write, n, g)
from ui import glyph

INK = P["ink"]
BW, BH = 1000, 660      # open spread
PW = 500                # one page / the cover

TEAS = ["basics_a", "honey", "ginger", "lemon_verbena", "lemon_balm", "rooibos", "chamomile",
        "mint", "rosehip", "jasmine", "hibiscus", "cookies", "dream_tea"]


class Pen:
    """Colour mode fills with the palette and outlines in ink; line mode
    draws the same shapes as soft ink lines on the page."""

    def __init__(self, color):
        self.color = color

    def f(self, key, sw=LINE):
        if self.color:
            return {"fill": P[key], "stroke": INK, "sw": sw}
        return {"fill": P["cream"], "stroke": P["ink_soft"], "sw": LINE_FINE}

    def flat(self, key):
        """Detail without outline; in line mode it becomes a thin line shape."""
        if self.color:
            return {"fill": P[key]}
        return {"fill": "none", "stroke": P["ink_soft"], "sw": 1.5}

    def ln(self, key="ink", sw=LINE_FINE):
        return {"stroke": P[key] if self.color else P["ink_soft"], "sw": sw if self.color else 1.5, "cap": "round"}


def leaf(cx, cy, length, width, ang, pen, key="leaf", vein=True, serrate=0):
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    pts = [(cx, cy)]
    steps = 10
    for i in range(1, steps):
        t = i / float(steps)
        w = width * math.sin(math.pi * t) * (1.0 + (0.12 if serrate and i % 2 else 0))
        pts.append((cx + ux * length * t + vx * w, cy + uy * length * t + vy * w))
    pts.append((cx + ux * length, cy + uy * length))
    for i in range(steps - 1, 0, -1):
        t = i / float(steps)
        w = width * math.sin(math.pi * t) * (1.0 + (0.12 if serrate and i % 2 else 0))
        pts.append((cx + ux * length * t - vx * w, cy + uy * length * t - vy * w))
    out = [path(smooth_closed(pts), **pen.f(key))]
    if vein:
        out.append(line(cx + ux * length * 0.12, cy + uy * length * 0.12, cx + ux * length * 0.8,
                        cy + uy * length * 0.8, **pen.ln("moss" if key == "leaf" else "ink_soft")))
    return "".join(out)


def cup(x, y, tea_key, pen, s=1.0):
    """The little tea cup every picture shares, filled with that tea's colour."""
    k = lambda a, b: (x + a * s, y + b * s)
    out = [ellipse(*k(0, 30), 52 * s, 12 * s, **pen.f("cream")),
           path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
               n(k(-40, -10)[0]), n(k(-40, -10)[1]), n(k(40, -10)[0]), n(k(40, -10)[1]),
               n(k(40, 28)[0]), n(k(40, 28)[1]), n(k(0, 28)[0]), n(k(0, 28)[1]),
               n(k(-40, 28)[0]), n(k(-40, 28)[1]), n(k(-40, -10)[0]), n(k(-40, -10)[1])), **pen.f("cream")),
           path("M%s %sQ%s %s %s %s" % (n(k(40, -2)[0]), n(k(40, -2)[1]), n(k(62, 4)[0]), n(k(62, 4)[1]),
                                       n(k(38, 18)[0]), n(k(38, 18)[1])), fill="none",
                stroke=INK if pen.color else P["ink_soft"], sw=LINE if pen.color else LINE_FINE, cap="round"),
           ellipse(*k(0, -10), 40 * s, 8 * s, **pen.f(tea_key)),
           ]
    if pen.color:
        out.append(path("M%s %sQ%s %s %s %s" % (n(k(-28, -11)[0]), n(k(-28, -11)[1]), n(k(-14, -15)[0]),
                                               n(k(-14, -15)[1]), n(k(4, -14)[0]), n(k(4, -14)[1])),
                        stroke=P["cream"], sw=2.5, cap="round", op=0.7))
    for dx in (-14, 6):
        out.append(path(smooth_open([k(dx, -22), k(dx - 6, -34), k(dx + 2, -46), k(dx - 4, -58)]),
                        **pen.ln("ink_soft", 2.5)))
    return "".join(out)


def picture(tea, pen):
    o = []
    # a soft ground blob for the picture to sit on
    o.append(ellipse(160, 236, 140, 22, **({"fill": P["sand"], "fop": 0.55} if pen.color else
                                           {"fill": "none", "stroke": P["ink_soft"], "sw": 1.5})))
    if tea == "basics_a":
        # a round teapot and two tea leaves
        o.append(ellipse(120, 170, 70, 56, **pen.f("lagoon")))
        o.append(path("M52 160Q20 150 26 118", fill="none", **pen.ln("ink", LINE)))
        o.append(path("M186 150Q228 130 224 100L214 104Q210 128 180 136Z", **pen.f("lagoon")))
        o.append(ellipse(120, 116, 34, 10, **pen.f("fur_shade")))
        o.append(circle(120, 102, 8, **pen.f("honey")))
        o.append(path("M70 180Q120 200 170 180", **pen.ln("cream" if pen.color else "ink_soft", 4)))
        o.append(leaf(30, 236, 56, 14, -60, pen))
        o.append(leaf(44, 240, 50, 12, -25, pen, key="moss"))
        tea_key = "leaf"
    elif tea == "honey":
        o.append(path("M62 230L62 130Q62 110 82 110L158 110Q178 110 178 130L178 230Z", **pen.f("honey")))
        o.append(rect(70, 86, 100, 28, r=8, **pen.f("bark")))
        o.append(path("M66 150Q92 162 120 148Q148 134 174 150", **pen.ln("cream" if pen.color else "ink_soft", 3)))
        # dipper
        o.append(line(150, 60, 112, 126, stroke=INK if pen.color else P["ink_soft"],
                      sw=8 if pen.color else LINE_FINE, cap="round"))
        if pen.color:
            o.append(line(150, 60, 112, 126, stroke=P["fur"], sw=4, cap="round"))
        for k in range(3):
            o.append(ellipse(110 - 0 * k, 128 + k * 9, 13 - k, 5, **pen.f("fur")))
        o.append(path("M104 160Q100 176 106 186Q112 176 108 160Z", **pen.f("honey")))
        tea_key = "honey"
    elif tea == "ginger":
        knobs = [(110, 160, 40, 26, -10), (70, 140, 24, 18, -40), (150, 135, 26, 18, 30),
                 (175, 175, 28, 18, 10), (90, 190, 26, 16, 20)]
        for x, y, rx, ry, r in knobs:
            o.append(ellipse(x, y, rx, ry, rot=r, **pen.f("sand")))
        for x, y in ((100, 150), (140, 170), (80, 185)):
            o.append(path("M%s %sq6 -4 12 0" % (x, y), **pen.ln("fur_shade")))
        o.append(circle(212, 110, 26, **pen.f("honey")))
        o.append(circle(212, 110, 16, **pen.flat("cream")))
        tea_key = "honey"
    elif tea == "lemon_verbena":
        o.append(path(smooth_open([(150, 236), (140, 170), (150, 100), (170, 46)]), **pen.ln("moss", 4)))
        for i, (t, side) in enumerate(((0.2, 1), (0.3, -1), (0.45, 1), (0.55, -1), (0.7, 1), (0.8, -1))):
            y = 236 - t * 190
            x = 150 - 6 * math.sin(t * 3)
            o.append(leaf(x, y, 78 - 30 * t, 9, -90 + side * 55, pen, key="leaf" if i % 2 else "moss"))
        tea_key = "sand"
    elif tea == "lemon_balm":
        for i, (x, y, a) in enumerate(((110, 200, -120), (120, 196, -60), (100, 160, -150), (140, 150, -30),
                                       (120, 130, -95))):
            o.append(leaf(x, y, 60, 19, a, pen, key="leaf" if i % 2 else "moss", serrate=1))
        o.append(circle(220, 150, 34, **pen.f("honey")))
        o.append(circle(220, 150, 26, **pen.f("cream", LINE_FINE)))
        for k in range(6):
            a = math.radians(k * 60)
            o.append(line(220, 150, 220 + 24 * math.cos(a), 150 + 24 * math.sin(a), **pen.ln("honey", 2)))
        tea_key = "sand"
    elif tea == "rooibos":
        o.append(path(smooth_open([(120, 236), (118, 180), (126, 120), (120, 70)]), **pen.ln("bark", 5)))
        for i in range(14):
            t = i / 13.0
            y = 220 - t * 150
            side = 1 if i % 2 else -1
            x = 120 + side * 4
            a = math.radians(-90 + side * (50 - 20 * t))
            o.append(line(x, y, x + 42 * math.cos(a), y + 42 * math.sin(a), **pen.ln("brick" if i % 3 else "moss", 4)))
        tea_key = "brick"
    elif tea == "chamomile":
        for x, y, r in ((100, 130, 30), (170, 100, 24), (150, 180, 22)):
            o.append(line(x, y + r, x + 8, 236, **pen.ln("moss", 3)))
            for k in range(12):
                a = math.radians(k * 30)
                o.append(ellipse(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.55, r * 0.22,
                                 rot=k * 30, **pen.f("cream", LINE_FINE)))
            o.append(circle(x, y, r * 0.42, **pen.f("honey", LINE_FINE)))
        tea_key = "honey"
    elif tea == "mint":
        o.append(path(smooth_open([(130, 236), (132, 160), (130, 80)]), **pen.ln("moss", 4)))
        for i, (y, side, ln_) in enumerate(((200, -1, 70), (196, 1, 72), (150, -1, 62), (146, 1, 60),
                                            (104, -1, 48), (100, 1, 46))):
            o.append(leaf(131, y, ln_, 22, -90 + side * 62, pen, key="leaf" if i % 2 else "moss", serrate=1))
        o.append(leaf(130, 84, 40, 14, -90, pen))
        tea_key = "leaf"
    elif tea == "rosehip":
        o.append(path(smooth_open([(60, 60), (110, 110), (150, 130), (230, 120)]), **pen.ln("bark", 4)))
        for x, y in ((100, 160), (150, 178), (200, 160)):
            o.append(line(x, y - 30, x - 4, y - 58 + (x % 30), **pen.ln("bark", 3)))
            o.append(ellipse(x, y, 24, 32, **pen.f("brick")))
            o.append(polygon([(x - 8, y - 30), (x, y - 44), (x + 8, y - 30), (x, y - 34)], **pen.f("moss", LINE_FINE)))
            if pen.color:
                o.append(path("M%s %sQ%s %s %s %s" % (x - 12, y - 8, x - 12, y - 20, x - 4, y - 24),
                              stroke=P["blush"], sw=3, cap="round"))
        o.append(leaf(70, 70, 44, 14, 20, pen, serrate=1))
        tea_key = "brick"
    elif tea == "jasmine":
        for x, y, r in ((96, 120, 28), (170, 96, 24), (150, 176, 26), (220, 150, 20)):
            pts = []
            for k in range(10):
                a = math.radians(-90 + k * 36)
                rr = r if k % 2 == 0 else r * 0.42
                pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            o.append(path(smooth_closed(pts), **pen.f("cream", LINE_FINE + 0.5)))
            o.append(circle(x, y, r * 0.16, **pen.f("honey", 1.5)))
        o.append(leaf(60, 200, 60, 16, -30, pen))
        o.append(leaf(200, 226, 56, 14, -150, pen, key="moss"))
        tea_key = "sand"
    elif tea == "hibiscus":
        cx, cy = 140, 140
        for k in range(5):
            a = math.radians(-90 + k * 72)
            px, py = cx + 38 * math.cos(a), cy + 38 * math.sin(a)
            o.append(path(blob(px, py, 36, 3, 0.1, phase=a), **pen.f("brick")))
        o.append(circle(cx, cy, 16, **pen.f("plum")))
        o.append(path(smooth_open([(cx, cy), (cx + 30, cy - 40), (cx + 40, cy - 70)]), **pen.ln("honey", 4)))
        for dx, dy in ((40, -70), (48, -62), (34, -76)):
            o.append(circle(cx + dx, cy + dy, 4, **pen.f("honey", 1.5)))
        tea_key = "brick"
    elif tea == "cookies":
        o.append(ellipse(130, 200, 110, 26, **pen.f("cream")))
        for x, y in ((90, 170), (150, 160), (120, 130)):
            o.append(circle(x, y, 34, **pen.f("fur")))
            o.append(circle(x, y, 26, **pen.flat("sand")))
            for dx, dy in ((-10, -6), (8, -10), (4, 8), (-6, 12)):
                o.append(circle(x + dx, y + dy, 3.5, **pen.flat("bark")))
        tea_key = "fur"
    else:  # dream_tea
        o.append(path("M150 40A90 90 0 1 0 240 160A70 70 0 1 1 150 40Z", **pen.f("plum")))
        for x, y, r in ((70, 70, 10), (240, 60, 8), (44, 150, 6), (210, 210, 7), (110, 28, 5)):
            pts = []
            for k in range(8):
                a = math.radians(-90 + k * 45)
                rr = r if k % 2 == 0 else r * 0.4
                pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            o.append(path("M" + "L".join("%s %s" % (n(a), n(b)) for a, b in pts) + "Z", **pen.f("honey", 1.5)))
        tea_key = "plum"
    o.append(cup(246, 200, tea_key, pen, s=0.72))
    return o


def page_bg(x, y, w, h, left):
    """One page of the open book; the gutter side gets a soft fold shade."""
    out = [rect(x, y, w, h, r=10, fill=P["cream"], stroke=P["sand"], sw=LINE_FINE)]
    gx = x + w if left else x
    out.append(rect(gx - 24 if left else gx, y + 4, 24, h - 8, fill=P["sand"], fop=0.5))
    out.append(line(gx, y + 6, gx, y + h - 6, stroke=P["fur_shade"], sw=LINE_FINE))
    return out


def spread(inner):
    out = [rect(6, 14, BW - 8, BH - 14, r=24, fill=INK, fop=0.2),
           rect(2, 4, BW - 8, BH - 12, r=24, fill=P["bark"], stroke=INK, sw=LINE)]
    out += page_bg(22, 22, 478, BH - 46, True) + page_bg(500, 22, 472, BH - 46, False)
    return out + inner


def cover_face(x, w, h):
    out = [rect(x + 2, 4, w - 6, h - 10, r=22, fill=P["bark"], stroke=INK, sw=LINE),
           rect(x + 26, 28, w - 54, h - 58, r=14, stroke=P["honey"], sw=LINE_FINE + 1)]
    if w > 120:
        cx = x + w / 2
        out.append(circle(cx, 250, 96 * min(1, w / 500.0), fill=P["fur_shade"], stroke=P["honey"], sw=LINE))
        out.append(g(glyph("book", 0, 0, 3.2 * min(1, w / 500.0), col=P["honey"], fill=P["cream"]),
                     "translate(%s 250)" % n(cx)))
        out.append(rect(cx - 140 * w / 500.0, 430, 280 * w / 500.0, 64, r=12, fill=P["paper"],
                        stroke=P["honey"], sw=LINE_FINE))
        for cxx in (x + 44, x + w - 50):
            for cyy in (46, h - 52):
                out.append(circle(cxx, cyy, 7, fill=P["honey"], stroke=INK, sw=LINE_FINE))
    return out


def build():
    write("teabook/cover", PW, BH, cover_face(0, PW, BH))
    # the cover swinging open: pose frames (width narrows, spine widens)
    for i, w in enumerate((500, 330, 150, 40)):
        parts = []
        if i > 0:
            parts += page_bg(20, 22, PW - 40, BH - 46, False)
        parts += cover_face(0, w, BH)
        if i == 3:
            parts = page_bg(20, 22, PW - 40, BH - 46, False) + [rect(0, 4, 30, BH - 10, r=10, fill=P["bark"], stroke=INK, sw=LINE)]
        write("teabook/cover_open_%d" % i, PW, BH, parts)

    rows = []
    for i in range(13):
        y = 150 + 34 * i
        rows.append(circle(70, y - 6, 5, fill=P["leaf"] if i < 12 else P["plum"]))
        for k in range(24):
            rows.append(circle(300 + k * 6, y, 1.2, fill=P["ink_soft"]))
    title = [rect(120, 60, 260, 52, r=10, fill=P["honey"], fop=0.55), line(140, 124, 360, 124, stroke=P["honey"], sw=LINE_FINE)]
    right_art = [g("".join(picture("basics_a", Pen(False))), "translate(590 170)"),
                 rect(570, 500, 360, 80, r=12, stroke=P["sand"], sw=LINE_FINE)]
    write("teabook/contents", BW, BH, spread(title + rows + right_art))
    trimmed = [rect(4, 14, 500, BH - 14, r=24, fill=INK, fop=0.2),
               rect(2, 4, 502, BH - 12, r=24, fill=P["bark"], stroke=INK, sw=LINE)] + page_bg(22, 22, 478, BH - 46, True) + title + rows
    write("teabook/contents_trimmed", BW, BH, trimmed)
    write("teabook/page_spread", BW, BH, spread([]))
    write("teabook/page_left", PW, BH, [rect(2, 4, PW - 2, BH - 12, r=24, fill=P["bark"], stroke=INK, sw=LINE)] +
          page_bg(22, 22, 478, BH - 46, True))
    write("teabook/page_right", PW, BH, [rect(0, 4, PW - 4, BH - 12, r=24, fill=P["bark"], stroke=INK, sw=LINE)] +
          page_bg(0, 22, 476, BH - 46, False))

    for tea in TEAS:
        for mode in ("color", "line"):
            pen = Pen(mode == "color")
            pic = picture(tea, pen)
            write("teabook/tea_%s_%s" % (tea, mode), 320, 280, pic)
            frame_ = rect(84, 54, 332, 292, r=16, fill=P["paper"] if pen.color else "none",
                          stroke=P["sand"], sw=LINE_FINE)
            rule = line(80, 416, 440, 416, stroke=P["honey"] if pen.color else P["sand"], sw=LINE_FINE)
            write("teabook/page_%s_%s" % (tea, mode), BW, BH,
                  spread([frame_, g("".join(pic), "translate(90 60)"), rule]))

    for name, kind in (("arrow_left", "arrow_left"), ("arrow_right", "arrow_right"), ("close", "close")):
        write("teabook/" + name, 64, 64,
              [circle(32, 35, 27, fill=P["fur_shade"], stroke=INK, sw=LINE),
               circle(32, 31, 27, fill=P["honey"], stroke=INK, sw=LINE),
               glyph(kind, 32, 31, 0.9, fill=P["cream"])])


if __name__ == "__main__":
    build()
