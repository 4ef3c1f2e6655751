"""The world map's name plate (the board and markers are drawn in ui.py)."""

from svgkit import write

PLATE = [
    '<path d="M6 8 L20 4 L180 4 L194 8 L188 22 L194 36 L180 40 L20 40 L6 36 L12 22 Z" fill="#fdf4e3" '
    'stroke="#4a3026" stroke-width="3" stroke-linejoin="round"/>',
    '<path d="M24 10 L176 10" stroke="#eab34a" stroke-width="2" stroke-linecap="round"/>',
    '<path d="M24 34 L176 34" stroke="#eab34a" stroke-width="2" stroke-linecap="round"/>',
]


def build():
    write("map/name_plate", 200, 44, PLATE)
