"""Fennow, the hero: one posable puppet drawn from shapes, and every frame of
his animation set. A pose is a dictionary of joint values; each frame is a
real pose (feet, bob, squash, ears, tail, arms), not a rotated copy.

Turning is done with a yaw angle: 0 faces the viewer, 90 faces right, 180
faces away. Every feature sits at a longitude on the head or body and is
placed with sin/cos of (longitude + yaw), so the five walking directions and
the turning frames between them come from the same build."""

import math

from svgkit import (P, LINE, LINE_FINE, capsule, circle, ellipse, path, line,
                    smooth_closed, smooth_open, rot, write, n)

W, H = 200, 240      # canvas of every hero frame
CX = 100             # centre line
GROUND = 228         # feet rest here (12 units above the bottom edge)
PIVOT = [0.5, round((H - GROUND) / H, 3)]   # 0.05: between the feet
META = {"pivot": PIVOT, "ppu": 1}

YAW = {"down": 0, "diagonal_down": 45, "horizontal": 90, "diagonal_up": 135, "up": 180}
IDLE_YAW = 30


def base_pose(**kw):
    p = {
        "yaw": IDLE_YAW, "bob": 0.0, "sway": 0.0, "sx": 1.0, "sy": 1.0,
        "head_dy": 0.0, "head_tilt": 0.0, "head_dx": 0.0, "lean": 0.0,
        "leg": [(0.0, 0.0), (0.0, 0.0)],       # (stride -1..1, lift px) for near/far leg
        "arm": [(0.0, 0.0), (0.0, 0.0)],       # (swing -1..1, raise px)
        "hands": None,                          # explicit [(x,y),(x,y)] offsets from chest
        "ear_tilt": 0.0, "ear_len": 1.0, "ear_back": 0.0,
        "tail": 0.0, "tail_front": False, "scarf": 0.0,
        "eyes": "open", "mouth": "none", "blush": 0.25, "look": (0.0, 0.0),
        "prop": None, "sit": False,
    }
    p.update(kw)
    return p


def _ear(bx, by, lean, length, width, inner_f, back_view, far):
    """One big fennec ear rooted at (bx, by), leaning `lean` degrees."""
    tip = rot(bx, by - length, bx, by, lean)
    l = rot(bx - width / 2, by + 4, bx, by, lean)
    r = rot(bx + width / 2, by + 4, bx, by, lean)
    ml = rot(bx - width * 0.55, by - length * 0.45, bx, by, lean)
    mr = rot(bx + width * 0.55, by - length * 0.45, bx, by, lean)
    fill = P["fur_shade"] if far else P["fur"]
    out = [path(smooth_closed([l, ml, tip, mr, r]), fill=fill, stroke=P["ink"], sw=LINE)]
    if inner_f > 0.08 and not back_view:
        iw = width * 0.56 * inner_f
        it = rot(bx, by - length * 0.82, bx, by, lean)
        il = rot(bx - iw / 2, by - 2, bx, by, lean)
        ir = rot(bx + iw / 2, by - 2, bx, by, lean)
        iml = rot(bx - iw * 0.55, by - length * 0.42, bx, by, lean)
        imr = rot(bx + iw * 0.55, by - length * 0.42, bx, by, lean)
        out.append(path(smooth_closed([il, iml, it, imr, ir]), fill=P["blush"]))
        # a few pale fur tufts at the ear's base
        t1 = rot(bx - iw * 0.2, by - length * 0.18, bx, by, lean)
        t2 = rot(bx, by - length * 0.34, bx, by, lean)
        out.append(line(t1[0], t1[1], t2[0], t2[1], stroke=P["cream"], sw=LINE_FINE))
    else:
        # back of the ear: a soft darker rim toward the tip
        s = rot(bx, by - length * 0.25, bx, by, lean)
        e = rot(bx, by - length * 0.75, bx, by, lean)
        out.append(line(s[0], s[1], e[0], e[1], stroke=P["fur_shade"], sw=LINE_FINE, op=0.7))
    return "".join(out)


