"""Otto, the old beaver woodworker of the West Forest: one posable puppet
and his frames. He is drawn three-quarters toward the viewer, facing right
(the engine flips him for left), a head taller than Fennow: canvas 260x300,
feet on y 285, pivot [0.5, 0.05] like the hero's frames."""

import math

from svgkit import (P, LINE, LINE_FINE, capsule, circle, ellipse, path, line, rect, polygon,
                    smooth_closed, smooth_open, write, n, g)
from scenery import mix

W, H = 260, 300
CX = 126
GROUND = 285
META = {"pivot": [0.5, 0.05], "ppu": 1}
INK = P["ink"]
FUR = P["fur_shade"]
FUR_DARK = P["bark"]


def pose(**kw):
    p = {"bob": 0.0, "sx": 1.0, "sy": 1.0, "tilt": 0.0, "head_dy": 0.0, "head_dx": 0.0,
         "eyes": "open", "brows": "calm", "mouth": "smile", "tail": 0.0,
         "hands": [(-30, 40), (34, 38)],     # near (left of him, toward us) and far hand, from the chest
         "feet": [(0, 0), (0, 0)], "prop": None, "scratch": False}
    p.update(kw)
    return p


def _eye(x, y, kind):
    if kind == "open":
        return ellipse(x, y, 4.6, 5.6, fill=INK) + circle(x + 1.4, y - 1.8, 1.5, fill=P["cream"])
    if kind == "closed":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5), n(y), n(x), n(y + 4), n(x + 5), n(y)),
                    stroke=INK, sw=LINE_FINE + 0.5, cap="round")
    if kind == "happy":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5), n(y + 2), n(x), n(y - 4), n(x + 5), n(y + 2)),
                    stroke=INK, sw=LINE_FINE + 0.5, cap="round")
    return ""


def _brow(x, y, kind, side):
    if kind == "worried":
        a, b = (y - 4, y + 2) if side < 0 else (y + 2, y - 4)
        a, b = (y + 3, y - 5) if side < 0 else (y - 5, y + 3)
    elif kind == "up":
        a, b = y - 6, y - 6
    else:
        a, b = y, y - 1
    return path(smooth_closed([(x - 9, a + 2), (x - 7, a - 3), (x + 8, b - 4), (x + 11, b + 1), (x, (a + b) / 2 + 3)]),
                fill=P["cream"], stroke=INK, sw=1.5)


def _mouth(x, y, kind):
    teeth = rect(x - 6, y + 1, 12, 10, r=2, fill=P["cream"], stroke=INK, sw=1.5) + line(x, y + 1, x, y + 11, stroke=INK, sw=1.2)
    if kind == "smile":
        return teeth + path("M%s %sQ%s %s %s %s" % (n(x - 12), n(y - 2), n(x), n(y + 5), n(x + 12), n(y - 2)),
                            stroke=INK, sw=LINE_FINE, cap="round")
    if kind == "open":
        return (ellipse(x, y + 6, 10, 8, fill=INK) + ellipse(x, y + 10, 6, 3, fill=P["brick"]) +
                rect(x - 6, y - 1, 12, 8, r=2, fill=P["cream"], stroke=INK, sw=1.5))
    if kind == "wide":
        return (path("M%s %sQ%s %s %s %sZ" % (n(x - 14), n(y - 1), n(x), n(y + 24), n(x + 14), n(y - 1)), fill=INK) +
                ellipse(x, y + 13, 7, 4, fill=P["brick"]) + rect(x - 6, y - 1, 12, 8, r=2, fill=P["cream"], stroke=INK, sw=1.5))
    if kind == "o":
        return ellipse(x, y + 6, 5, 6, fill=INK) + rect(x - 5, y - 1, 10, 5, r=2, fill=P["cream"], stroke=INK, sw=1.2)
    if kind == "flat":
        return teeth + path("M%s %sQ%s %s %s %s" % (n(x - 10), n(y + 1), n(x), n(y - 2), n(x + 10), n(y + 1)),
                            stroke=INK, sw=LINE_FINE, cap="round")
    return teeth


