#!/usr/bin/env python3
"""Writes the world-map prefab, its name plate and the per-language location names.

  python3 tools/map/make_map.py

Edit the tables here, not the generated files: assets/prefabs/Map.json,
assets/sprites/map/name_plate.svg and assets/MapLocations/<code>.json.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# name, marker position on the board (x, y), neighbours (left, right, up, down), where the hero
# arrives in the scene and whether he faces left there.
LOCATIONS = [
    ("FennowHouse", (-410, 140), (None, "WestForest", None, None), (0, -120), False),
    ("WestForest", (-255, 160), ("FennowHouse", "Field", None, None), (-500, -150), False),
    ("Field", (-100, 135), ("WestForest", "Marketplace", None, None), (-400, -160), False),
    ("Marketplace", (65, 150), ("Field", "Plaza", None, "Lagoon"), (-420, -170), False),
    ("Plaza", (225, 135), ("Marketplace", "EastForest", None, "Theater"), (-450, -170), False),
    ("EastForest", (405, 160), ("Plaza", None, None, None), (-500, -150), False),
    ("Lagoon", (65, -25), (None, "Theater", "Marketplace", "SalamandroHouse"), (-400, -160), False),
    ("Theater", (240, -20), ("Lagoon", None, "Plaza", "Villa"), (-420, -160), False),
    ("SalamandroHouse", (65, -185), (None, "Villa", "Lagoon", None), (-300, -150), False),
    ("Villa", (250, -170), ("SalamandroHouse", None, "Theater", None), (-450, -160), False),
]

NAMES = {
    "en": ["Fennow's House", "West Forest", "The Field", "Marketplace", "The Plaza", "East Forest",
           "The Lagoon", "The Theatre", "Salamandro's House", "The Villa"],
    "sch": ["芬诺的家", "西边的森林", "田野", "集市", "广场", "东边的森林", "泻湖", "剧场", "萨拉曼卓的家", "别墅"],
    "jp": ["フェノウのいえ", "にしのもり", "のはら", "いちば", "ひろば", "ひがしのもり", "ラグーン", "げきじょう",
           "サラマンドロのいえ", "やかた"],
    "es": ["Casa de Fennow", "Bosque del Oeste", "El Campo", "El Mercado", "La Plaza", "Bosque del Este",
           "La Laguna", "El Teatro", "Casa de Salamandro", "La Villa"],
    "bpor": ["Casa do Fennow", "Floresta Oeste", "O Campo", "O Mercado", "A Praça", "Floresta Leste",
             "A Lagoa", "O Teatro", "Casa do Salamandro", "A Vila"],
    "fr": ["Maison de Fennow", "Forêt de l'Ouest", "Les Champs", "Le Marché", "La Place", "Forêt de l'Est",
           "La Lagune", "Le Théâtre", "Maison de Salamandro", "La Villa"],
    "ger": ["Fennows Haus", "Westwald", "Das Feld", "Der Markt", "Der Platz", "Ostwald", "Die Lagune",
            "Das Theater", "Salamandros Haus", "Die Villa"],
    "rus": ["Дом Феннова", "Западный лес", "Поле", "Рынок", "Площадь", "Восточный лес", "Лагуна", "Театр",
            "Дом Саламандро", "Вилла"],
}

PLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="44" viewBox="0 0 200 44">
<path d="M6 8 L20 4 L180 4 L194 8 L188 22 L194 36 L180 40 L20 40 L6 36 L12 22 Z" fill="#fdf4e3" stroke="#4a3026" stroke-width="3" stroke-linejoin="round"/>
<path d="M24 10 L176 10" stroke="#eab34a" stroke-width="2" stroke-linecap="round"/>
<path d="M24 34 L176 34" stroke="#eab34a" stroke-width="2" stroke-linecap="round"/>
</svg>
"""

MAP_ORDER = 900


def sprite(path, order, alpha=1.0, **extra):
    fields = {"sprite": path, "sortingLayer": "UI", "sortingOrder": order, "color": [1, 1, 1, alpha]}
    fields.update(extra)
    return {"type": "SpriteRenderer", "fields": fields}


def location(name, pos, links, target, flipped):
    left, right, up, down = links
    fields = {
        "areaName": name, "targetScene": name, "targetPosition": list(target), "flippedAtTarget": flipped,
        "relativeMarkerPosition": [0, 34, 0],
    }
    for key, other in zip(("left", "right", "up", "down"), links):
        if other:
            fields[key] = "Locations/" + other
    return {
        "name": name, "position": list(pos),
        "components": [
            sprite("map/marker_reachable.svg", MAP_ORDER + 2, 0.0),
            {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 26}},
            {"type": "MapLocation", "fields": fields},
        ],
        "children": [{
            "name": "Name", "position": [0, -44], "scale": 0.6,
            "components": [
                sprite("map/name_plate.svg", MAP_ORDER + 3, 0.0),
                {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [200, 44]}},
                {"type": "MapLocationName"},
            ],
            "children": [
                {"name": "Ring", "active": False, "position": [0, 74], "scale": 1.6,
                 "components": [sprite("map/marker_selected_ring.svg", MAP_ORDER + 1)]},
                {"name": "Label", "components": [{"type": "TextLabel", "fields": {
                    "text": name, "fontSize": 22, "color": [0.29, 0.19, 0.15, 0], "size": [190, 36],
                    "alignment": "Center", "verticalAlignment": "Middle",
                    "sortingLayer": "UI", "sortingOrder": MAP_ORDER + 4}}]},
            ],
        }],
    }


def main():
    prefab = {
        "name": "Map", "position": [0, -180],
        "components": [
            sprite("map/board.svg", MAP_ORDER, 0.0),
            {"type": "DOFadeable"},
            {"type": "AudioSourceHandler", "fields": {"soundEffects": [
                {"Name": n, "AudioClip": "audio/%s.wav" % f}
                for n, f in (("Open", "Open"), ("Close", "Close"), ("Selection", "Selection"),
                             ("Footsteps", "step_leaves_1"))]}},
            {"type": "BubbleVerticalFadeInTween", "fields": {
                "tweenDY": 180, "tweenDuration": 0.45, "tweenOpacity": 1, "tweenEase": "OutCubic"}},
            {"type": "MapBase", "fields": {
                "unselectedOpacity": 0.5, "selectedTweenTime": 0.3, "markerTweenSpeed": 420,
                "markerTweenType": "InOutSine", "locationsObject": "Locations", "marker": "Marker",
                "decorations": ["Marker", "Close"]}},
        ],
        "children": [
            {"name": "Locations", "children": [location(*l) for l in LOCATIONS]},
            {"name": "Marker", "position": [-410, 174],
             "components": [sprite("map/hero_marker.svg", MAP_ORDER + 5, 0.0)]},
            {"name": "Close", "position": [480, 270],
             "components": [sprite("map/close_button.svg", MAP_ORDER + 5, 0.0),
                            {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 30}},
                            {"type": "MapCloseButton"}]},
        ],
    }
    with open(os.path.join(ROOT, "prefabs", "Map.json"), "w", encoding="utf-8") as f:
        json.dump(prefab, f, ensure_ascii=False, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "sprites", "map", "name_plate.svg"), "w") as f:
        f.write(PLATE)
    for code, names in NAMES.items():
        assert len(names) == len(LOCATIONS), code
        table = {"Locations": {loc[0]: {"sprite": "sprites/map/name_plate.svg", "text": text}
                               for loc, text in zip(LOCATIONS, names)}}
        with open(os.path.join(ROOT, "MapLocations", code + ".json"), "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