def _tail(bx, by, ang, length, front):
    """Bushy tail from (bx, by); ang in degrees from straight up (negative = left)."""
    pts = []
    # teardrop: narrow root, fat body, round tip
    prof = [(0.0, 0.0), (0.25, 13), (0.55, 19), (0.82, 16), (1.0, 0.0)]
    left, right = [], []
    for t, wdt in prof:
        # curve the tail's spine a little toward its tip
        x = bx + 0.0
        y = by - length * t
        cx_, cy_ = rot(x + 10 * t * t * (1 if ang >= 0 else -1), y, bx, by, ang)
        a = math.radians(ang)
        nx, ny = math.cos(a), math.sin(a)
        left.append((cx_ - nx * wdt, cy_ - ny * wdt))
        right.append((cx_ + nx * wdt, cy_ + ny * wdt))
    pts = left + right[::-1][1:-1]
    out = [path(smooth_closed(pts), fill=P["fur"], stroke=P["ink"], sw=LINE)]
    # cream tip
    tipc = rot(bx + 10 * (1 if ang >= 0 else -1) * 0.81, by - length * 0.86, bx, by, ang)
    out.append(ellipse(tipc[0], tipc[1], 11, 13, rot=ang, fill=P["cream"]))
    # a fur stroke along the tail
    m1 = rot(bx, by - length * 0.3, bx, by, ang)
    m2 = rot(bx + 4 * (1 if ang >= 0 else -1), by - length * 0.6, bx, by, ang)
    out.append(line(m1[0], m1[1], m2[0], m2[1], stroke=P["fur_shade"], sw=LINE_FINE))
    return "".join(out)


def _eye(x, y, kind, fx, look):
    lx, ly = look
    if kind == "open":
        return (ellipse(x + lx, y + ly, 4.6 * fx, 6.2, fill=P["ink"]) +
                circle(x + lx + 1.4 * fx, y + ly - 2.2, 1.6, fill=P["cream"]))
    if kind == "down":
        # lowered lid: a soft fur-coloured cap with a downward-curving edge
        return (ellipse(x + lx, y + 1.5 + ly, 4.4 * fx, 5.2, fill=P["ink"]) +
                path("M%s %sQ%s %s %s %sL%s %sL%s %sZ" % (
                    n(x - 6 * fx), n(y - 1), n(x), n(y + 3.5), n(x + 6 * fx), n(y - 1),
                    n(x + 6 * fx), n(y - 8), n(x - 6 * fx), n(y - 8)), fill=P["fur"]) +
                path("M%s %sQ%s %s %s %s" % (n(x - 6 * fx), n(y - 1), n(x), n(y + 3.5),
                                            n(x + 6 * fx), n(y - 1)),
                     stroke=P["ink"], sw=LINE_FINE, cap="round"))
    if kind == "closed":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5 * fx), n(y + 1), n(x), n(y + 5),
                                           n(x + 5 * fx), n(y + 1)),
                    stroke=P["ink"], sw=LINE_FINE + 0.5, cap="round")
    if kind == "happy":
        return path("M%s %sQ%s %s %s %s" % (n(x - 5 * fx), n(y + 2), n(x), n(y - 4),
                                           n(x + 5 * fx), n(y + 2)),
                    stroke=P["ink"], sw=LINE_FINE + 0.5, cap="round")
    return ""


def _mouth(x, y, kind, fx):
    if kind == "small":
        return path("M%s %sQ%s %s %s %s" % (n(x - 4 * fx), n(y), n(x), n(y + 3),
                                           n(x + 4 * fx), n(y)),
                    stroke=P["ink"], sw=LINE_FINE, cap="round")
    if kind == "smile":
        return path("M%s %sQ%s %s %s %s" % (n(x - 6 * fx), n(y - 1), n(x), n(y + 5),
                                           n(x + 6 * fx), n(y - 1)),
                    stroke=P["ink"], sw=LINE_FINE, cap="round")
    if kind == "open":
        return (ellipse(x, y + 2, 4.5 * fx, 4.2, fill=P["ink"]) +
                ellipse(x, y + 3.8, 2.8 * fx, 1.8, fill=P["brick"]))
    if kind == "wide":
        return (ellipse(x, y + 3, 6 * fx, 6, fill=P["ink"]) +
                ellipse(x, y + 5.5, 4 * fx, 2.6, fill=P["brick"]))
    return ""