def _map(x, y):
    pts = [(x - 30, y - 16), (x - 10, y - 20), (x + 10, y - 16), (x + 30, y - 20), (x + 31, y + 14),
           (x + 10, y + 18), (x - 10, y + 14), (x - 30, y + 18)]
    return (polygon(pts, fill=P["paper"], stroke=INK, sw=LINE) +
            line(x - 10, y - 20, x - 10, y + 14, stroke=P["sand"], sw=LINE_FINE) +
            line(x + 10, y - 16, x + 10, y + 18, stroke=P["sand"], sw=LINE_FINE) +
            path(smooth_open([(x - 24, y + 8), (x - 4, y), (x + 12, y + 6), (x + 24, y - 6)]), stroke=P["brick"], sw=LINE_FINE) +
            ellipse(x + 8, y - 6, 7, 4, fill=P["lagoon"]) + circle(x - 18, y - 6, 4, fill=P["moss"]))


def draw(p):
    bob = p["bob"]
    out = []
    out.append(ellipse(CX, GROUND + 1, 52 * (1 - min(abs(bob), 6) * 0.02), 8, fill=INK, fop=0.2))
    # flat paddle tail behind him (to his back, the left)
    ta = -58 + p["tail"]
    tx, ty = CX - 40, GROUND - 28
    tail = (ellipse(tx - 34, ty, 42, 18, fill=FUR_DARK, stroke=INK, sw=LINE) +
            "".join(line(tx - 64 + k * 14, ty - 12, tx - 56 + k * 14, ty + 12, stroke=mix("bark", "ink", 0.4), sw=1.5)
                    for k in range(5)) +
            line(tx - 66, ty - 2, tx - 4, ty - 6, stroke=mix("bark", "ink", 0.4), sw=1.5))
    out.append(g(tail, transform="rotate(%s %s %s)" % (n(ta + 58), n(tx), n(ty))))
    # legs and feet
    for i, (dx, lift) in enumerate(p["feet"]):
        hx = CX - 16 + 34 * i
        fx = hx + dx + 4
        fy = GROUND - 6 - lift
        col = FUR if i == 0 else mix("fur_shade", "bark", 0.5)
        out.append(capsule(hx, GROUND - 36 + bob * 0.3, fx, fy - 4, 20, col, INK))
        out.append(ellipse(fx + 8, fy, 18, 8, fill=P["sand"] if i == 0 else mix("sand", "fur_shade", 0.4), stroke=INK, sw=LINE))
    # body: a big round belly under a work apron
    by = GROUND - 82 + bob
    rx, ry = 54 * p["sx"], 58 * p["sy"]
    body = [(CX - rx * 0.6, by - ry * 0.85), (CX + rx * 0.6, by - ry * 0.85), (CX + rx * 1.0, by + ry * 0.1),
            (CX + rx * 0.85, by + ry * 0.75), (CX, by + ry * 0.95), (CX - rx * 0.85, by + ry * 0.75),
            (CX - rx * 1.0, by + ry * 0.1)]
    out.append(path(smooth_closed(body), fill=FUR, stroke=INK, sw=LINE))
    apron = [(CX - rx * 0.45 + 8, by - ry * 0.7), (CX + rx * 0.45 + 10, by - ry * 0.7), (CX + rx * 0.78 + 6, by + ry * 0.45),
             (CX + rx * 0.62 + 6, by + ry * 0.9), (CX + 6, by + ry * 0.98), (CX - rx * 0.62 + 8, by + ry * 0.85),
             (CX - rx * 0.72 + 8, by + ry * 0.4)]
    out.append(path(smooth_closed(apron), fill=P["sand"], stroke=INK, sw=LINE))
    out.append(rect(CX - 14, by + 4, 42, 26, r=6, fill=mix("sand", "fur", 0.4), stroke=INK, sw=LINE_FINE))
    out.append(line(CX + 20, by + 6, CX + 24, by - 14, stroke=P["honey"], sw=5, cap="round"))   # a pencil in the pocket
    out.append(line(CX + 24, by - 14, CX + 25, by - 18, stroke=INK, sw=3, cap="round"))
    out.append(path("M%s %sQ%s %s %s %s" % (n(CX - rx * 0.5), n(by - ry * 0.2), n(CX - rx * 0.3), n(by + ry * 0.2),
                                          n(CX - rx * 0.5), n(by + ry * 0.5)), stroke=P["cream"], sw=LINE_FINE, op=0.5))
    # neckerchief (his accent colour)
    ny = by - ry * 0.82
    out.append(ellipse(CX + 6, ny, 34, 10, fill=P["lagoon"], stroke=INK, sw=LINE))
    out.append(polygon([(CX + 18, ny + 2), (CX + 36, ny + 4), (CX + 26, ny + 22)], fill=P["lagoon"], stroke=INK, sw=LINE_FINE))
    # arms from the shoulders to the hands (hand offsets from the chest point)
    chest = (CX + 6, by - 20)
    shoulders = [(CX - rx * 0.72, by - ry * 0.52), (CX + rx * 0.8, by - ry * 0.5)]
    arms = []
    for i in (1, 0):
        hx = chest[0] + p["hands"][i][0]
        hy = chest[1] + p["hands"][i][1]
        col = FUR if i == 0 else mix("fur_shade", "bark", 0.35)
        arms.append((i, capsule(shoulders[i][0], shoulders[i][1], hx, hy, 17, col, INK) +
                     circle(hx, hy, 11, fill=col, stroke=INK, sw=LINE)))
    # head
    hx_ = CX + 14 + p["head_dx"]
    hy_ = GROUND - 170 + bob + p["head_dy"]
    head = []
    for sx_, e in ((-1, (hx_ - 40, hy_ - 34)), (1, (hx_ + 34, hy_ - 40))):
        head.append(circle(e[0], e[1], 12, fill=FUR, stroke=INK, sw=LINE))
        head.append(circle(e[0], e[1], 5.5, fill=P["blush"]))
    skull = [(hx_ - 52, hy_), (hx_ - 42, hy_ - 36), (hx_, hy_ - 52), (hx_ + 42, hy_ - 38), (hx_ + 54, hy_ - 2),
             (hx_ + 50, hy_ + 30), (hx_ + 18, hy_ + 50), (hx_ - 22, hy_ + 48), (hx_ - 48, hy_ + 30)]
    head.append(path(smooth_closed(skull), fill=FUR, stroke=INK, sw=LINE))
    # white whisker-cheeks and muzzle, slightly to his right (he faces right)
    mx, my = hx_ + 14, hy_ + 18
    head.append(path(smooth_closed([(mx - 36, my - 6), (mx - 14, my - 18), (mx + 14, my - 18), (mx + 38, my - 6),
                                    (mx + 34, my + 18), (mx, my + 26), (mx - 32, my + 18)]), fill=P["cream"], stroke=INK, sw=LINE_FINE))
    for d in (-1, 1):
        for k in range(2):
            head.append(line(mx + d * 22, my + 2 + k * 6, mx + d * 44, my - 2 + k * 9, stroke=INK, sw=1.3, op=0.7))
    head.append(ellipse(mx + 2, my - 14, 12, 8, fill=P["bark"], stroke=INK, sw=LINE_FINE))
    head.append(ellipse(mx - 2, my - 17, 4, 2.2, fill=P["cream"], op=0.8))
    head.append(_mouth(mx + 2, my + 2, p["mouth"]))
    # eyes behind round spectacles
    for side, ex in ((-1, hx_ - 10), (1, hx_ + 32)):
        ey = hy_ - 10
        head.append(_eye(ex, ey, p["eyes"]))
        head.append(circle(ex, ey, 14 if side > 0 else 12.5, fill=P["sky"], fop=0.25, stroke=INK, sw=LINE_FINE))
        head.append(_brow(ex, ey - 20, p["brows"], side))
    head.append(line(hx_ + 2, hy_ - 10, hx_ + 18, hy_ - 10, stroke=INK, sw=LINE_FINE))
    head.append(line(hx_ - 23, hy_ - 12, hx_ - 48, hy_ - 18, stroke=INK, sw=LINE_FINE))
    # flat work cap
    cap = [(hx_ - 46, hy_ - 30), (hx_ - 36, hy_ - 56), (hx_ + 4, hy_ - 66), (hx_ + 40, hy_ - 54), (hx_ + 50, hy_ - 32),
           (hx_ + 4, hy_ - 40)]
    head.append(path(smooth_closed(cap), fill=P["moss"], stroke=INK, sw=LINE))
    head.append(path(smooth_closed([(hx_ + 20, hy_ - 40), (hx_ + 52, hy_ - 40), (hx_ + 72, hy_ - 30), (hx_ + 46, hy_ - 26)]),
                     fill=mix("moss", "dusk", 0.3), stroke=INK, sw=LINE))
    head.append(line(hx_ - 30, hy_ - 52, hx_ - 6, hy_ - 60, stroke=P["leaf"], sw=LINE_FINE))
    hb = "".join(head)
    if abs(p["tilt"]) > 0.1:
        hb = g(hb, transform="rotate(%s %s %s)" % (n(p["tilt"]), n(hx_), n(hy_ + 40)))
    # order: far arm, head, near arm (the scratching hand goes over the cap)
    out.append(arms[0][1])
    if p["prop"] == "map":
        pass
    if p["scratch"]:
        out.append(hb)
        out.append(arms[1][1])
    else:
        out.append(hb)
        out.append(arms[1][1])
    if p["prop"] == "map":
        hxm = chest[0] + (p["hands"][0][0] + p["hands"][1][0]) / 2
        hym = chest[1] + (p["hands"][0][1] + p["hands"][1][1]) / 2 - 6
        out.append(_map(hxm, hym))
        # thumbs over the paper edge
        for i in (0, 1):
            out.append(circle(chest[0] + p["hands"][i][0], chest[1] + p["hands"][i][1], 8, fill=FUR, stroke=INK, sw=LINE))
    return out


