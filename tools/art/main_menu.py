"""The main menu's backdrop: the wall of Fennow's tea corner, the window with the hills and the
town behind it, and his tea cup full (with steam) and empty, for the light and weather carousel;
and the arrow keys prompt of the first-start tutorial."""

import svgkit


FILES = {
    "cup_full": (240, 170, """  <!-- Fennow's tea cup, full: warm amber tea. -->
  <ellipse cx="118" cy="154" rx="100" ry="12" fill="#4a3026" opacity="0.2"/>
  <ellipse cx="118" cy="144" rx="104" ry="18" fill="#e9c48f" stroke="#4a3026" stroke-width="3"/>
  <path d="M178 64 q44 -4 40 32 q-4 30 -46 30" fill="none" stroke="#4a3026" stroke-width="12" stroke-linecap="round"/>
  <path d="M178 64 q44 -4 40 32 q-4 30 -46 30" fill="none" stroke="#fdf4e3" stroke-width="5" stroke-linecap="round"/>
  <path d="M34 50 H202 q0 84 -58 92 H92 q-58 -8 -58 -92 Z" fill="#fdf4e3" stroke="#4a3026" stroke-width="3" stroke-linejoin="round"/>
  <path d="M50 96 q68 18 136 0" fill="none" stroke="#8fae5d" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="118" cy="50" rx="84" ry="14" fill="#b4733f" stroke="#4a3026" stroke-width="3"/>
  <ellipse cx="104" cy="48" rx="34" ry="5" fill="#d99a5b"/>
  <path d="M48 62 q2 26 12 44" fill="none" stroke="#fdf4e3" stroke-width="4" stroke-linecap="round" opacity="0.8"/>"""),
    "main_menu_sky": (1280, 720, """  <!-- The wall of Fennow's tea corner, warm paper with a soft wainscot. -->
  <rect width="1280" height="720" fill="#f4e1bd"/>
  <g fill="#e9c48f" opacity="0.55">
    <rect x="0" y="0" width="1280" height="18"/>
    <rect x="80" y="40" width="6" height="480"/><rect x="1194" y="40" width="6" height="480"/>
  </g>
  <g fill="none" stroke="#e9c48f" stroke-width="2" opacity="0.7">
    <path d="M140 90 q10 -14 20 0 q10 14 20 0"/><path d="M1000 70 q10 -14 20 0 q10 14 20 0"/>
    <path d="M1100 200 q10 -14 20 0 q10 14 20 0"/><path d="M180 300 q10 -14 20 0 q10 14 20 0"/>
  </g>
  <rect x="0" y="500" width="1280" height="220" fill="#d99a5b"/>
  <rect x="0" y="500" width="1280" height="10" fill="#e9c48f"/>
  <g stroke="#b4733f" stroke-width="2">
    <path d="M0 560 H1280"/><path d="M0 630 H1280"/>
  </g>"""),
    "steam": (120, 120, """  <g fill="none" stroke="#fdf4e3" stroke-width="6" stroke-linecap="round" opacity="0.85">
    <path d="M40 112 q-16 -22 0 -44 q16 -22 0 -50"/>
    <path d="M78 112 q-14 -18 0 -36 q14 -18 0 -40"/>
  </g>"""),
    "window": (560, 440, """  <!-- The window: evening hills and the town's roofs behind the glass, a wooden frame. -->
  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#a9d3d8"/><stop offset="1" stop-color="#fdf4e3"/></linearGradient></defs>
  <rect x="30" y="30" width="500" height="360" rx="18" fill="url(#s)"/>
  <path d="M30 300 q120 -70 250 -20 q140 -60 250 -10 V390 H30 Z" fill="#8fae5d"/>
  <path d="M30 340 q150 -50 290 -10 q110 -30 210 0 V390 H30 Z" fill="#55804d"/>
  <g stroke="#4a3026" stroke-width="3" stroke-linejoin="round">
    <path d="M330 300 l30 -28 l30 28 v30 h-60 Z" fill="#c4553b"/>
    <path d="M400 310 l22 -20 l22 20 v22 h-44 Z" fill="#eab34a"/>
  </g>
  <circle cx="430" cy="100" r="34" fill="#fdf4e3"/>
  <g fill="#fdf4e3" opacity="0.9"><ellipse cx="150" cy="110" rx="60" ry="16"/><ellipse cx="190" cy="98" rx="34" ry="14"/></g>
  <g fill="none" stroke="#4a3026" stroke-width="3" stroke-linejoin="round">
    <rect x="30" y="30" width="500" height="360" rx="18" fill="none" stroke="#7c4e33" stroke-width="26"/>
    <rect x="17" y="17" width="526" height="386" rx="26"/>
    <rect x="43" y="43" width="474" height="334" rx="10"/>
    <path d="M280 43 V377 M43 210 H517" stroke="#7c4e33" stroke-width="14"/>
    <path d="M280 43 V377 M43 210 H517"/>
  </g>
  <path d="M52 60 q10 -8 30 -8" stroke="#fdf4e3" stroke-width="4" fill="none" stroke-linecap="round"/>
  <rect x="0" y="396" width="560" height="34" rx="10" fill="#b4733f" stroke="#4a3026" stroke-width="3"/>
  <path d="M14 404 H300" stroke="#e9c48f" stroke-width="3" stroke-linecap="round"/>"""),
}


def _empty(cup):
    """The same cup with the tea drunk: pale inside, a last drop at the bottom."""
    w, h, body = cup
    body = body.replace("full: warm amber tea", "empty: a last drop at the bottom")
    body = body.replace('rx="84" ry="14" fill="#b4733f"', 'rx="84" ry="14" fill="#f4e1bd"')
    body = body.replace('<ellipse cx="104" cy="48" rx="34" ry="5" fill="#d99a5b"/>',
                        '<ellipse cx="118" cy="56" rx="30" ry="4" fill="#d99a5b" opacity="0.6"/>')
    return w, h, body


FILES["cup_empty"] = _empty(FILES["cup_full"])


# The arrow keys as the keyboard's walking prompt (the tutorial card shows them without a touch
# screen), drawn like the other key caps of ui/prompts.
def _cap(x, y, way):
    cx, cy = x + 18, y + 16
    points = {"up": [(cx, cy - 8), (cx + 8, cy + 5), (cx - 8, cy + 5)],
              "down": [(cx, cy + 8), (cx + 8, cy - 5), (cx - 8, cy - 5)],
              "left": [(cx - 8, cy), (cx + 5, cy - 8), (cx + 5, cy + 8)],
              "right": [(cx + 8, cy), (cx - 5, cy - 8), (cx - 5, cy + 8)]}[way]
    return ('<rect x="%d" y="%d" width="36" height="34" rx="8" fill="#b4733f" stroke="#4a3026" '
            'stroke-width="3" stroke-linejoin="round"/>\n'
            '<rect x="%d" y="%d" width="36" height="30" rx="8" fill="#fdf4e3" stroke="#4a3026" '
            'stroke-width="3" stroke-linejoin="round"/>\n'
            '<polygon points="%s" fill="#4a3026"/>') % (
        x, y + 4, x, y, " ".join("%d,%d" % p for p in points))


def build():
    for name, (w, h, body) in FILES.items():
        svgkit.write("scenes/main_menu/" + name, w, h, body)
    keys = [_cap(42, 4, "up"), _cap(2, 44, "left"), _cap(42, 44, "down"), _cap(82, 44, "right")]
    svgkit.write("ui/prompts/arrow_keys", 120, 84, keys)
