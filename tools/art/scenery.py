"""Building blocks for scene art: colour mixing, gradients for skies and
water, trees, bushes, clouds, grass, planks and small props shared by the
scene, intro and minigame scripts. Standard library only; every random
choice comes from a seeded generator so reruns give the same files."""

import math
import random

from svgkit import (P, LINE, LINE_FINE, circle, ellipse, rect, line, path, polygon,
                    smooth_closed, smooth_open, blob, n)

INK = P["ink"]


def rng(seed):
    return random.Random(seed)


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Mix two palette colours (names or hex) by t (0 = a, 1 = b)."""
    a = P.get(a, a)
    b = P.get(b, b)
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def vgrad(gid, stops):
    """A vertical linear gradient (skies and water only). stops: [(offset, colour)]."""
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o * 100) + "%", P.get(c, c))
                for o, c in stops)
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s'
            '</linearGradient></defs>' % (gid, s))


def sky_rect(w, h, gid="sky", top="sky", bottom="cream", mid=None):
    stops = [(0, top)] + ([(0.55, mid)] if mid else []) + [(1, bottom)]
    return vgrad(gid, stops) + '<rect x="0" y="0" width="%s" height="%s" fill="url(#%s)"/>' % (
        n(w), n(h), gid)


def cloud(cx, cy, s, col="cream", op=0.9):
    out = []
    for dx, dy, r in ((-40, 6, 26), (-12, -8, 34), (22, -2, 30), (48, 8, 22)):
        out.append(circle(cx + dx * s, cy + dy * s, r * s, fill=P.get(col, col), op=op))
    out.append(rect(cx - 58 * s, cy + 4 * s, 118 * s, 26 * s, r=13 * s, fill=P.get(col, col), op=op))
    return "".join(out)


def hills(w, base, amp, wav, phase, col, h=720, step=40):
    """A band of soft rolling hills from y = base, filled down to h."""
    ptsl = []
    x = -step
    while x <= w + step:
        y = base - amp * (0.6 * math.sin(x / wav + phase) + 0.4 * math.sin(x / (wav * 0.43) + phase * 2.1))
        ptsl.append((x, y))
        x += step
    d = smooth_open(ptsl) + "L%s %sL%s %sZ" % (n(w + step), n(h), n(-step), n(h))
    return path(d, fill=col)


def round_tree(x, ground, hgt, crown, col, trunk, stroke=None, sw=LINE_FINE, seed=1, shade=None):
    """A storybook tree: straight trunk and a lumpy round crown."""
    r = rng(seed)
    out = []
    tw = max(8, crown * 0.22)
    out.append(path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (
        n(x - tw / 2), n(ground), n(x - tw * 0.35), n(ground - hgt + crown * 0.4),
        n(x), n(ground - hgt + crown * 0.2), n(x + tw * 0.35), n(ground - hgt + crown * 0.4),
        n(x + tw / 2), n(ground)), fill=trunk, stroke=stroke, sw=sw))
    cy = ground - hgt
    out.append(path(blob(x, cy, crown, 5, 0.12, phase=r.random() * 6, squash=0.92),
                    fill=col, stroke=stroke, sw=sw))
    if shade:
        out.append(path(blob(x + crown * 0.25, cy + crown * 0.3, crown * 0.55, 4, 0.1,
                             phase=r.random() * 6, squash=0.7), fill=shade, op=0.8))
    return "".join(out)


def pine(x, ground, hgt, wdt, col, trunk, stroke=None, sw=LINE_FINE, shade=None):
    out = [rect(x - wdt * 0.07, ground - hgt * 0.25, wdt * 0.14, hgt * 0.25, fill=trunk, stroke=stroke, sw=sw)]
    tiers = 3
    for i in range(tiers):
        top = ground - hgt + i * hgt * 0.22
        bot = top + hgt * 0.42
        hw = wdt * (0.3 + 0.2 * i)
        pts = [(x, top), (x + hw * 0.3, top + (bot - top) * 0.4), (x + hw, bot),
               (x, bot + 6), (x - hw, bot), (x - hw * 0.3, top + (bot - top) * 0.4)]
        out.append(path(smooth_closed(pts), fill=col, stroke=stroke, sw=sw))
        if shade:
            out.append(path(smooth_closed([(x + 2, top + 12), (x + hw * 0.9, bot - 2), (x + 2, bot + 2)]),
                            fill=shade, op=0.6))
    return "".join(out)


def bush(cx, cy, s, col, stroke=None, sw=LINE_FINE, seed=2, hi=None):
    r = rng(seed)
    out = []
    for i, (dx, dy, rr) in enumerate(((-0.7, 0.1, 0.55), (0, -0.25, 0.7), (0.7, 0.05, 0.55))):
        out.append(path(blob(cx + dx * s, cy + dy * s, rr * s, 4, 0.1, phase=r.random() * 6),
                        fill=col, stroke=stroke, sw=sw))
    out.append(rect(cx - 1.1 * s, cy, 2.2 * s, 0.45 * s, fill=col))
    if hi:
        out.append(ellipse(cx - 0.2 * s, cy - 0.55 * s, 0.3 * s, 0.12 * s, rot=-15, fill=hi, op=0.7))
    return "".join(out)


def grass_tuft(x, y, s, col, stroke=None):
    blades = [(-0.9, 0.8), (-0.4, 1.2), (0.1, 1.4), (0.6, 1.1), (1.0, 0.7)]
    d = ""
    for dx, hh in blades:
        d += "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            n(x + dx * 6 * s - 3 * s), n(y), n(x + dx * 9 * s), n(y - hh * 12 * s),
            n(x + dx * 14 * s), n(y - hh * 22 * s), n(x + dx * 7 * s + 2 * s), n(y - hh * 10 * s),
            n(x + dx * 6 * s + 3 * s), n(y))
    return path(d, fill=col, stroke=stroke, sw=LINE_FINE if stroke else None)


def fern(x, y, s, ang, col):
    """A fern frond from (x, y) toward angle ang (degrees, 0 = up)."""
    a = math.radians(ang)
    ux, uy = math.sin(a), -math.cos(a)
    px, py = -uy, ux
    out = []
    L = 120 * s
    out.append(path(smooth_open([(x, y), (x + ux * L * 0.5 + px * 8 * s, y + uy * L * 0.5 + py * 8 * s),
                                 (x + ux * L + px * 22 * s, y + uy * L + py * 22 * s)]),
                    stroke=col, sw=4 * s, cap="round"))
    for i in range(1, 9):
        t = i / 9.0
        bx = x + ux * L * t + px * 22 * s * t * t
        by = y + uy * L * t + py * 22 * s * t * t
        ll = 30 * s * (1 - t * 0.7)
        for side in (-1, 1):
            ex = bx + (px * side * 0.9 + ux * 0.5) * ll
            ey = by + (py * side * 0.9 + uy * 0.5) * ll
            out.append(path(smooth_closed([(bx, by), ((bx + ex) / 2 + ux * 4 * s, (by + ey) / 2 + uy * 4 * s),
                                           (ex, ey), ((bx + ex) / 2 - ux * 3 * s, (by + ey) / 2 - uy * 3 * s)]),
                            fill=col))
    return "".join(out)


def leaf_shape(cx, cy, length, width, ang, fill, stroke=INK, sw=LINE_FINE, vein=True, vcol=None):
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (cx + ux * length / 2, cy + uy * length / 2)
    base = (cx - ux * length / 2, cy - uy * length / 2)
    s1 = (cx + px * width / 2, cy + py * width / 2)
    s2 = (cx - px * width / 2, cy - py * width / 2)
    out = [path(smooth_closed([base, s1, tip, s2]), fill=fill, stroke=stroke, sw=sw)]
    if vein:
        out.append(line(base[0] + ux * 3, base[1] + uy * 3, tip[0] - ux * 6, tip[1] - uy * 6,
                        stroke=vcol or INK, sw=1.5, op=0.6))
    return "".join(out)


def planks_h(x, y, w, h, rows, base, seam, seed=3, stroke=None):
    """A plank surface: rows of boards with staggered joints."""
    r = rng(seed)
    out = [rect(x, y, w, h, fill=base, stroke=stroke, sw=LINE_FINE if stroke else None)]
    rh = h / float(rows)
    for i in range(1, rows):
        out.append(line(x, y + i * rh, x + w, y + i * rh, stroke=seam, sw=LINE_FINE))
    for i in range(rows):
        jx = x + r.uniform(40, 200)
        while jx < x + w - 30:
            out.append(line(jx, y + i * rh + 2, jx, y + (i + 1) * rh - 2, stroke=seam, sw=LINE_FINE))
            jx += r.uniform(180, 320)
    return "".join(out)


def floor_boards(w, top, bottom, base, seam, hi, seed=4):
    """Floor boards seen from the front-above: rows grow toward the viewer."""
    r = rng(seed)
    out = [rect(0, top, w, bottom - top, fill=base)]
    ys = [top]
    step = 22.0
    while ys[-1] < bottom:
        ys.append(ys[-1] + step)
        step *= 1.16
    for i, y in enumerate(ys[1:]):
        out.append(line(0, y, w, y, stroke=seam, sw=LINE_FINE))
        y0 = ys[i]
        jx = r.uniform(20, 260)
        while jx < w:
            out.append(line(jx, y0 + 2, jx, min(y, bottom) - 2, stroke=seam, sw=LINE_FINE))
            if r.random() < 0.5:
                out.append(line(jx + 14, y0 + 5, jx + 60, y0 + 5, stroke=hi, sw=1.5, op=0.6))
            jx += r.uniform(260, 460)
    return "".join(out)


def mushroom(x, y, s, cap="brick", ink=INK, sw=LINE):
    """A toadstool standing on (x, y)."""
    out = [path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        n(x - 8 * s), n(y), n(x - 9 * s), n(y - 18 * s), n(x - 6 * s), n(y - 30 * s),
        n(x + 6 * s), n(y - 30 * s), n(x + 9 * s), n(y - 18 * s), n(x + 8 * s), n(y)),
        fill=P["cream"], stroke=ink, sw=sw)]
    out.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        n(x - 26 * s), n(y - 28 * s), n(x - 24 * s), n(y - 54 * s), n(x), n(y - 56 * s),
        n(x + 24 * s), n(y - 54 * s), n(x + 26 * s), n(y - 28 * s),
        n(x), n(y - 24 * s), n(x - 26 * s), n(y - 28 * s)), fill=P[cap], stroke=ink, sw=sw))
    for dx, dy, rr in ((-12, -40, 4), (4, -47, 5), (15, -36, 3.5), (-2, -33, 2.5)):
        out.append(circle(x + dx * s, y + dy * s, rr * s, fill=P["cream"]))
    return "".join(out)


def shadow(cx, cy, rx, ry=None, op=0.2):
    return ellipse(cx, cy, rx, ry if ry else rx * 0.18, fill=INK, fop=op)


def vapour_wisp(x, y, hgt, sway, col="cream", sw=5, op=0.85):
    pts = []
    for i in range(5):
        t = i / 4.0
        pts.append((x + math.sin(t * 5 + sway) * 7 * (0.4 + t), y - hgt * t))
    return path(smooth_open(pts), stroke=P.get(col, col), sw=sw * (1.0), cap="round", op=op)