def frame(name, p):
    write("characters/otto/" + name, W, H, draw(p), META)


def build():
    # idle: slow breathing, a blink on frame 3, the tail taps once
    idle = [dict(), dict(sy=1.01, bob=-0.5, tail=4), dict(sy=1.02, bob=-1, tail=8, head_dy=-0.5),
            dict(sy=1.02, bob=-1, tail=6, eyes="closed"), dict(sy=1.01, bob=-0.5, tail=0),
            dict(sx=1.01, tail=-4, head_dy=0.5)]
    for i, kw in enumerate(idle):
        frame("idle_%d" % i, pose(hands=[(-28, 38 + kw.get("bob", 0)), (36, 36 + kw.get("bob", 0))], **kw))
    # talk: three poses, one hand explaining
    talk = [dict(mouth="open", hands=[(-28, 38), (52, -6)], tilt=2),
            dict(mouth="smile", hands=[(-30, 36), (58, -18)], tilt=-1, bob=-1, brows="up"),
            dict(mouth="o", hands=[(-26, 38), (46, 6)], tilt=1)]
    for i, kw in enumerate(talk):
        frame("talk_%d" % i, pose(**kw))
    # worried at the broken lift: scratching under his cap
    for i in range(2):
        frame("worried_%d" % i, pose(brows="worried", mouth="flat", eyes="open", tilt=-5 - 2 * i, head_dy=2,
                                     hands=[(-22, 40), (14 + 4 * i, -88 - 4 * i)], scratch=True, tail=-6 + 6 * i))
    # cheer when the lift works again: both arms up, a hop
    for i in range(2):
        up = [1.0, 0.5][i]
        frame("cheer_%d" % i, pose(eyes="happy", mouth="wide", brows="up", bob=-8 * up, sy=1 + 0.04 * up,
                                   hands=[(-64, -40 - 30 * up), (66, -44 - 30 * up)], feet=[(0, 8 * up), (0, 6 * up)],
                                   tail=14 * up))
    # giving Fennow the town map: holds it out toward the right
    for i in range(2):
        frame("give_%d" % i, pose(eyes="happy" if i else "open", mouth="smile", tilt=3, head_dx=2,
                                  hands=[(40 + 6 * i, 4), (76 + 8 * i, 0)], prop="map", bob=-1 * i))


if __name__ == "__main__":
    build()