def _book(x, y, openness, tilt=0.0):
    """The tea book held at (x, y): openness 0 = closed, 1 = open flat."""
    out = []
    if openness < 0.5:
        out.append(path(smooth_closed([(x - 18, y - 13), (x + 18, y - 14), (x + 19, y + 13),
                                       (x - 19, y + 14)]), fill=P["bark"], stroke=P["ink"], sw=LINE))
        out.append(ellipse(x, y, 6, 5, fill=P["honey"]))
    else:
        spread = 26 + 6 * (openness - 0.5)
        out.append(path("M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            n(x - spread), n(y - 10), n(x), n(y - 6), n(x + spread), n(y - 10),
            n(x + spread + 1), n(y + 12), n(x), n(y + 16), n(x - spread - 1), n(y + 12)),
            fill=P["bark"], stroke=P["ink"], sw=LINE))
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            n(x - spread + 3), n(y - 12), n(x - spread / 2), n(y - 14), n(x), n(y - 8),
            n(x), n(y + 12), n(x - spread / 2), n(y + 7), n(x - spread + 3), n(y + 9)),
            fill=P["cream"], stroke=P["ink"], sw=LINE_FINE))
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            n(x + spread - 3), n(y - 12), n(x + spread / 2), n(y - 14), n(x), n(y - 8),
            n(x), n(y + 12), n(x + spread / 2), n(y + 7), n(x + spread - 3), n(y + 9)),
            fill=P["cream"], stroke=P["ink"], sw=LINE_FINE))
        for k in range(3):
            yy = y - 5 + k * 5
            out.append(line(x - spread + 8, yy, x - 5, yy + 1, stroke=P["ink_soft"], sw=1.5))
        out.append(ellipse(x + spread / 2, y, 6, 5, fill=P["leaf"]))
    body = "".join(out)
    if abs(tilt) > 0.1:
        body = '<g transform="rotate(%s %s %s)">%s</g>' % (n(tilt), n(x), n(y), body)
    return body


def _map(x, y, openness, flutter=0.0):
    """The folded town map held at (x, y)."""
    if openness < 0.5:
        return (path(smooth_closed([(x - 14, y - 10), (x + 14, y - 11), (x + 15, y + 10),
                                    (x - 14, y + 11)]), fill=P["paper"], stroke=P["ink"], sw=LINE)
                + line(x - 6, y - 2, x + 6, y - 2, stroke=P["moss"], sw=LINE_FINE))
    hw = 40 + 4 * (openness - 0.5)
    f = flutter
    pts = [(x - hw, y - 16 + f), (x - hw / 3, y - 19), (x + hw / 3, y - 16), (x + hw, y - 19 - f),
           (x + hw + 1, y + 15 - f), (x + hw / 3, y + 18), (x - hw / 3, y + 15), (x - hw - 1, y + 18 + f)]
    out = [path("M" + "L".join("%s %s" % (n(a), n(b)) for a, b in pts) + "Z",
                fill=P["paper"], stroke=P["ink"], sw=LINE)]
    out.append(line(x - hw / 3, y - 19, x - hw / 3, y + 15, stroke=P["sand"], sw=LINE_FINE))
    out.append(line(x + hw / 3, y - 16, x + hw / 3, y + 18, stroke=P["sand"], sw=LINE_FINE))
    out.append(path(smooth_open([(x - hw + 6, y + 8), (x - 10, y + 2), (x + 8, y + 8), (x + hw - 8, y - 4)]),
                    stroke=P["brick"], sw=LINE_FINE, cap="round"))
    out.append(ellipse(x - hw + 14, y - 6, 8, 5, fill=P["moss"]))
    out.append(ellipse(x + 14, y - 6, 9, 5, fill=P["lagoon"]))
    out.append(circle(x + hw - 10, y - 6, 3, fill=P["brick"]))
    return "".join(out)


def _cup(x, y, vapour):
    out = [path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        n(x - 10), n(y - 7), n(x + 10), n(y - 7), n(x + 10), n(y + 8), n(x), n(y + 8),
        n(x - 10), n(y + 8), n(x - 10), n(y - 7)), fill=P["cream"], stroke=P["ink"], sw=LINE),
        ellipse(x, y - 7, 10, 2.5, fill=P["fur_shade"], stroke=P["ink"], sw=LINE_FINE),
        path("M%s %sQ%s %s %s %s" % (n(x + 10), n(y - 3), n(x + 17), n(y), n(x + 9), n(y + 4)),
             stroke=P["ink"], sw=LINE_FINE, cap="round")]
    if vapour:
        out.append(path(smooth_open([(x - 3, y - 12), (x - 6, y - 18 - vapour), (x - 1, y - 24 - vapour),
                                     (x - 4, y - 30 - vapour)]), stroke=P["cream"], sw=LINE_FINE + 1, cap="round",
                        op=0.9))
    return "".join(out)


