"""The interface skin: bubbles, prompts, icons, on-screen buttons, menus,
the map and the instruction card. Every piece is drawn at its 720p size."""

import math

from svgkit import (P, LINE_UI, LINE_FINE, circle, ellipse, rect, line, path,
                    polygon, polyline, smooth_closed, smooth_open, blob, write, n, g)

INK = P["ink"]


def nine(relpath, w, h, border, parts):
    write(relpath, w, h, parts, {"pivot": [0.5, 0.5], "ppu": 1, "border": border})


# ---------------------------------------------------------------- glyphs
# Small pictograms used on icons and buttons, drawn inside a 40x40 box
# centred on (cx, cy) and scaled by s.

def glyph(kind, cx, cy, s=1.0, col=INK, fill=None):
    fill = fill or P["cream"]
    sw = LINE_UI
    k = lambda x, y: (cx + x * s, cy + y * s)
    out = []
    if kind == "talk":
        out.append(path(smooth_closed([k(-15, -9), k(0, -13), k(15, -9), k(16, 3), k(4, 8), k(-6, 16),
                                       k(-5, 8), k(-15, 4)]), fill=fill, stroke=col, sw=sw))
        for dx in (-7, 0, 7):
            out.append(circle(*k(dx, -2), 2.2 * s, fill=col))
    elif kind == "look":
        out.append(circle(*k(-3, -3), 10 * s, fill=fill, stroke=col, sw=sw))
        out.append(line(*k(4, 4), *k(13, 13), stroke=col, sw=sw + 2))
        out.append(path("M%s %sQ%s %s %s %s" % (n(k(-8, -5)[0]), n(k(-8, -5)[1]), n(k(-7, -9)[0]),
                                              n(k(-7, -9)[1]), n(k(-3, -10)[0]), n(k(-3, -10)[1])),
                        stroke=P["honey"], sw=LINE_FINE, cap="round"))
    elif kind == "enter":
        out.append(path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (
            n(k(-11, 15)[0]), n(k(-11, 15)[1]), n(k(-11, -6)[0]), n(k(-11, -6)[1]),
            n(k(0, -18)[0]), n(k(0, -18)[1]), n(k(11, -6)[0]), n(k(11, -6)[1]),
            n(k(11, 15)[0]), n(k(11, 15)[1])), fill=fill, stroke=col, sw=sw))
        out.append(circle(*k(5, 4), 2.2 * s, fill=col))
        out.append(line(*k(-16, 15), *k(16, 15), stroke=col, sw=sw))
    elif kind == "map":
        pts = [k(-16, -10), k(-5, -14), k(5, -10), k(16, -14), k(16, 10), k(5, 14), k(-5, 10), k(-16, 14)]
        out.append(polygon(pts, fill=fill, stroke=col, sw=sw))
        out.append(line(*k(-5, -14), *k(-5, 10), stroke=col, sw=LINE_FINE))
        out.append(line(*k(5, -10), *k(5, 14), stroke=col, sw=LINE_FINE))
        out.append(circle(*k(10, -3), 3 * s, fill=P["brick"]))
    elif kind == "play":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            r = 15 if i % 2 == 0 else 7
            pts.append(k(r * math.cos(a), r * math.sin(a) + 1))
        out.append(polygon(pts, fill=fill, stroke=col, sw=sw))
    elif kind == "paw":
        out.append(ellipse(*k(0, 6), 9 * s, 7.5 * s, fill=fill, stroke=col, sw=sw))
        for dx, dy in ((-11, -4), (-4, -11), (4, -11), (11, -4)):
            out.append(circle(*k(dx, dy), 4 * s, fill=fill, stroke=col, sw=sw))
    elif kind == "book":
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            n(k(-17, -11)[0]), n(k(-17, -11)[1]), n(k(-8, -15)[0]), n(k(-8, -15)[1]), n(k(0, -10)[0]), n(k(0, -10)[1]),
            n(k(0, 14)[0]), n(k(0, 14)[1]), n(k(-8, 9)[0]), n(k(-8, 9)[1]), n(k(-17, 12)[0]), n(k(-17, 12)[1])),
            fill=fill, stroke=col, sw=sw))
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            n(k(17, -11)[0]), n(k(17, -11)[1]), n(k(8, -15)[0]), n(k(8, -15)[1]), n(k(0, -10)[0]), n(k(0, -10)[1]),
            n(k(0, 14)[0]), n(k(0, 14)[1]), n(k(8, 9)[0]), n(k(8, 9)[1]), n(k(17, 12)[0]), n(k(17, 12)[1])),
            fill=fill, stroke=col, sw=sw))
        out.append(ellipse(*k(8, -1), 4 * s, 3 * s, fill=P["leaf"]))
    elif kind == "pause":
        out.append(rect(*k(-10, -12), 7 * s, 24 * s, r=2.5 * s, fill=fill, stroke=col, sw=sw))
        out.append(rect(*k(3, -12), 7 * s, 24 * s, r=2.5 * s, fill=fill, stroke=col, sw=sw))
    elif kind == "sprint":
        for dx in (-9, 3):
            out.append(polyline([k(dx - 4, -12), k(dx + 6, 0), k(dx - 4, 12)], stroke=col, sw=sw + 1.5))
    elif kind == "close":
        out.append(line(*k(-10, -10), *k(10, 10), stroke=col, sw=sw + 2))
        out.append(line(*k(10, -10), *k(-10, 10), stroke=col, sw=sw + 2))
    elif kind == "arrow_right":
        out.append(polygon([k(-7, -13), k(11, 0), k(-7, 13)], fill=fill, stroke=col, sw=sw))
    elif kind == "arrow_left":
        out.append(polygon([k(7, -13), k(-11, 0), k(7, 13)], fill=fill, stroke=col, sw=sw))
    elif kind == "check":
        out.append(polyline([k(-11, 0), k(-3, 9), k(12, -10)], stroke=col, sw=sw + 2))
    elif kind == "lock":
        out.append(path("M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sL%s %s" % (
            n(k(-6, -2)[0]), n(k(-6, -2)[1]), n(k(-6, -7)[0]), n(k(-6, -7)[1]), n(k(-6, -13)[0]),
            n(k(-6, -13)[1]), n(k(0, -13)[0]), n(k(0, -13)[1]), n(k(6, -13)[0]), n(k(6, -13)[1]),
            n(k(6, -7)[0]), n(k(6, -7)[1]), n(k(6, -2)[0]), n(k(6, -2)[1])), stroke=col, sw=sw))
        out.append(rect(*k(-9, -3), 18 * s, 14 * s, r=3 * s, fill=fill, stroke=col, sw=sw))
        out.append(circle(*k(0, 3), 2 * s, fill=col))
    return "".join(out)


