"""The townsfolk of market day, drawn from one posable chibi puppet: Kerim the
bear at his coffee cart, Wren the little bird at her fruit stall, Adele the
old rabbit, Lyndon the shy otter, the postmaster badger and a cat passing
by, plus the three customer looks of the coffee cart. Each stands three-
quarters toward the viewer facing right (the engine flips them), feet on
y 285 of a 240x300 canvas, pivot [0.5, 0.05] like the hero's frames."""

from svgkit import (P, LINE, LINE_FINE, capsule, circle, ellipse, path, line, rect, polygon,
                    smooth_closed, write, n, g)
from scenery import mix

W, H = 240, 300
CX = 116
GROUND = 285
META = {"pivot": [0.5, 0.05], "ppu": 1}
INK = P["ink"]

# Who is who: fur, belly, ears, clothes, accent and what each wears or holds.
FOLK = {
    "kerim": dict(fur="fur_shade", belly="sand", ears="round", coat="bark", accent="cream", hat="cap_brick",
                  apron="cream", size=1.08, extra="cheer"),
    "wren": dict(fur=mix("fur_shade", "bark", 0.3), belly="cream", ears="none", beak=True, coat="leaf", accent="honey",
                 apron="leaf", size=0.86, extra="count", tail="bird"),
    "adele": dict(fur="cream", belly="paper", ears="long", coat="plum", accent="blush", shawl="plum", glasses=True,
                  size=0.98, extra=None),
    "lyndon": dict(fur="bark", belly="sand", ears="small", coat="lagoon", accent="sky", hat="cap_lagoon", size=0.9,
                   extra=None, tail="otter"),
    "postmaster": dict(fur=mix("ink_soft", "cream", 0.3), belly="cream", ears="small", stripe=True, coat="lagoon",
                       accent="honey", hat="post", moustache=True, size=1.1, extra="stamp"),
    "passerby": dict(fur="honey", belly="cream", ears="pointy", coat="brick", accent="sand", basket=True, size=0.95,
                     extra=None, tail="cat"),
}
CUSTOMERS = {
    "customer_a": dict(fur="sand", belly="cream", ears="floppy", coat="sky", accent="honey", size=0.9),
    "customer_b": dict(fur=mix("fur", "blush", 0.3), belly="cream", ears="pointy", coat="moss", accent="brick", size=0.92),
    "customer_c": dict(fur=mix("ink_soft", "sand", 0.4), belly="paper", ears="round", coat="honey", accent="bark", size=0.95),
}


def col(c):
    return P.get(c, c)


def pose(**kw):
    p = {"bob": 0.0, "sy": 1.0, "tilt": 0.0, "eyes": "open", "mouth": "smile",
         "hands": [(-30, 30), (30, 30)], "feet": [(0, 0), (0, 0)], "sit": False, "cup": False, "side": False,
         "step": 0}
    p.update(kw)
    return p


def _eye(x, y, kind, s):
    if kind == "closed":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5 * s), n(y), n(x), n(y + 4 * s), n(x + 5 * s), n(y)),
                    stroke=INK, sw=LINE_FINE + 0.5, cap="round")
    if kind == "happy":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5 * s), n(y + 2), n(x), n(y - 4 * s), n(x + 5 * s), n(y + 2)),
                    stroke=INK, sw=LINE_FINE + 0.5, cap="round")
    return ellipse(x, y, 4.4 * s, 5.4 * s, fill=INK) + circle(x + 1.4, y - 1.8, 1.5 * s, fill=P["cream"])


def _mouth(x, y, kind, s):
    if kind == "open":
        return ellipse(x, y + 3, 7 * s, 6 * s, fill=INK) + ellipse(x, y + 6, 4 * s, 2.4 * s, fill=P["brick"])
    if kind == "o":
        return ellipse(x, y + 3, 4 * s, 5 * s, fill=INK)
    if kind == "wide":
        return (path("M%s %sQ%s %s %s %sZ" % (n(x - 11 * s), n(y), n(x), n(y + 16 * s), n(x + 11 * s), n(y)), fill=INK) +
                ellipse(x, y + 8 * s, 5 * s, 3 * s, fill=P["brick"]))
    return path("M%s %sQ%s %s %s %s" % (n(x - 9 * s), n(y), n(x), n(y + 6 * s), n(x + 9 * s), n(y)),
                stroke=INK, sw=LINE_FINE, cap="round")