def draw(p, head_only=False):
    """Return the SVG body of one hero frame for pose p (only his head, ears and face with
    head_only, for the icon)."""
    th = math.radians(p["yaw"])
    s_, c_ = math.sin(th), math.cos(th)
    bob = p["bob"]
    sit = p["sit"]
    parts = []   # (depth, svg)

    hip_y = GROUND - (8 if sit else 22) + (0 if sit else bob * 0.3)
    bx = CX + p["sway"]
    body_cy = GROUND - (32 if sit else 46) + bob
    head_cx = bx + p["head_dx"] + p["lean"] * 0.6 + 4 * s_
    head_cy = GROUND - (88 if sit else 102) + bob + p["head_dy"]

    # ground shadow (squashes as he rises)
    sh = 1.0 - min(abs(bob), 6) * 0.03
    parts.append((-9, ellipse(CX, GROUND + 1, (42 if sit else 30) * sh, 6 * sh, fill=P["ink"], fop=0.18)))

    # legs: near (index 0, longitude -90) and far (index 1, longitude +90)
    for i, lam in enumerate((-90.0, 90.0)):
        a = math.radians(lam) + th
        hx = bx + 13 * math.sin(a)
        depth = math.cos(a)
        stride, lift = p["leg"][i]
        if sit:
            fx_ = hx + 24 * s_ + (3 * math.sin(a))
            fy = GROUND - 2 - lift
            hy = hip_y - 6
        else:
            fx_ = hx + stride * 15 * s_ + (0 if abs(s_) > 0.5 else 2 * math.sin(a))
            fy = GROUND - 5 - lift + stride * 5 * c_
            hy = hip_y
        col = P["fur_shade"] if depth < -0.2 else P["fur"]
        leg = capsule(hx, hy, fx_, fy - 2, 12, col, P["ink"])
        foot = ellipse(fx_ + 3 * s_, fy, 9 + 2 * abs(s_), 6, fill=col, stroke=P["ink"], sw=LINE)
        parts.append((-0.5 + 0.1 * depth, leg + foot))

    # tail, rooted at the back of the hips
    ta = th + math.pi
    tbx = bx + 20 * math.sin(ta)
    tby = body_cy + 14
    tdepth = math.cos(ta)
    tang = -(38 + 22 * abs(s_)) * (1 if s_ >= -0.01 else -1) + p["tail"]
    if c_ < -0.9:
        # seen from behind the tail swings out to the side below the head
        tang = -72 + p["tail"]
    if p["tail_front"]:
        parts.append((0.9, _tail(bx + 18, body_cy + 16, -20 + p["tail"], 58, True)))
    else:
        parts.append((0.3 if tdepth > 0.3 else -0.8, _tail(tbx, tby, tang, 62, tdepth > 0.3)))

    # body: a soft pear-shaped tunic
    rx, ry = 27 * p["sx"], 27 * p["sy"]
    top = body_cy - ry
    bot = body_cy + ry * 0.85
    lean = p["lean"]
    body_pts = [(bx - rx * 0.55 + lean, top + 4), (bx + rx * 0.55 + lean, top + 4),
                (bx + rx * 1.02, body_cy + ry * 0.35), (bx + rx * 0.8, bot),
                (bx, bot + 3), (bx - rx * 0.8, bot), (bx - rx * 1.02, body_cy + ry * 0.35)]
    body = [path(smooth_closed(body_pts), fill=P["leaf"], stroke=P["ink"], sw=LINE)]
    # hem band
    body.append(path("M%s %sQ%s %s %s %s" % (n(bx - rx * 0.86), n(bot - 5), n(bx), n(bot + 4),
                                            n(bx + rx * 0.86), n(bot - 5)),
                     stroke=P["moss"], sw=LINE_FINE + 1, cap="round"))
    # front pocket with a leaf stitch, shown while he faces us
    if c_ > 0.15:
        px_ = bx + 14 * s_ + lean * 0.5
        body.append(path("M%s %sL%s %sQ%s %s %s %sZ" % (
            n(px_ - 8 * c_), n(body_cy + 2), n(px_ + 8 * c_), n(body_cy + 2),
            n(px_), n(body_cy + 16), n(px_ - 8 * c_), n(body_cy + 2)),
            fill=P["moss"], stroke=P["ink"], sw=LINE_FINE))
    parts.append((0, "".join(body)))

    # scarf ring under the chin and its loose end
    sy_ = top + 6
    parts.append((0.2, ellipse(bx + lean * 0.8 + 2 * s_, sy_, 22, 8, fill=P["brick"], stroke=P["ink"], sw=LINE)))
    ea = math.radians(150) + th
    ex = bx + 16 * math.sin(ea)
    edepth = math.cos(ea)
    fl = p["scarf"]
    end_pts = [(ex - 5, sy_ + 2), (ex + 5, sy_ + 2), (ex + 6 - 6 * s_ * (1 + fl), sy_ + 22),
               (ex - 4 - 8 * s_ * (1 + fl), sy_ + 24 - 3 * fl)]
    parts.append((0.25 if edepth > 0 else -0.3,
                  path(smooth_closed(end_pts), fill=P["brick"], stroke=P["ink"], sw=LINE)))

    # arms: shoulders at longitude -90 (near) / +90 (far)
    chest = (bx + lean, body_cy - 4)
    for i, lam in enumerate((-90.0, 90.0)):
        a = math.radians(lam) + th
        shx = bx + lean + 22 * math.sin(a) * (1 if not sit else 0.95)
        shy = top + 12
        depth = math.cos(a)
        if p["hands"]:
            hx_, hy_ = p["hands"][i]
            hx_ += chest[0]
            hy_ += chest[1]
        else:
            swing, raise_ = p["arm"][i]
            out = 6 * math.sin(a)
            hx_ = shx + out + swing * 13 * s_
            hy_ = shy + 24 - raise_ + swing * 4 * c_
        col = P["leaf"] if depth > -0.2 else P["moss"]
        arm = capsule(shx, shy, hx_, hy_, 10, col, P["ink"])
        hand = circle(hx_, hy_, 6.5, fill=P["fur"] if depth > -0.2 else P["fur_shade"],
                      stroke=P["ink"], sw=LINE)
        d = 0.45 if depth > -0.2 else -0.6
        if p["hands"]:
            d = 0.6 if depth > -0.5 else 0.55
        parts.append((d + 0.01 * i, arm + hand))

    # props held in both hands
    if p["prop"]:
        kind, amt = p["prop"]
        if p["hands"]:
            mx = chest[0] + (p["hands"][0][0] + p["hands"][1][0]) / 2
            my = chest[1] + (p["hands"][0][1] + p["hands"][1][1]) / 2 - 4
        else:
            mx, my = chest
        if kind == "book":
            parts.append((0.58, _book(mx, my, amt)))
        elif kind == "map":
            parts.append((0.58, _map(mx, my - 4, amt, p.get("flutter", 0.0))))
        elif kind == "cup":
            parts.append((0.58, _cup(mx, my, amt)))

    # head: ears behind, then skull, face
    tilt = p["head_tilt"]
    head = []
    ears = []
    for side, lam in ((-1, -52.0), (1, 52.0)):
        a = math.radians(lam) + th
        sa = math.sin(a)
        ebx = head_cx + 25 * sa + 7 * math.cos(a) * abs(s_)
        eby = head_cy - 22
        lean_e = (18 + p["ear_tilt"]) * max(-1.0, min(1.0, sa / 0.8)) - 12 * s_ - p["ear_back"] * (1 if s_ >= 0 else -1)
        far = math.cos(a) < -0.3
        ears.append((math.cos(a), _ear(ebx, eby, lean_e, 64 * p["ear_len"], 34, max(0.0, c_ * 0.9 + 0.1 * (1 - abs(s_))),
                                       c_ < -0.2, far)))
    ears.sort(key=lambda e: e[0])
    head.extend(e[1] for e in ears)
    # skull with cheek fluff
    hr = 37
    skull = [(head_cx - hr, head_cy), (head_cx - hr * 0.75, head_cy - hr * 0.72), (head_cx, head_cy - hr * 0.95),
             (head_cx + hr * 0.75, head_cy - hr * 0.72), (head_cx + hr, head_cy),
             (head_cx + hr * 0.9, head_cy + hr * 0.55), (head_cx + hr * 0.45, head_cy + hr * 0.85),
             (head_cx, head_cy + hr * 0.8), (head_cx - hr * 0.45, head_cy + hr * 0.85),
             (head_cx - hr * 0.9, head_cy + hr * 0.55)]
    head.append(path(smooth_closed(skull), fill=P["fur"], stroke=P["ink"], sw=LINE))
    if c_ < -0.2:
        # back of the head: a lighter crown tuft and the nape
        head.append(path(smooth_open([(head_cx - 12, head_cy - 30), (head_cx - 3, head_cy - 20), (head_cx + 6, head_cy - 31)]),
                         stroke=P["fur_shade"], sw=LINE_FINE, cap="round"))
        head.append(ellipse(head_cx + 14 * s_, head_cy + 18, 16, 9, fill=P["sand"], op=0.8))
    else:
        fxs = max(0.35, c_)
        # pale face mask
        mx = head_cx + 24 * s_
        head.append(ellipse(mx, head_cy + 14, 22 - 6 * abs(s_), 14, fill=P["cream"]))
        for side, lam in ((-1, -32.0), (1, 32.0)):
            a = math.radians(lam) + th
            if math.cos(a) > 0.12:
                ex_ = head_cx + 31 * math.sin(a)
                ey_ = head_cy - 1
                head.append(_eye(ex_, ey_, p["eyes"], max(0.45, math.cos(a)), p["look"]))
                if p["blush"] > 0:
                    head.append(ellipse(ex_ + 2 * math.sin(a), ey_ + 12, 6 * max(0.5, math.cos(a)), 3.5,
                                        fill=P["blush"], op=min(1.0, p["blush"])))
        # snout: in profile it pushes past the skull outline
        nx_ = head_cx + (36 + 6 * abs(s_)) * s_
        ny_ = head_cy + 9
        if abs(s_) > 0.5:
            head.append(path(smooth_closed([(head_cx + 22 * s_, ny_ - 7), (nx_, ny_ - 3), (nx_ + 3 * s_, ny_ + 3),
                                            (head_cx + 26 * s_, ny_ + 10)]), fill=P["cream"], stroke=P["ink"], sw=LINE_FINE))
        head.append(ellipse(nx_ + 2 * s_, ny_ - 1, 5.5, 4.2, fill=P["ink"]))
        head.append(circle(nx_ + 2 * s_ - 1.5, ny_ - 2.5, 1.3, fill=P["cream"]))
        head.append(_mouth(head_cx + 30 * s_ - 2 * s_, ny_ + 9, p["mouth"], fxs))
    hbody = "".join(head)
    if abs(tilt) > 0.1:
        hbody = '<g transform="rotate(%s %s %s)">%s</g>' % (n(tilt), n(head_cx), n(head_cy + 30), hbody)
    if head_only:
        return [hbody]
    parts.append((0.5, hbody))

    parts.sort(key=lambda x: x[0])
    return [s for _, s in parts]