# ---------------------------------------------------------------- bubbles

def bubbles():
    # speech bubble body: nine-slice, corners inside the 32-unit border
    body = [rect(2, 2, 92, 92, r=28, fill=P["paper"], stroke=INK, sw=LINE_UI),
            path("M36 8L60 8", stroke=P["cream"], sw=4, cap="round"),
            path("M12 84Q12 88 20 89L76 89Q84 88 84 84", stroke=P["sand"], sw=3, cap="round")]
    nine("ui/speech_bubble", 96, 96, [32, 32, 32, 32], body)
    # tail: hangs below the body's bottom edge; its top 6 units overlap the body
    tail = [path("M4 0L4 6Q12 18 8 30Q22 22 36 6L36 0Z", fill=P["paper"]),
            path("M4 6Q12 18 8 30Q22 22 36 6", stroke=INK, sw=LINE_UI, cap="round")]
    write("ui/speech_bubble_tail", 40, 32, tail, {"pivot": [0.5, 0.84], "ppu": 1})
    # description bubble: a parchment label, no tail, with a thin inner rule
    d = [rect(2, 2, 92, 92, r=12, fill=P["cream"], stroke=P["bark"], sw=LINE_UI),
         rect(9, 9, 78, 78, r=7, stroke=P["sand"], sw=LINE_FINE)]
    for cx, cy, a in ((14, 14, 45), (82, 14, 135), (82, 82, 225), (14, 82, 315)):
        ax = math.cos(math.radians(a)) * 6
        ay = math.sin(math.radians(a)) * 6
        d.append(ellipse(cx + ax * 0.3, cy + ay * 0.3, 5, 2.6, rot=a, fill=P["leaf"]))
    nine("ui/description_bubble", 96, 96, [28, 28, 28, 28], d)
    # name box: a dark pill, text drawn on it in cream
    nine("ui/name_box", 80, 44, [22, 20, 22, 20],
         [rect(2, 2, 76, 40, r=18, fill=P["bark"], stroke=INK, sw=LINE_UI),
          path("M18 9L62 9", stroke=P["fur_shade"], sw=3, cap="round")])
    # advance prompt: a bobbing honey drop pointing down (2 frames)
    for i, (dy, sq) in enumerate(((0, 1.0), (4, 0.88))):
        cy = 12 + dy
        pts = [(16 - 11 / sq, cy - 7 * sq), (16 + 11 / sq, cy - 7 * sq), (16, cy + 9 * sq)]
        write("ui/advance_prompt_%d" % i, 32, 32,
              [path(smooth_closed([pts[0], (16, cy - 9 * sq), pts[1], (16 + 3, cy + 4 * sq), pts[2],
                                   (16 - 3, cy + 4 * sq)]), fill=P["honey"], stroke=INK, sw=LINE_UI),
               circle(12, cy - 3, 2, fill=P["cream"])])