def _ears(f, hx, hy, s):
    fur = col(f["fur"])
    kind = f["ears"]
    out = []
    if kind == "round" or kind == "small":
        r = 15 if kind == "round" else 10
        for ex in (hx - 34 * s, hx + 30 * s):
            out.append(circle(ex, hy - 36 * s, r * s, fill=fur, stroke=INK, sw=LINE))
            out.append(circle(ex, hy - 36 * s, r * 0.5 * s, fill=P["blush"]))
    elif kind == "long":
        for ex, ang in ((hx - 16 * s, -12), (hx + 16 * s, 10)):
            ear = ellipse(ex, hy - 66 * s, 13 * s, 38 * s, fill=fur, stroke=INK, sw=LINE)
            ear += ellipse(ex, hy - 62 * s, 6 * s, 28 * s, fill=P["blush"])
            out.append(g(ear, transform="rotate(%s %s %s)" % (ang, n(ex), n(hy - 34 * s))))
    elif kind == "pointy":
        for ex, d in ((hx - 26 * s, -1), (hx + 24 * s, 1)):
            out.append(polygon([(ex - 16 * s, hy - 30 * s), (ex + d * 6 * s, hy - 70 * s), (ex + 16 * s, hy - 32 * s)],
                               fill=fur, stroke=INK, sw=LINE))
            out.append(polygon([(ex - 8 * s, hy - 34 * s), (ex + d * 4 * s, hy - 58 * s), (ex + 8 * s, hy - 35 * s)],
                               fill=P["blush"]))
    elif kind == "floppy":
        for ex, d in ((hx - 40 * s, -1), (hx + 38 * s, 1)):
            out.append(ellipse(ex, hy - 6 * s, 12 * s, 30 * s, rot=d * 18, fill=mix(f["fur"], "bark", 0.35), stroke=INK, sw=LINE))
    return out


def _hat(f, hx, hy, s):
    kind = f.get("hat")
    if not kind:
        return ""
    if kind.startswith("cap"):
        c = col(kind.split("_")[1])
        return (path(smooth_closed([(hx - 40 * s, hy - 28 * s), (hx - 30 * s, hy - 52 * s), (hx + 4 * s, hy - 60 * s),
                                    (hx + 36 * s, hy - 50 * s), (hx + 44 * s, hy - 30 * s), (hx, hy - 36 * s)]),
                     fill=c, stroke=INK, sw=LINE) +
                path(smooth_closed([(hx + 18 * s, hy - 36 * s), (hx + 48 * s, hy - 36 * s), (hx + 64 * s, hy - 28 * s),
                                    (hx + 40 * s, hy - 24 * s)]), fill=mix(c, "ink", 0.25), stroke=INK, sw=LINE))
    # the postmaster's peaked cap with a honey badge
    return (rect(hx - 38 * s, hy - 72 * s, 76 * s, 34 * s, r=8 * s, fill=P["lagoon"], stroke=INK, sw=LINE) +
            path(smooth_closed([(hx - 10 * s, hy - 40 * s), (hx + 44 * s, hy - 42 * s), (hx + 62 * s, hy - 32 * s),
                                (hx + 20 * s, hy - 30 * s)]), fill=P["dusk"], stroke=INK, sw=LINE) +
            circle(hx + 2 * s, hy - 56 * s, 7 * s, fill=P["honey"], stroke=INK, sw=LINE_FINE))


def _cup(x, y, s=1.0):
    return (rect(x - 11 * s, y - 14 * s, 22 * s, 20 * s, r=4 * s, fill=P["cream"], stroke=INK, sw=LINE_FINE) +
            path("M%s %sq%s %s 0 %s" % (n(x + 11 * s), n(y - 10 * s), n(9 * s), n(2 * s), n(11 * s)), stroke=INK, sw=LINE_FINE) +
            rect(x - 8 * s, y - 12 * s, 16 * s, 4 * s, r=2, fill=P["bark"]))