def frame(name, pose):
    write("fennow/" + name, W, H, draw(pose), META)


ANIMS = []   # (name, frame count, fps, loop, note)


def walk_pose(yaw, i, nframes=6):
    ph = 2 * math.pi * i / nframes
    sL = math.sin(ph)
    sR = -sL
    liftL = max(0.0, math.cos(ph)) * 9
    liftR = max(0.0, -math.cos(ph)) * 9
    pas = abs(math.cos(ph))        # 1 at passing, 0 at contact
    side = abs(math.sin(math.radians(yaw))) > 0.5
    return base_pose(
        yaw=yaw, bob=-5 * pas, sx=1 + 0.05 * (1 - pas), sy=1 - 0.06 * (1 - pas) + 0.03 * pas,
        sway=0 if side else 2.5 * math.sin(ph),
        head_tilt=(0 if side else 3 * math.sin(ph)), head_dy=1.5 * (1 - pas),
        lean=3 * math.sin(math.radians(yaw)),
        leg=[(sL, liftL), (sR, liftR)],
        arm=[(-sL * 0.9, 2 * pas), (-sR * 0.9, 2 * pas)],
        ear_tilt=7 * math.cos(2 * ph - 1.2), ear_len=1 - 0.03 * math.cos(2 * ph - 1.2),
        ear_back=6 if side else 0,
        tail=14 * math.sin(ph), scarf=0.6 + 0.4 * math.sin(2 * ph),
        eyes="open", mouth="small" if i % 3 == 1 else "none", blush=0.25)