# ---------------------------------------------------------------- icons

def icons():
    for kind in ("talk", "look", "enter", "map", "play"):
        # available: a small quiet disc
        write("ui/icon_%s_available" % kind, 64, 72,
              [ellipse(32, 68, 10, 3, fill=INK, fop=0.18),
               circle(32, 36, 20, fill=P["paper"], stroke=P["ink_soft"], sw=LINE_UI, op=0.92),
               glyph(kind, 32, 36, 0.72, col=P["ink_soft"], fill=P["cream"])],
              {"pivot": [0.5, 0.0], "ppu": 1})
        # focused: larger, honey, with a pointer toward the speaker
        write("ui/icon_%s_focused" % kind, 64, 72,
              [ellipse(32, 68, 13, 3.5, fill=INK, fop=0.22),
               path("M24 52L32 64L40 52Z", fill=P["honey"], stroke=INK, sw=LINE_UI),
               circle(32, 32, 27, fill=P["honey"], stroke=INK, sw=LINE_UI),
               path("M15 24Q20 12 32 9", stroke=P["cream"], sw=3.5, cap="round"),
               rect(24, 50, 16, 5, fill=P["honey"]),
               glyph(kind, 32, 33, 0.95)],
              {"pivot": [0.5, 0.0], "ppu": 1})


# ---------------------------------------------------------------- prompts

def panel(x, y, w, h):
    return [rect(x + 4, y + 8, w - 4, h - 4, r=26, fill=INK, fop=0.22),
            rect(x + 2, y + 2, w - 6, h - 8, r=26, fill=P["paper"], stroke=INK, sw=LINE_UI),
            rect(x + 12, y + 12, w - 26, h - 28, r=17, stroke=P["sand"], sw=LINE_FINE)]


