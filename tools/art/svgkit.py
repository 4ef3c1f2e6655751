"""Small helpers shared by the art scripts: the palette, number formatting,
shape builders and file writing. Standard library only."""

import json
import math
import os

# The game's palette. ART.md lists the same names; keep them in step.
P = {
    "ink": "#4a3026",        # outline brown, never pure black
    "ink_soft": "#7a5a48",   # secondary lines, line-art pictures
    "cream": "#fdf4e3",      # lightest: paper highlights, muzzle, tail tip
    "paper": "#f4e1bd",      # bubbles, pages, panels
    "sand": "#e9c48f",       # light fur, wood highlights
    "fur": "#d99a5b",        # Fennow's fur, warm wood
    "fur_shade": "#b4733f",  # fur in shadow, darker wood
    "bark": "#7c4e33",       # deep wood, book covers
    "blush": "#ee9183",      # inner ears, cheeks
    "brick": "#c4553b",      # scarf, alerts, hibiscus
    "honey": "#eab34a",      # highlights, focus, honey
    "leaf": "#8fae5d",       # tunic, fresh leaves
    "moss": "#55804d",       # shaded leaves, forest
    "lagoon": "#5f9ea0",     # water, cool accents
    "sky": "#a9d3d8",        # sky, soft cool fill
    "plum": "#8b5d86",       # dream, evening, locked things
    "dusk": "#3d3857",       # curtain, night, deepest shadow
}

LINE = 3.0        # outline of characters and props
LINE_UI = 3.0     # outline of interface pieces
LINE_FINE = 2.0   # inner details and line-art pictures


def n(v):
    """Format a number compactly (one decimal, no trailing zeros)."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def style(fill=None, stroke=None, sw=None, op=None, fop=None, cap=None, join=None):
    d = {}
    d["fill"] = fill if fill is not None else "none"
    if stroke:
        d["stroke"] = stroke
        d["stroke_width"] = n(sw if sw is not None else LINE)
        d["stroke_linejoin"] = join or "round"
        if cap:
            d["stroke_linecap"] = cap
    if op is not None:
        d["opacity"] = n2(op)
    if fop is not None:
        d["fill_opacity"] = n2(fop)
    return attrs(**d)


def n2(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return s or "0"


def circle(cx, cy, r, **st):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), style(**st))


def ellipse(cx, cy, rx, ry, rot=0.0, **st):
    t = ""
    if abs(rot) > 0.05:
        t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy))
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (
        n(cx), n(cy), n(max(rx, 0.1)), n(max(ry, 0.1)), t, style(**st))


def rect(x, y, w, h, r=0.0, **st):
    rr = ' rx="%s"' % n(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        n(x), n(y), n(w), n(h), rr, style(**st))


def line(x1, y1, x2, y2, **st):
    st.setdefault("cap", "round")
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        n(x1), n(y1), n(x2), n(y2), style(**st))


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def polyline(points, **st):
    st.setdefault("cap", "round")
    return '<polyline points="%s" %s/>' % (pts(points), style(**st))


def polygon(points, **st):
    return '<polygon points="%s" %s/>' % (pts(points), style(**st))


def path(d, **st):
    return '<path d="%s" %s/>' % (d, style(**st))


def capsule(x1, y1, x2, y2, width, fill, stroke=None, sw=LINE):
    """A limb: a round-capped thick line with an outline drawn under it."""
    out = []
    if stroke:
        out.append(line(x1, y1, x2, y2, stroke=stroke, sw=width + 2 * sw))
    out.append(line(x1, y1, x2, y2, stroke=fill, sw=width))
    return "".join(out)


def smooth_closed(points):
    """Closed Catmull-Rom curve through points, as a path of cubic Beziers."""
    k = len(points)
    d = "M%s %s" % (n(points[0][0]), n(points[0][1]))
    for i in range(k):
        p0 = points[(i - 1) % k]
        p1 = points[i]
        p2 = points[(i + 1) % k]
        p3 = points[(i + 2) % k]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += "C%s %s %s %s %s %s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]),
                                      n(p2[0]), n(p2[1]))
    return d + "Z"


def smooth_open(points):
    k = len(points)
    d = "M%s %s" % (n(points[0][0]), n(points[0][1]))
    for i in range(k - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, k - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += "C%s %s %s %s %s %s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]),
                                      n(p2[0]), n(p2[1]))
    return d


def blob(cx, cy, r, lumps, amp, phase=0.0, squash=1.0):
    """A soft cloud/bush outline: a circle with gentle lumps."""
    ptsl = []
    m = lumps * 2
    for i in range(m):
        a = phase + 2 * math.pi * i / m
        rr = r * (1 + (amp if i % 2 == 0 else -amp * 0.3))
        ptsl.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return smooth_closed(ptsl)


def rot(px, py, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = px - cx, py - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a),
            cy + dx * math.sin(a) + dy * math.cos(a))


def g(body, transform=None, opacity=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % n2(opacity)
    return "<g%s>%s</g>" % (a, body)


# The first line of every sprite this kit writes (docs/scene-format.md, "Generated files").
HEADER = "<!-- generated by tools/art/make_art.py: edit the generator, not this file -->\n"


def svg(w, h, body):
    return (HEADER + '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
            'viewBox="0 0 %s %s">\n%s\n</svg>\n' % (n(w), n(h), n(w), n(h), body))


# Where assets/sprites/ is written: the repository, or the folder given to make_art.py --out.
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                     "..", ".."))
WRITTEN = []


def write(relpath, w, h, parts, meta=None):
    """Write assets/sprites/<relpath>.svg (and .meta.json when meta is given)."""
    full = os.path.join(ROOT, "assets", "sprites", relpath + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    body = "\n".join(parts) if isinstance(parts, (list, tuple)) else parts
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg(w, h, body))
    WRITTEN.append(relpath)
    mpath = os.path.join(ROOT, "assets", "sprites", relpath + ".meta.json")
    if meta:
        m = {"pivot": meta.get("pivot", [0.5, 0.5]), "pixelsPerUnit": meta.get("ppu", 1)}
        if "border" in meta:
            m["border"] = meta["border"]
        with open(mpath, "w", encoding="utf-8") as f:
            f.write(json.dumps(m) + "\n")
    elif os.path.exists(mpath):
        os.remove(mpath)