def build():
    # walking: six frames per direction
    for d, yaw in YAW.items():
        for i in range(6):
            frame("walk_%s_%d" % (d, i), walk_pose(yaw, i))
        ANIMS.append(("walk_" + d, 6, 10, True,
                      "WalkBlend %s" % {"up": "0", "diagonal_up": "0.125", "horizontal": "0.25",
                                        "diagonal_down": "0.375", "down": "0.5"}[d]))

    # idle-to-walk: turning from the idle yaw toward the walking yaw, with an
    # anticipation squash and the first foot leaving the ground
    counts = {"down": 1, "diagonal_down": 1, "horizontal": 2, "diagonal_up": 2, "up": 4}
    tb = {"down": "0", "diagonal_down": "0", "horizontal": "0.33", "diagonal_up": "0.66", "up": "1"}
    for d, yaw in YAW.items():
        k = counts[d]
        for j in range(k):
            t = (j + 1) / (k + 1.0)
            y = IDLE_YAW + (yaw - IDLE_YAW) * t
            side = abs(math.sin(math.radians(y))) > 0.5
            frame("idle_to_walk_%s_%d" % (d, j), base_pose(
                yaw=y, bob=2.5 - 4 * t, sx=1.05 - 0.05 * t, sy=0.94 + 0.06 * t,
                lean=4 * t * math.sin(math.radians(y)), head_dy=2 * (1 - t),
                leg=[(0.5 * t, 7 * t), (-0.2 * t, 0)], arm=[(-0.5 * t, 0), (0.4 * t, 0)],
                ear_tilt=10 * (1 - t), ear_back=5 * t if side else 0, tail=-8 + 10 * t,
                scarf=0.3 * t, eyes="open" if j % 2 == 0 else "open"))
        ANIMS.append(("idle_to_walk_" + d, k, 15, False,
                      "TransitionBlend %s; played backward for walk-to-idle" % tb[d]))

    # idle: breathing, a tail sway, one blink
    idle = [
        dict(sy=1.0, sx=1.0, tail=0, ear_tilt=0),
        dict(sy=1.015, sx=0.995, bob=-0.5, tail=3, ear_tilt=-1),
        dict(sy=1.03, sx=0.99, bob=-1, tail=6, ear_tilt=-2, eyes="closed"),
        dict(sy=1.02, sx=0.99, bob=-1, tail=5, ear_tilt=-2),
        dict(sy=1.01, sx=1.0, bob=-0.5, tail=2, ear_tilt=3, ear_len=0.97),
        dict(sy=1.0, sx=1.01, tail=-2, ear_tilt=1),
    ]
    for i, kw in enumerate(idle):
        frame("idle_%d" % i, base_pose(mouth="smile" if i in (0, 5) else "none", **kw))
    ANIMS.append(("idle", 6, 6, True, "IdleBlend 0 (normal)"))

    # shy a: hands clasped in front, head lowered, ears drooping, toe turned in
    for i in range(2):
        frame("shy_a_%d" % i, base_pose(
            yaw=20, head_tilt=-7 - i, head_dy=3, sy=0.98 + 0.01 * i, bob=i * -0.5,
            hands=[(-4, 20), (6, 20)], ear_tilt=24 + 2 * i, ear_len=0.95, ear_back=4,
            leg=[(0.1, 3), (0, 0)], eyes="down", look=(-1.5, 0), mouth="small",
            blush=1.0, tail=-6 + 3 * i))
    ANIMS.append(("shy_a", 2, 3, True, "IdleBlend 0.3"))
    # in-between: caught halfway, eyes shut
    frame("shy_transition_0", base_pose(
        yaw=30, head_tilt=-3, head_dy=2, sy=0.97, sx=1.02, hands=[(-10, 10), (10, 12)],
        ear_tilt=16, ear_back=3, eyes="closed", blush=0.9, tail=4))
    ANIMS.append(("shy_transition", 1, 10, False, "IdleBlend 0.6 (held 0.1 s)"))
    # shy b: hugging his own tail, peeking over it
    for i in range(2):
        frame("shy_b_%d" % i, base_pose(
            yaw=40, head_tilt=5 + i, head_dy=2, sy=0.97 + 0.01 * i, tail_front=True, tail=-4 + 3 * i,
            hands=[(8, 8), (20, 12)], ear_tilt=20, ear_len=0.94, ear_back=8,
            eyes="happy" if i == 0 else "down", look=(1, 0), blush=1.0, mouth="none"))
    ANIMS.append(("shy_b", 2, 3, True, "IdleBlend 1"))

    # talking, three moods blended by TalkBlend
    for i in range(3):
        frame("talk_shy_%d" % i, base_pose(
            yaw=25, head_tilt=-3 + (2 if i == 1 else 0), head_dy=1, hands=[(-2, 22), (8, 22)],
            ear_tilt=14, ear_back=2, eyes="open" if i != 2 else "down", look=(-1, 1),
            mouth=["small", "open", "none"][i], blush=0.8, bob=-0.5 * (i == 1), tail=-4))
    ANIMS.append(("talk_shy", 3, 8, True, "TalkBlend 0"))
    for i in range(3):
        frame("talk_calm_%d" % i, base_pose(
            yaw=30, head_tilt=[0, 2, -1][i], hands=[(-20, 14), (12 - 2 * i, -2 - 3 * (i == 1))],
            ear_tilt=[2, 0, 3][i], eyes="open", mouth=["open", "smile", "small"][i],
            blush=0.4, bob=[0, -1, 0][i], tail=[0, 4, 2][i]))
    ANIMS.append(("talk_calm", 3, 8, True, "TalkBlend 0.5"))
    for i in range(3):
        up = [0, 1, 0.5][i]
        frame("talk_bold_%d" % i, base_pose(
            yaw=35, head_tilt=[3, -2, 1][i], bob=-3 * up, sy=1 + 0.04 * up, sx=1 - 0.02 * up,
            hands=[(-32 - 4 * up, -4 - 12 * up), (30 + 4 * up, -6 - 14 * up)],
            ear_tilt=-6 - 4 * up, ear_len=1.03, eyes="happy" if i == 1 else "open",
            mouth=["wide", "open", "smile"][i], blush=0.5, tail=6 + 10 * up,
            leg=[(0, 3 * up), (0, 0)]))
    ANIMS.append(("talk_bold", 3, 8, True, "TalkBlend 1"))

    # reading the tea book: take it out, open it, then read
    frame("read_book_start_0", base_pose(yaw=15, hands=[(-6, 16), (8, 16)], prop=("book", 0.0),
                                         head_tilt=-2, head_dy=1, eyes="down", ear_tilt=4))
    frame("read_book_start_1", base_pose(yaw=10, hands=[(-24, 8), (24, 8)], prop=("book", 0.7),
                                         head_tilt=-4, head_dy=3, sy=0.98, eyes="down", ear_tilt=2, tail=3))
    ANIMS.append(("read_book_start", 2, 10, False, "trigger read_book; then read_book"))
    for i in range(3):
        frame("read_book_%d" % i, base_pose(
            yaw=10, hands=[(-26, 8 - (i == 1)), (26, 8 - (i == 1))], prop=("book", 1.0),
            head_tilt=-4 + (i == 2) * 2, head_dy=3, sy=0.98 + 0.01 * (i == 1),
            eyes=["down", "down", "closed"][i] if i != 2 else "down", look=(i - 1, 0),
            ear_tilt=2 + 2 * (i == 1), tail=3 + 3 * i, mouth="small" if i == 1 else "none"))
    ANIMS.append(("read_book", 3, 4, True, "loop while the book is open; read_book again plays read_book_start backward"))

    # looking at the town map
    frame("map_start_0", base_pose(yaw=15, hands=[(-6, 14), (8, 14)], prop=("map", 0.0),
                                   head_dy=1, eyes="down", ear_tilt=2))
    frame("map_start_1", base_pose(yaw=10, hands=[(-36, 0), (36, -2)], prop=("map", 0.8),
                                   head_tilt=-3, head_dy=2, eyes="down", ear_tilt=-2, tail=4))
    ANIMS.append(("map_start", 2, 10, False, "trigger map; then map"))
    for i in range(3):
        fl = [0, 2, -1][i]
        frame("map_%d" % i, base_pose(
            yaw=10, hands=[(-40, -2 + fl * 0.5), (40, -3 - fl * 0.5)], prop=("map", 1.0), flutter=fl,
            head_tilt=[-3, -1, -4][i], head_dx=[-3, 2, 0][i], head_dy=2, eyes="down",
            look=([-2, 2, 0][i], 0), ear_tilt=[-2, 0, 4][i], tail=[4, 8, 2][i]))
    ANIMS.append(("map", 3, 4, True, "loop while the map is open"))

    # sitting with a cup of tea at Grandma's table
    for i in range(2):
        frame("sitting_%d" % i, base_pose(
            yaw=25, sit=True, hands=[(2, 12 - i), (16, 13 - i)], prop=("cup", 1 + 3 * i),
            head_tilt=2 - 2 * i, head_dy=-1 * i, eyes="happy" if i else "open", mouth="smile",
            blush=0.6, ear_tilt=6 + 3 * i, tail=-10 + 4 * i))
    ANIMS.append(("sitting", 2, 2, True, "the seated hero sprite; sitting_0 alone is fine"))