def button_plate(x, y, w, h, hl):
    fill = P["honey"] if hl else P["sand"]
    out = [rect(x + 2, y + 6, w - 4, h - 6, r=(h - 6) / 2, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
           rect(x + 2, y + 2, w - 4, h - 8, r=(h - 8) / 2, fill=fill, stroke=INK, sw=LINE_UI),
           path("M%s %sL%s %s" % (n(x + h / 2), n(y + 9), n(x + w - h / 2), n(y + 9)), stroke=P["cream"],
                sw=3, cap="round", op=0.8)]
    return out


def prompts():
    nine("ui/prompt_panel", 120, 120, [44, 44, 44, 44], panel(0, 0, 120, 120))
    write("ui/prompt_button", 200, 64, button_plate(0, 0, 200, 64, False))
    write("ui/prompt_button_highlight", 200, 64, button_plate(0, 0, 200, 64, True))
    # fixed layouts: the panel with the button plates in place
    one = panel(0, 0, 560, 280) + button_plate(180, 188, 200, 64, False)
    write("ui/prompt_layout_one", 560, 280, one)
    two = panel(0, 0, 560, 280) + button_plate(60, 188, 200, 64, False) + button_plate(300, 188, 200, 64, False)
    write("ui/prompt_layout_two", 560, 280, two)

    # button prompt frames: keyboard keycap (2 frames), wide key, gamepad faces, touch
    for i in range(2):
        dy = 3 * i
        key = [rect(2, 8, 44, 38, r=9, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
               rect(2, 2 + dy, 44, 38 - dy, r=9, fill=P["cream"], stroke=INK, sw=LINE_UI),
               rect(9, 7 + dy, 30, 4, r=2, fill=P["paper"])]
        nine("ui/prompts/key_%d" % i, 48, 48, [14, 14, 14, 14], key)
        wkey = [rect(2, 8, 92, 38, r=9, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
                rect(2, 2 + dy, 92, 38 - dy, r=9, fill=P["cream"], stroke=INK, sw=LINE_UI),
                rect(9, 7 + dy, 78, 4, r=2, fill=P["paper"])]
        write("ui/prompts/key_wide_%d" % i, 96, 48, wkey)
    faces = {"south": (0, 1), "east": (1, 0), "west": (-1, 0), "north": (0, -1)}
    for name, (fx, fy) in faces.items():
        out = [circle(28, 30, 24, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
               circle(28, 27, 24, fill=P["paper"], stroke=INK, sw=LINE_UI)]
        for dname, (dx, dy) in faces.items():
            on = dname == name
            out.append(circle(28 + dx * 12, 27 + dy * 12, 7 if on else 4,
                              fill=P["honey"] if on else P["sand"], stroke=INK if on else None, sw=LINE_FINE))
        write("ui/prompts/pad_%s" % name, 56, 56, out)
    write("ui/prompts/pad_stick", 56, 56,
          [circle(28, 28, 25, fill=P["sand"], stroke=INK, sw=LINE_UI),
           circle(28, 26, 15, fill=P["paper"], stroke=INK, sw=LINE_UI),
           circle(28, 26, 8, stroke=P["sand"], sw=LINE_FINE)] +
          [polygon([(28 + 20 * math.cos(a) + 4 * math.cos(a + 2.2), 28 + 20 * math.sin(a) + 4 * math.sin(a + 2.2)),
                    (28 + 23.5 * math.cos(a), 28 + 23.5 * math.sin(a)),
                    (28 + 20 * math.cos(a) + 4 * math.cos(a - 2.2), 28 + 20 * math.sin(a) + 4 * math.sin(a - 2.2))],
                   fill=INK) for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)])
    write("ui/prompts/pad_shoulder", 80, 48,
          [path("M6 40L6 22Q6 6 26 6L54 6Q74 6 74 22L74 40Z", fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
           path("M6 36L6 20Q6 4 26 4L54 4Q74 4 74 20L74 36Z", fill=P["paper"], stroke=INK, sw=LINE_UI)])
    for i in range(2):
        out = [circle(32, 32, 12 + 10 * i, stroke=P["honey"], sw=4 - i * 1.5, op=0.9 - 0.4 * i),
               circle(32, 32, 10 - 2 * i, fill=P["cream"], stroke=INK, sw=LINE_UI),
               circle(32, 32, 3.5, fill=P["honey"])]
        write("ui/prompts/touch_%d" % i, 64, 64, out)

    # on-screen joystick
    jb = [circle(110, 112, 100, fill=INK, fop=0.18),
          circle(110, 108, 100, fill=P["paper"], fop=0.55, stroke=INK, sw=LINE_UI),
          circle(110, 108, 70, stroke=P["sand"], sw=LINE_FINE)]
    for a in range(4):
        ang = a * math.pi / 2
        cx, cy = 110 + 86 * math.cos(ang), 108 + 86 * math.sin(ang)
        jb.append(polygon([(cx + 7 * math.cos(ang), cy + 7 * math.sin(ang)),
                           (cx + 7 * math.cos(ang + 2.3), cy + 7 * math.sin(ang + 2.3)),
                           (cx + 7 * math.cos(ang - 2.3), cy + 7 * math.sin(ang - 2.3))], fill=P["ink_soft"]))
    write("ui/joystick_base", 220, 220, jb)
    write("ui/joystick_knob", 96, 96,
          [circle(48, 52, 42, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
           circle(48, 46, 42, fill=P["honey"], stroke=INK, sw=LINE_UI),
           path("M24 34Q32 18 50 16", stroke=P["cream"], sw=5, cap="round"),
           circle(48, 46, 16, stroke=P["fur_shade"], sw=LINE_FINE)])

    # round on-screen buttons, normal and pressed
    for name, kind in (("confirm", "paw"), ("book", "book"), ("pause", "pause"), ("sprint", "sprint")):
        for pressed in (False, True):
            dy = 5 if pressed else 0
            out = [circle(56, 60, 50, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
                   circle(56, 54 + dy, 50 - (2 if pressed else 0), fill=P["sand"] if pressed else P["paper"],
                          stroke=INK, sw=LINE_UI)]
            if not pressed:
                out.append(path("M24 40Q32 16 58 12", stroke=P["cream"], sw=5, cap="round"))
            out.append(glyph(kind, 56, 54 + dy, 1.45))
            write("ui/button_%s%s" % (name, "_pressed" if pressed else ""), 112, 112, out)


# ---------------------------------------------------------------- menus

def menus():
    nine("ui/menu_row", 96, 64, [28, 28, 28, 28],
         [rect(2, 4, 92, 56, r=22, fill=P["paper"], stroke=P["ink_soft"], sw=LINE_FINE, op=0.85)])
    nine("ui/menu_row_highlight", 96, 64, [28, 28, 28, 28],
         [rect(2, 6, 92, 56, r=22, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
          rect(2, 2, 92, 56, r=22, fill=P["honey"], stroke=INK, sw=LINE_UI),
          path("M24 10L72 10", stroke=P["cream"], sw=3, cap="round")])
    for on in (False, True):
        out = [rect(3, 6, 38, 36, r=9, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
               rect(3, 3, 38, 36, r=9, fill=P["cream"], stroke=INK, sw=LINE_UI)]
        if on:
            out.append(glyph("check", 22, 21, 0.95, col=P["moss"]))
        write("ui/checkbox_%s" % ("on" if on else "off"), 44, 44, out)
    for side in ("left", "right"):
        for hl in (False, True):
            fill = P["honey"] if hl else P["sand"]
            write("ui/option_arrow_%s%s" % (side, "_highlight" if hl else ""), 36, 44,
                  [glyph("arrow_" + side, 18, 22, 1.05, fill=fill)])
    nine("ui/slider_track", 96, 28, [12, 12, 12, 12],
         [rect(2, 5, 92, 18, r=9, fill=P["ink_soft"], fop=0.35, stroke=INK, sw=LINE_FINE)])
    nine("ui/slider_fill", 96, 28, [12, 12, 12, 12],
         [rect(2, 5, 92, 18, r=9, fill=P["leaf"], stroke=INK, sw=LINE_FINE),
          path("M14 10L82 10", stroke=P["cream"], sw=2.5, cap="round", op=0.7)])
    write("ui/slider_handle", 40, 44,
          [circle(20, 24, 17, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
           circle(20, 20, 17, fill=P["honey"], stroke=INK, sw=LINE_UI),
           path("M11 15Q14 8 21 7", stroke=P["cream"], sw=3, cap="round")])

    # minigame instruction card: a pinned paper card with a title band
    card = [rect(12, 20, 664, 396, r=20, fill=INK, fop=0.2),
            rect(8, 10, 666, 398, r=20, fill=P["cream"], stroke=INK, sw=LINE_UI),
            rect(40, 40, 600, 70, r=14, fill=P["honey"], stroke=INK, sw=LINE_UI),
            path("M60 52L620 52", stroke=P["cream"], sw=3, cap="round", op=0.7),
            rect(40, 130, 600, 250, r=14, stroke=P["sand"], sw=LINE_FINE)]
    for x, c in ((70, "brick"), (610, "leaf")):
        card.append(circle(x, 22, 11, fill=P[c], stroke=INK, sw=LINE_UI))
        card.append(circle(x - 3, 19, 3, fill=P["cream"]))
    card.append(g(glyph("play", 0, 0, 0.8, fill=P["cream"]), "translate(620 350)"))
    write("ui/minigame_card", 688, 424, card)

    # transition curtains: flat full-screen fills, tinted and faded by the engine
    write("ui/curtain", 1280, 720, [rect(0, 0, 1280, 720, fill=P["dusk"])])
    write("ui/curtain_white", 1280, 720, [rect(0, 0, 1280, 720, fill=P["cream"])])


# ---------------------------------------------------------------- map

MAP_W, MAP_H = 1040, 620
# marker centres on the board (SVG units, y down); ART.md lists them
LOCATIONS = {
    "FennowHouse": (110, 170), "WestForest": (265, 150), "Field": (420, 175), "Marketplace": (585, 160),
    "Plaza": (745, 175), "EastForest": (925, 150), "Lagoon": (585, 335), "Theater": (760, 330),
    "SalamandroHouse": (585, 495), "Villa": (770, 480),
}
ROADS = [("FennowHouse", "WestForest"), ("WestForest", "Field"), ("Field", "Marketplace"),
         ("Marketplace", "Plaza"), ("Plaza", "EastForest"), ("Marketplace", "Lagoon"), ("Plaza", "Theater"),
         ("Lagoon", "Theater"), ("Lagoon", "SalamandroHouse"), ("Theater", "Villa"),
         ("SalamandroHouse", "Villa")]


def tree(x, y, s, col="leaf"):
    return (line(x, y + 8 * s, x, y + 20 * s, stroke=P["bark"], sw=4 * s) +
            path(blob(x, y, 13 * s, 4, 0.15, phase=x), fill=P[col], stroke=INK, sw=LINE_FINE))


def house(x, y, s, roof="brick", wall="sand"):
    return (rect(x - 13 * s, y - 4 * s, 26 * s, 20 * s, fill=P[wall], stroke=INK, sw=LINE_FINE) +
            polygon([(x - 17 * s, y - 3 * s), (x, y - 18 * s), (x + 17 * s, y - 3 * s)], fill=P[roof],
                    stroke=INK, sw=LINE_FINE) +
            rect(x - 3.5 * s, y + 5 * s, 7 * s, 11 * s, fill=P["bark"]))


def map_board():
    out = [rect(14, 18, MAP_W - 22, MAP_H - 24, r=18, fill=INK, fop=0.22)]
    edge = []
    for i in range(24):
        t = i / 24.0
        edge.append((8 + t * (MAP_W - 20), 8 + (3 if i % 2 else -1)))
    for i in range(14):
        t = i / 14.0
        edge.append((MAP_W - 10 + (2 if i % 2 else -2), 8 + t * (MAP_H - 22)))
    for i in range(24):
        t = i / 24.0
        edge.append((MAP_W - 12 - t * (MAP_W - 22), MAP_H - 12 + (2 if i % 2 else -2)))
    for i in range(14):
        t = i / 14.0
        edge.append((8 + (2 if i % 2 else -2), MAP_H - 14 - t * (MAP_H - 24)))
    out.append(path("M" + "L".join("%s %s" % (n(a), n(b)) for a, b in edge) + "Z",
                    fill=P["paper"], stroke=P["bark"], sw=LINE_UI))
    # fold lines
    for x in (347, 694):
        out.append(line(x, 14, x, MAP_H - 16, stroke=P["sand"], sw=LINE_FINE + 1))
    out.append(line(14, 310, MAP_W - 14, 310, stroke=P["sand"], sw=LINE_FINE + 1))
    # lagoon water and a stream
    out.append(path(blob(545, 395, 80, 6, 0.08, squash=0.55), fill=P["sky"], stroke=P["lagoon"], sw=LINE_FINE))
    out.append(path(smooth_open([(300, 30), (330, 120), (300, 230), (360, 330), (470, 380)]),
                    stroke=P["sky"], sw=9, cap="round"))
    # west and east forests
    for i, (x, y) in enumerate([(215, 95), (250, 80), (300, 100), (210, 205), (320, 210), (185, 150), (345, 160)]):
        out.append(tree(x, y, 1.1, "moss" if i % 2 else "leaf"))
    for i, (x, y) in enumerate([(880, 90), (920, 80), (975, 110), (870, 210), (985, 200), (1000, 150), (860, 150)]):
        out.append(tree(x, y, 1.1, "moss" if i % 2 else "leaf"))
    # field rows and windmill
    for k in range(4):
        out.append(path(smooth_open([(370, 215 + k * 12), (420, 210 + k * 12), (470, 218 + k * 12)]),
                        stroke=P["honey"], sw=3, cap="round"))
    out.append(polygon([(440, 120), (452, 120), (456, 150), (436, 150)], fill=P["sand"], stroke=INK, sw=LINE_FINE))
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        out.append(line(446, 118, 446 + 18 * math.cos(r), 118 + 18 * math.sin(r), stroke=P["bark"], sw=3))
    # market awnings, plaza fountain, theatre tent, villa
    for k, c in enumerate(("brick", "honey", "leaf")):
        x = 548 + k * 26
        out.append(path("M%s 212L%s 212L%s 222Q%s 228 %s 222Z" % (x, x + 22, x + 22, x + 11, x),
                        fill=P[c], stroke=INK, sw=LINE_FINE))
    out.append(ellipse(700, 225, 18, 8, fill=P["sky"], stroke=INK, sw=LINE_FINE))
    out.append(line(700, 225, 700, 210, stroke=P["lagoon"], sw=3))
    out.append(polygon([(820, 372), (850, 330), (880, 372)], fill=P["plum"], stroke=INK, sw=LINE_FINE))
    out.append(line(850, 330, 850, 318, stroke=INK, sw=LINE_FINE))
    out.append(polygon([(850, 318), (862, 322), (850, 326)], fill=P["brick"]))
    out.append(house(860, 515, 1.3, roof="plum", wall="cream"))
    out.append(house(110, 235, 0.9))
    out.append(house(500, 540, 1.0, roof="lagoon"))
    for k in range(5):
        out.append(circle(800 + k * 22, 545, 5, fill=P["brick"]))
    # roads as dotted trails between markers
    for a, b in ROADS:
        (x1, y1), (x2, y2) = LOCATIONS[a], LOCATIONS[b]
        dist = math.hypot(x2 - x1, y2 - y1)
        steps = int(dist / 16)
        for k in range(2, steps - 1):
            t = k / float(steps)
            out.append(circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 6 * math.sin(t * math.pi), 3.2,
                              fill=P["fur_shade"]))
    # compass rose
    out.append(circle(960, 540, 30, fill=P["cream"], stroke=INK, sw=LINE_FINE))
    out.append(polygon([(960, 508), (968, 540), (960, 572), (952, 540)], fill=P["brick"], stroke=INK, sw=LINE_FINE))
    out.append(polygon([(928, 540), (960, 533), (992, 540), (960, 547)], fill=P["sand"], stroke=INK, sw=LINE_FINE))
    write("map/board", MAP_W, MAP_H, out)

    # location markers
    def marker(fill, ring, inner):
        return [ellipse(28, 51, 12, 3.5, fill=INK, fop=0.2),
                circle(28, 26, 20, fill=fill, stroke=INK, sw=LINE_UI),
                circle(28, 26, 12, fill=inner, stroke=ring, sw=LINE_FINE)]
    write("map/marker_reachable", 56, 56, marker(P["honey"], INK, P["cream"]))
    vis = marker(P["leaf"], INK, P["cream"]) + [glyph("check", 28, 26, 0.6, col=P["moss"])]
    write("map/marker_visited", 56, 56, vis)
    lock = [ellipse(28, 51, 12, 3.5, fill=INK, fop=0.15),
            circle(28, 26, 20, fill=P["ink_soft"], fop=0.55, stroke=P["ink_soft"], sw=LINE_UI),
            glyph("lock", 28, 28, 0.85, col=P["dusk"], fill=P["sand"])]
    write("map/marker_locked", 56, 56, lock)
    write("map/marker_selected_ring", 80, 80,
          [circle(40, 40, 34, stroke=P["brick"], sw=4),
           circle(40, 40, 28, stroke=P["cream"], sw=2, op=0.9)])
    # hero marker: Fennow's ears on a map pin
    hm = [ellipse(32, 76, 10, 3, fill=INK, fop=0.25),
          path("M10 24Q10 4 32 4Q54 4 54 24Q54 42 32 74Q10 42 10 24Z", fill=P["brick"], stroke=INK, sw=LINE_UI),
          path(smooth_closed([(18, 22), (12, 2), (26, 14)]), fill=P["fur"], stroke=INK, sw=LINE_FINE),
          path(smooth_closed([(46, 22), (52, 2), (38, 14)]), fill=P["fur"], stroke=INK, sw=LINE_FINE),
          circle(32, 26, 15, fill=P["fur"], stroke=INK, sw=LINE_FINE),
          ellipse(32, 32, 9, 6, fill=P["cream"]),
          circle(27, 24, 2.2, fill=INK), circle(37, 24, 2.2, fill=INK), circle(32, 30, 2.4, fill=INK)]
    write("map/hero_marker", 64, 80, hm, {"pivot": [0.5, 0.05], "ppu": 1})
    write("map/close_button", 64, 64,
          [circle(32, 35, 26, fill=P["fur_shade"], stroke=INK, sw=LINE_UI),
           circle(32, 31, 26, fill=P["paper"], stroke=INK, sw=LINE_UI), glyph("close", 32, 31, 0.9)])
    # the map post that stands in the scenes
    write("map/map_post", 96, 160,
          [ellipse(48, 152, 26, 6, fill=INK, fop=0.2),
           rect(42, 50, 12, 102, r=4, fill=P["bark"], stroke=INK, sw=LINE_UI),
           path(smooth_closed([(10, 18), (84, 14), (88, 40), (82, 66), (12, 68), (8, 44)]),
                fill=P["paper"], stroke=INK, sw=LINE_UI),
           glyph("map", 48, 41, 1.2)],
          {"pivot": [0.5, 0.05], "ppu": 1})


def build():
    bubbles()
    icons()
    prompts()
    menus()
    map_board()


if __name__ == "__main__":
    build()