def draw(f, p):
    s = f.get("size", 1.0)
    fur, belly, coat = col(f["fur"]), col(f["belly"]), col(f["coat"])
    bob = p["bob"]
    out = [ellipse(CX, GROUND + 1, 48 * s, 8, fill=INK, fop=0.2)]
    ground = GROUND - (34 * s if p["sit"] else 0)
    if p["sit"]:  # a little stool under a seated customer
        out.append(rect(CX - 34 * s, ground, 68 * s, 12, r=5, fill=P["fur"], stroke=INK, sw=LINE))
        out.append(line(CX - 24 * s, ground + 10, CX - 26 * s, GROUND, stroke=INK, sw=5))
        out.append(line(CX + 24 * s, ground + 10, CX + 26 * s, GROUND, stroke=INK, sw=5))
    # tail behind
    tail = f.get("tail")
    if tail == "bird":
        out.append(polygon([(CX - 30 * s, ground - 60 * s), (CX - 70 * s, ground - 120 * s), (CX - 52 * s, ground - 124 * s),
                            (CX - 20 * s, ground - 76 * s)], fill=fur, stroke=INK, sw=LINE))
    elif tail == "otter":
        out.append(ellipse(CX - 50 * s, ground - 18 * s, 36 * s, 10 * s, rot=-20, fill=fur, stroke=INK, sw=LINE))
    elif tail == "cat":
        out.append(path("M%s %sQ%s %s %s %s" % (n(CX - 30 * s), n(ground - 40 * s), n(CX - 80 * s), n(ground - 60 * s),
                                              n(CX - 66 * s), n(ground - 110 * s)), stroke=INK, sw=16 * s, cap="round"))
        out.append(path("M%s %sQ%s %s %s %s" % (n(CX - 30 * s), n(ground - 40 * s), n(CX - 80 * s), n(ground - 60 * s),
                                              n(CX - 66 * s), n(ground - 110 * s)), stroke=fur, sw=10 * s, cap="round"))
    # legs
    for i, (dx, lift) in enumerate(p["feet"]):
        hx = CX - 14 * s + 30 * s * i
        if p["sit"]:
            fx, fy = hx + 18 * s, ground + 4
        else:
            fx, fy = hx + dx, GROUND - 6 - lift
        c = fur if i == 0 else mix(fur, "ink", 0.2)
        out.append(capsule(hx, ground - 30 * s + bob * 0.3, fx, fy - 4, 16 * s, c, INK))
        out.append(ellipse(fx + 6 * s, fy, 14 * s, 7 * s, fill=mix(fur, "ink", 0.15), stroke=INK, sw=LINE))
    # body and clothes
    by = ground - 70 * s + bob
    rx, ry = 44 * s, 48 * s * p["sy"]
    body = [(CX - rx * 0.6, by - ry * 0.85), (CX + rx * 0.6, by - ry * 0.85), (CX + rx, by + ry * 0.1),
            (CX + rx * 0.85, by + ry * 0.75), (CX, by + ry * 0.95), (CX - rx * 0.85, by + ry * 0.75), (CX - rx, by + ry * 0.1)]
    out.append(path(smooth_closed(body), fill=coat, stroke=INK, sw=LINE))
    out.append(ellipse(CX + 6 * s, by + 8 * s, rx * 0.5, ry * 0.6, fill=belly, stroke=INK, sw=LINE_FINE))
    if f.get("apron"):
        out.append(path(smooth_closed([(CX - rx * 0.4, by - ry * 0.3), (CX + rx * 0.5, by - ry * 0.3), (CX + rx * 0.7, by + ry * 0.8),
                                       (CX, by + ry * 0.95), (CX - rx * 0.6, by + ry * 0.8)]), fill=col(f["apron"]), stroke=INK, sw=LINE))
        out.append(rect(CX - 8 * s, by + 10 * s, 26 * s, 16 * s, r=4, fill=mix(f["apron"], "ink", 0.15), stroke=INK, sw=LINE_FINE))
    if f.get("shawl"):
        out.append(path(smooth_closed([(CX - rx, by - ry * 0.7), (CX + rx, by - ry * 0.7), (CX + rx * 0.4, by + ry * 0.2),
                                       (CX, by + ry * 0.35), (CX - rx * 0.4, by + ry * 0.2)]), fill=col(f["shawl"]), stroke=INK, sw=LINE))
        for k in range(5):
            out.append(line(CX - rx * 0.4 + k * rx * 0.2, by + ry * 0.2, CX - rx * 0.4 + k * rx * 0.2, by + ry * 0.36,
                            stroke=P["blush"], sw=2))
    # scarf in the accent colour
    ny = by - ry * 0.82
    out.append(ellipse(CX + 4 * s, ny, 30 * s, 8 * s, fill=col(f["accent"]), stroke=INK, sw=LINE))
    if f.get("basket"):
        bx, byy = CX + 40 * s, by + 26 * s
        out.append(path("M%s %sQ%s %s %s %s" % (n(bx - 18 * s), n(byy - 8 * s), n(bx), n(byy - 40 * s), n(bx + 18 * s), n(byy - 8 * s)),
                        stroke=INK, sw=4))
        out.append(path(smooth_closed([(bx - 22 * s, byy - 8 * s), (bx + 22 * s, byy - 8 * s), (bx + 16 * s, byy + 14 * s),
                                       (bx - 16 * s, byy + 14 * s)]), fill=P["fur"], stroke=INK, sw=LINE))
        out.append(circle(bx - 8 * s, byy - 12 * s, 7 * s, fill=P["brick"], stroke=INK, sw=LINE_FINE))
        out.append(circle(bx + 6 * s, byy - 13 * s, 6 * s, fill=P["leaf"], stroke=INK, sw=LINE_FINE))
    # arms
    chest = (CX + 4 * s, by - 14 * s)
    shoulders = [(CX - rx * 0.75, by - ry * 0.5), (CX + rx * 0.8, by - ry * 0.5)]
    arms = []
    for i in (1, 0):
        hx = chest[0] + p["hands"][i][0] * s
        hy = chest[1] + p["hands"][i][1] * s
        c = coat if i == 0 else mix(coat, "ink", 0.2)
        arms.append(capsule(shoulders[i][0], shoulders[i][1], hx, hy, 14 * s, c, INK) +
                    circle(hx, hy, 9 * s, fill=fur, stroke=INK, sw=LINE))
    # head
    hx_ = CX + 10 * s
    hy_ = ground - 150 * s + bob
    head = _ears(f, hx_, hy_, s)
    skull = [(hx_ - 44 * s, hy_), (hx_ - 36 * s, hy_ - 32 * s), (hx_, hy_ - 44 * s), (hx_ + 36 * s, hy_ - 33 * s),
             (hx_ + 46 * s, hy_ - 2), (hx_ + 42 * s, hy_ + 26 * s), (hx_ + 14 * s, hy_ + 42 * s), (hx_ - 20 * s, hy_ + 40 * s),
             (hx_ - 40 * s, hy_ + 26 * s)]
    head.append(path(smooth_closed(skull), fill=fur, stroke=INK, sw=LINE))
    if f.get("stripe"):
        head.append(path(smooth_closed([(hx_ - 6 * s, hy_ - 43 * s), (hx_ + 14 * s, hy_ - 42 * s), (hx_ + 18 * s, hy_ + 6 * s),
                                        (hx_ + 4 * s, hy_ + 8 * s)]), fill=P["cream"]))
    mx, my = hx_ + 12 * s, hy_ + 16 * s
    if f.get("beak"):
        head.append(polygon([(mx - 4 * s, my - 12 * s), (mx + 30 * s, my - 4 * s), (mx - 2 * s, my + 4 * s)],
                            fill=P["honey"], stroke=INK, sw=LINE))
        if p["mouth"] in ("open", "wide", "o"):
            head.append(polygon([(mx - 2 * s, my + 2 * s), (mx + 22 * s, my + 2 * s), (mx, my + 10 * s)],
                                fill=mix("honey", "fur_shade", 0.4), stroke=INK, sw=LINE_FINE))
    else:
        head.append(path(smooth_closed([(mx - 26 * s, my - 4 * s), (mx - 8 * s, my - 14 * s), (mx + 12 * s, my - 14 * s),
                                        (mx + 28 * s, my - 4 * s), (mx + 24 * s, my + 14 * s), (mx, my + 20 * s),
                                        (mx - 22 * s, my + 14 * s)]), fill=belly, stroke=INK, sw=LINE_FINE))
        head.append(ellipse(mx + 2 * s, my - 10 * s, 8 * s, 6 * s, fill=P["bark"], stroke=INK, sw=LINE_FINE))
        head.append(_mouth(mx + 2 * s, my + 2 * s, p["mouth"], s))
        if f.get("moustache"):
            for d in (-1, 1):
                head.append(path("M%s %sQ%s %s %s %s" % (n(mx + 2 * s), n(my - 4 * s), n(mx + d * 14 * s), n(my - 2 * s),
                                                       n(mx + d * 24 * s), n(my - 10 * s)), stroke=P["cream"], sw=6, cap="round"))
    for ex in (hx_ - 8 * s, hx_ + 26 * s):
        ey = hy_ - 8 * s
        head.append(_eye(ex, ey, p["eyes"], s))
        if f.get("glasses"):
            head.append(circle(ex, ey, 11 * s, fill=P["sky"], fop=0.25, stroke=INK, sw=LINE_FINE))
    head.append(ellipse(hx_ - 16 * s, hy_ + 10 * s, 7 * s, 4 * s, fill=P["blush"], op=0.7))
    head.append(_hat(f, hx_, hy_, s))
    hb = "".join(head)
    if abs(p["tilt"]) > 0.1:
        hb = g(hb, transform="rotate(%s %s %s)" % (n(p["tilt"]), n(hx_), n(hy_ + 40 * s)))
    out.append(arms[0])
    out.append(hb)
    out.append(arms[1])
    if p["cup"]:
        out.append(_cup(chest[0] + p["hands"][0][0] * s + 4, chest[1] + p["hands"][0][1] * s - 4, s))
    if p.get("prop") == "stamp":
        hx = chest[0] + p["hands"][0][0] * s
        hy = chest[1] + p["hands"][0][1] * s
        out.append(rect(hx - 6, hy - 30, 12, 22, r=4, fill=P["bark"], stroke=INK, sw=LINE_FINE))
        out.append(rect(hx - 14, hy - 10, 28, 10, r=3, fill=P["brick"], stroke=INK, sw=LINE_FINE))
    return out