def dust():
    """Two dust puffs: a round one for up/down walking, a long low one for sideways."""
    from svgkit import blob
    shapes = {"vertical": (64, 48, 1.0), "horizontal": (96, 40, 0.55)}
    for kind, (w, h, sq) in shapes.items():
        for i in range(3):
            t = i / 2.0
            parts = []
            grow = 0.7 + 0.45 * t
            op = [0.95, 0.8, 0.45][i]
            base_y = h - 6
            if kind == "vertical":
                puffs = [(-12, -8, 11), (6, -10, 13), (0, -20, 10), (14, -4, 8), (-18, -2, 7)]
            else:
                puffs = [(-30, -4, 8), (-14, -9, 11), (4, -8, 12), (20, -5, 9), (33, -3, 6)]
            for j, (dx, dy, r) in enumerate(puffs):
                rr = r * grow * (1 - 0.2 * t * (j % 2))
                cx = w / 2 + dx * (0.85 + 0.3 * t) - (8 * t if kind == "horizontal" else 0)
                cy = base_y + dy * (0.8 + 0.6 * t) - 6 * t
                parts.append(path(blob(cx, cy, rr, 4, 0.12, phase=j + i * 0.5, squash=1.0 if kind == "vertical" else 0.9),
                                  fill=P["sand"], stroke=P["fur_shade"], sw=2.0))
            parts.append(ellipse(w / 2 - 4, base_y - 10 * grow, 6 * grow, 3 * grow, fill=P["cream"], op=0.8))
            write("fx/dust_%s_%d" % (kind, i), w, h, "<g opacity=\"%s\">%s</g>" % (op, "".join(parts)),
                  {"pivot": [0.5, 0.1], "ppu": 1})
        ANIMS.append(("fx/dust_" + kind, 3, 10, False, "spawned by the dust clouds; destroy after the last frame"))


if __name__ == "__main__":
    build()
    dust()
