#!/usr/bin/env python3
"""Writes the tea-book prefab, assets/prefabs/TeaBook.json.

  python3 tools/teabook/make_teabook.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
IDS = ["basics_a", "honey", "ginger", "lemon_verbena", "lemon_balm", "rooibos", "chamomile", "mint",
       "rosehip", "jasmine", "hibiscus", "cookies", "dream_tea"]
ORDER = 950
INK = [0.29, 0.19, 0.15, 0]


def sprite(path, order, alpha=0.0):
    return {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingLayer": "UI", "sortingOrder": order,
                                                 "color": [1, 1, 1, alpha]}}


def label(name, pos, size, font, order, text=""):
    # The spreads are 1000x660 with the origin at the centre; the art guide gives top-left boxes.
    return {"name": name, "position": pos, "components": [{"type": "TextLabel", "fields": {
        "text": text, "fontSize": font, "color": INK, "size": size, "wrap": True,
        "sortingLayer": "UI", "sortingOrder": order}}]}


def button(name, path, pos, method):
    return {"name": name, "active": False, "position": pos, "components": [
        sprite(path, ORDER + 8, 1.0),
        {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 34}},
        {"type": "TeaBookButton", "fields": {"OnMouseDownEvent": [
            {"target": ".", "type": "TeaBook", "method": method}]}}]}


def main():
    rows = [label("Row%d" % i, [-240, 180 - 34 * i], [360, 30], 22, ORDER + 3) for i in range(len(IDS))]
    sounds = [{"Name": n, "AudioClip": "audio/%s.wav" % n} for n in ("Open", "Close")]
    sounds += [{"Name": "page_turn_%d" % i, "AudioClip": "audio/page_turn_%d.wav" % i} for i in (1, 2, 3)]
    prefab = {
        "name": "TeaBook", "position": [0, -1080],
        "components": [
            {"type": "AudioSourceHandler", "fields": {"soundEffects": sounds}},
            {"type": "RandomAudioQueue", "fields": {"soundsToQueue": ["page_turn_1", "page_turn_2", "page_turn_3"]}},
            {"type": "TeaBook", "fields": {
                "hasBookFlag": "hasBook", "closeBookDuration": 0.3, "tweenDY": 1080, "tweenDuration": 0.45,
                "fadeDuration": 0.25, "tweenEase": "OutCubic", "teaBookControls": "Controls",
                "closeButton": "Controls/CloseButton", "coverOpenAnimation": 0.35, "cover": "Cover",
                "tableOfContents": "Contents", "normalTableOfContents": "sprites/teabook/contents.svg",
                "trimmedTableOfContents": "sprites/teabook/contents_trimmed.svg", "entryHandler": "Page",
                "entries": [{"Id": i, "PageLineart": "sprites/teabook/page_%s_line.svg" % i,
                             "PageColor": "sprites/teabook/page_%s_color.svg" % i} for i in IDS]}},
        ],
        "children": [
            {"name": "Contents", "components": [sprite("teabook/contents.svg", ORDER + 1)], "children": rows},
            {"name": "Cover", "position": [250, 0], "components": [
                sprite("teabook/cover.svg", ORDER + 2),
                {"type": "Animator", "fields": {"controller": "anim/teabook_cover.json"}}]},
            {"name": "Page", "active": False, "components": [sprite("teabook/page_spread.svg", ORDER + 4, 1.0),
                                                            {"type": "EntryHandler", "fields": {
                                                                "title": "Page/Title", "leftText": "Page/Left",
                                                                "rightText": "Page/Right"}}],
             "children": [label("Title", [-240, -55], [360, 50], 30, ORDER + 5),
                          label("Left", [-240, -185], [360, 190], 20, ORDER + 5),
                          label("Right", [240, -15], [360, 530], 22, ORDER + 5)]},
            {"name": "Controls", "components": [{"type": "TeaBookControls", "fields": {
                "leftButton": "Controls/LeftButton", "rightButton": "Controls/RightButton",
                "CloseButton": "Controls/CloseButton",
                "fadeDuration": 0.3, "fadeEase": "OutSine"}}],
             "children": [button("LeftButton", "teabook/arrow_left.svg", [-540, 0], "FlipLeft"),
                          button("RightButton", "teabook/arrow_right.svg", [540, 0], "FlipRight"),
                          button("CloseButton", "teabook/close.svg", [520, 300], "ButtonCloseBook")]},
        ],
    }
    with open(os.path.join(ROOT, "prefabs", "TeaBook.json"), "w", encoding="utf-8") as f:
        json.dump(prefab, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
