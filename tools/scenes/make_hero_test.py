#!/usr/bin/env python3
"""Writes the hero's test scenes (not part of the story): HeroTest, with a map post, the map and
the tea book, and HeroTestField, where the map's Field location leads.

  python3 tools/scenes/make_hero_test.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def manager_with_book():
    with open(os.path.join(ROOT, "prefabs", "GameManager.json"), encoding="utf-8") as f:
        gm = json.load(f)
    save = [c for c in gm["components"] if c["type"] == "SaveManager"][0]["fields"]
    flags = [[n, 1 if n == "hasBook" else v] for n, v in save["flags"]]
    locations = [[n, 1 if n == "Field" else v] for n, v in save["locations"]]
    return {"prefab": "GameManager", "overrides": [
        {"type": "SaveManager", "fields": {"flags": flags, "locations": locations}}]}


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "fields": {"backgroundColor": "#F3E3C3"}}]}


def local(area):
    return {"name": "LocalManager", "components": [
        {"type": "LocalManager", "fields": {"currentArea": area, "setAsLastScene": False,
                                            "useLetterBoxCamera": False}},
        {"type": "InteractionManager"},
        {"type": "ShyAnimationCheck", "fields": {"charactersInScene": []}},
        {"type": "SetLocationVisited", "fields": {"locationName": area}}]}


def scene(area, hero_at, extra, map_overrides=None):
    objects = [manager_with_book(), camera(), local(area),
               {"prefab": "Fennow", "position": hero_at},
               {"prefab": "Map", "overrides": map_overrides or []},
               {"prefab": "TeaBook"}] + extra
    return {"objects": objects}


def main():
    post = {"name": "MapPost", "position": [300, -120], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "map/map_post.svg", "sortingOrder": 5}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [140, 120], "offset": [0, 30]}},
        {"type": "MapSpot"}]}
    test = scene("WestForest", [-300, -120], [post], [
        {"path": "Locations/Field", "type": "MapLocation", "fields": {"targetScene": "HeroTestField"}}])
    field = scene("Field", [0, -120], [])
    for name, data in (("HeroTest", test), ("HeroTestField", field)):
        with open(os.path.join(ROOT, "scenes", name + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