def frames(name, f, extra=None):
    base = "characters/" + name + "/"
    idle = [dict(), dict(sy=1.01, bob=-0.6), dict(sy=1.02, bob=-1, eyes="closed"), dict(sy=1.01, bob=-0.5)]
    for i, kw in enumerate(idle):
        write(base + "idle_%d" % i, W, H, draw(f, pose(**kw)), META)
    talk = [dict(mouth="open", hands=[(-30, 30), (44, -6)], tilt=2),
            dict(mouth="smile", hands=[(-30, 28), (50, -18)], tilt=-1, bob=-1),
            dict(mouth="o", hands=[(-28, 30), (40, 4)], tilt=1)]
    for i, kw in enumerate(talk):
        write(base + "talk_%d" % i, W, H, draw(f, pose(**kw)), META)
    if extra == "cheer":
        for i, up in enumerate((1.0, 0.4)):
            write(base + "cheer_%d" % i, W, H, draw(f, pose(eyes="happy", mouth="wide", bob=-8 * up,
                                                               hands=[(-56, -40 - 26 * up), (56, -44 - 26 * up)],
                                                               feet=[(0, 8 * up), (0, 6 * up)])), META)
        for i, dy in enumerate((0, -14)):
            write(base + "wave_%d" % i, W, H, draw(f, pose(mouth="open", hands=[(-30, 30), (50, -60 + dy)])), META)
        # relaxed, cup in hand, once the rush is over
        for i, kw in enumerate([dict(), dict(bob=-0.8, eyes="closed")]):
            write(base + "rest_%d" % i, W, H, draw(f, pose(cup=True, hands=[(16, 8), (30, 30)], **kw)), META)
    if extra == "count":
        for i, hand in enumerate(((40, -30), (52, -10), (36, -40))):
            write(base + "count_%d" % i, W, H, draw(f, pose(eyes="open", mouth="o", tilt=-4 + 4 * i, hands=[(-30, 30), hand])), META)
        for i, up in enumerate((1.0, 0.4)):
            write(base + "cheer_%d" % i, W, H, draw(f, pose(eyes="happy", mouth="wide", bob=-6 * up,
                                                               hands=[(-50, -30 - 20 * up), (50, -34 - 20 * up)])), META)
    if extra == "stamp":
        for i, dy in enumerate((-40, 0)):
            write(base + "stamp_%d" % i, W, H, draw(f, pose(mouth="smile" if i else "o", hands=[(40, dy), (30, 30)], prop="stamp")), META)


def customer_frames(name, f):
    base = "minigames/coffee/" + name + "_"
    for i in range(4):
        lift = (8, 0, 0, 8)[i]
        write(base + "walk_%d" % i, W, H, draw(f, pose(bob=-2 if i % 2 else 0, feet=[(10 - 8 * i % 20, lift), (-6 + 6 * i % 12, 8 - lift)],
                                                      hands=[(-34 + 6 * (i % 2), 30), (34 - 6 * (i % 2), 30)])), META)
    for i in range(2):
        write(base + "wait_%d" % i, W, H, draw(f, pose(sit=True, bob=-0.6 * i, hands=[(-20, 34), (26, 34)],
                                                      eyes="closed" if i else "open")), META)
    write(base + "served_0", W, H, draw(f, pose(sit=True, eyes="happy", mouth="wide", hands=[(16, 6), (26, 34)])), META)


def build():
    for name, f in FOLK.items():
        frames(name, f, f.get("extra"))
    for name, f in CUSTOMERS.items():
        customer_frames(name, f)


if __name__ == "__main__":
    build()
