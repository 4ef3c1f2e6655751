#!/usr/bin/env python3
"""Writes the first chapter's walkable scenes (FennowHouse, WestForest, OttoHouse) from the
layouts below: art positions are SVG units of each scene's play layer (x right, y down from
the top-left), turned into world units with the scene centred on the origin.

    python3 tools/chapter1_scenes.py   # rewrites assets/scenes/{FennowHouse,WestForest,OttoHouse}.json
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes")


def world(x, y, w=1280, h=720):
    return [round(x - w / 2, 1), round(h / 2 - y, 1)]


def icon(owner, kind, y):
    tween = {"type": "VerticalFadeInTween",
             "fields": {"tweenDY": 10, "tweenDuration": 0.2, "tweenOpacity": 1, "tweenEase": "OutSine"}}
    return {"name": "Icon", "position": [0, y], "components": [
        {"type": "AudioSourceHandler", "fields": {"soundEffects": [{"Name": "Appear", "AudioClip": "audio/Appear"}]}},
        {"type": "InteractionIcon", "fields": {
            "focusTweenMono": {"path": owner + "/Icon/Focused", "type": "VerticalFadeInTween"},
            "availableTweenMono": {"path": owner + "/Icon/Available", "type": "VerticalFadeInTween"}}}],
        "children": [
            {"name": "Available", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": f"ui/icon_{kind}_available", "color": [1, 1, 1, 0], "sortingOrder": 40}},
                {"type": "DOFadeable"}, tween]},
            {"name": "Focused", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": f"ui/icon_{kind}_focused", "color": [1, 1, 1, 0], "sortingOrder": 40}},
                {"type": "DOFadeable"}, tween]}]}


def spot(name, pos, size, components, kind="look", sprite=None, order=4, iconY=None, active=True, extra=()):
    comps = []
    if sprite:
        comps.append({"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": order}})
    comps.append({"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": size, "offset": [0, size[1] / 2]}})
    comps += components
    comps += list(extra)
    o = {"name": name, "position": pos, "components": comps,
         "children": [{"name": "BubbleAnchor", "position": [0, size[1] + 60]}, icon(name, kind, iconY or size[1] + 20)]}
    if not active:
        o["active"] = False
    return o


def describe(name, pos, size, desc_id, **kw):
    return spot(name, pos, size, [{"type": "DescriptionObject",
                                   "fields": {"id": desc_id, "bubbleAnchorPoint": name + "/BubbleAnchor"}}], **kw)


def layer(name, sprite, factor, order, pos=(0, 0)):
    return {"name": name, "position": list(pos), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": order}},
        {"type": "Parallax", "fields": {"parallax": factor}}]}


def common(area, music, ambient, desc_file, dialogue_children, follow=False, hero_at=(0, 0)):
    cam = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "fields": {"backgroundColor": "#2B2320"}}]}
    if follow:
        cam["components"].append({"type": "FollowCamera", "fields": {"target": "Fennow", "followX": True, "followY": False,
                                                             "useBounds": True, "boundsMin": [-1280, 0], "boundsMax": [1280, 0]}})
    return [
        {"prefab": "GameManager"},
        cam,
        {"prefab": "Fennow", "name": "Fennow", "position": list(hero_at)},
        {"name": "LocalManager", "components": [
            {"type": "InteractionManager"},
            {"type": "LocalManager", "fields": {"currentArea": area, "setAsLastScene": True, "useLetterBoxCamera": False,
                                                "musicTrack": music, "ambientTrack": ambient}},
            {"type": "SetLocationVisited", "fields": {"locationName": area}}]},
        {"prefab": "DialogueManager",
         "overrides": [{"type": "DialogueManager", "fields": {"descriptionFileName": desc_file}}],
         "children": dialogue_children},
        {"prefab": "Map", "name": "Map"},
    ]


def otto(name, pos, dialogue_id, flip, extra_components, active=True):
    o = {"name": name, "position": pos, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "characters/otto/idle_0.svg", "flipX": flip, "sortingOrder": 5}},
        {"type": "Animator", "fields": {"controller": "anim/otto.json"}},
        {"type": "AudioSourceHandler", "fields": {"soundEffects": [{"Name": "hmm", "AudioClip": "audio/hint_appearance"}]}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [260, 220], "offset": [0, 100]}},
        {"type": "PlayerWalkTo", "fields": {"RelativeDestination": [150 if flip else -150, 0], "speed": 400,
                                             "flipOnWalkEnd": not flip}},
        {"type": "DialogueObject", "fields": {"DialogueID": dialogue_id, "showName": True, "fileName": "Otto",
                                              "bubbleAnchorPoint": name + "/BubbleAnchor",
                                              "idleAnimationTrigger": "idle", "talkAnimationTrigger": "talk"}}]
        + extra_components,
        "children": [{"name": "BubbleAnchor", "position": [0, 330]}, icon(name, "talk", 290)]}
    if not active:
        o["active"] = False
    return o


def tea_page(tea):
    me = "DialogueManager/TeaPage_" + tea
    # Text areas of an entry spread, as in the tea book.
    label = lambda name, pos, size, font: {"name": name, "position": pos, "components": [
        {"type": "TextLabel", "fields": {"fontSize": font, "color": [0.29, 0.19, 0.15, 0], "size": size, "wrap": True,
                                         "sortingOrder": 73}}]}
    return {"name": "TeaPage_" + tea, "position": [0, 0], "components": [
        {"type": "EntryHandler", "fields": {"title": me + "/Title", "leftText": me + "/Left", "rightText": me + "/Right"}},
        {"type": "DOFadeable"},
        {"type": "VerticalFadeInTween", "fields": {"tweenDY": 30, "tweenDuration": 0.4, "tweenOpacity": 1, "tweenEase": "OutCubic"}},
        {"type": "AudioSource", "fields": {"clip": "audio/fanfare", "playOnAwake": False}},
        {"type": "EventTeaBook", "fields": {"animationDuration": 0.5, "newPage": me + "/NewPage", "entry": {
            "Id": tea, "PageLineart": f"sprites/teabook/page_{tea}_line.svg", "PageColor": f"sprites/teabook/page_{tea}_color.svg"}}}],
        "children": [
            {"name": "NewPage", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": f"teabook/page_{tea}_line.svg", "color": [1, 1, 1, 0], "sortingOrder": 71}}],
             "children": [{"name": "Colour", "components": [
                 {"type": "SpriteRenderer", "fields": {"sprite": f"teabook/page_{tea}_color.svg", "color": [1, 1, 1, 0], "sortingOrder": 72}}]}]},
            label("Title", [-240, -55], [360, 50], 30),
            label("Left", [-240, -185], [360, 190], 20),
            label("Right", [240, -15], [360, 530], 22)]}


def letter():
    return {"name": "GrandmaLetter", "position": [0, 20], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "teabook/page_right.svg", "color": [1, 1, 1, 0], "sortingOrder": 60}},
        {"type": "DOFadeable"},
        {"type": "VerticalFadeInTween", "fields": {"tweenDY": 30, "tweenDuration": 0.4, "tweenOpacity": 1, "tweenEase": "OutCubic"}},
        {"type": "ShowLetter"}],
        "children": [{"name": "Words", "components": [
            {"type": "TextLabel", "fields": {"fontSize": 24, "color": [0.29, 0.2, 0.15, 0], "size": [360, 420], "wrap": True,
                                             "alignment": "Left", "verticalAlignment": "Middle"}},
            {"type": "LocalizableText", "fields": {"file": "Letters", "id": "grandma_letter"}}]}]}


def book_icon():
    return {"name": "BookShowIcon", "components": [
        {"type": "BookShowIcon", "fields": {"descriptionBubble": {"path": "DialogueManager/DescriptionBubble", "type": "RectTransform"},
                                            "dy": 140, "icon": "DialogueManager/BookShowIcon/Icon"}}],
        "children": [{"name": "Icon", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "ui/button_book", "color": [1, 1, 1, 0], "sortingOrder": 65}}]}]}


def picture(name, sprite, pos=(0, 40)):
    return {"name": name, "position": list(pos), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": [1, 1, 1, 0], "sortingOrder": 60}},
        {"type": "DOFadeable"},
        {"type": "VerticalFadeInTween", "fields": {"tweenDY": 30, "tweenDuration": 0.4, "tweenOpacity": 1, "tweenEase": "OutCubic"}},
        {"type": "SimpleShowObject"}]}


def fennow_house():
    room = "scenes/fennow_house/"
    objs = common("FennowHouse", "audio/music_calm", "audio/ambient_night", "Desc_FennowHouse",
                  [letter(), book_icon()],
                  hero_at=world(380, 600))
    objs += [
        layer("Sky", room + "fennow_house_sky.svg", 0.1, -40),
        layer("Wall", room + "fennow_house_mid.svg", 1, -30),
        layer("Play", room + "fennow_house_play.svg", 1, -20),
        layer("Near", room + "fennow_house_near.svg", 1, 30),
        {"name": "WindowLight", "position": world(560, 380), "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": room + "window_light.svg", "sortingOrder": -10}}]},
        describe("Window", world(410, 300), [200, 160], "window", iconY=120),
        describe("Calendar", world(620, 270), [120, 140], "calendar", sprite=room + "calendar.svg", order=-5, iconY=150),
        describe("Kettle", world(170, 382), [140, 120], "kettle", sprite=room + "kettle.svg", iconY=130),
        describe("Table", world(640, 572), [320, 200], "book_on_table", sprite=room + "table_book.svg", iconY=210,
                 extra=[{"type": "FennowHouseBookEvent", "fields": {"flagName": "hasBook",
                                                                      "noBookTable": "sprites/" + room + "table_no_book.svg"}}]),
        spot("Door", world(1120, 446), [150, 200],
             [{"type": "DescriptionObject", "fields": {"id": "door_locked", "bubbleAnchorPoint": "Door/BubbleAnchor"}},
              {"type": "LevelTransition", "enabled": False,
               "fields": {"targetScene": "WestForest", "targetPosition": world(200, 600, 3840), "beginFlipped": False}},
              {"type": "FennowHouseDoorEvent", "fields": {"flagName": "hasBook"}}],
             kind="enter", sprite=room + "door_closed.svg", order=-4, iconY=210),
        {"name": "Walls", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [1280, 40], "offset": [0, 100]}},
            {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [-660, 0]}},
            {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [660, 0]}},
            {"type": "BoxCollider2D", "fields": {"size": [1280, 40], "offset": [0, -380]}}]},
        tutorial(),
    ]
    return {"objects": objs}


def tutorial():
    # A card in the middle of the room: the stick (or the arrow keys) and the Confirm button, each
    # with its line under it. It fades away on its own after a few seconds.
    def line(name, x, text_id, width=220):
        return {"name": name, "position": [x, -78], "components": [
            {"type": "TextLabel", "fields": {"fontSize": 20, "color": "#4A3426", "size": [width, 40], "alignment": "Center", "sortingOrder": 82}},
            {"type": "LocalizableText", "fields": {"file": "Tutorial", "id": text_id}}]}

    return {"name": "Tutorial", "position": [0, 130], "components": [
        {"type": "InitialTutorialEvent", "fields": {
            "flagName": "tutorialSeen", "tutorialDuration": 3,
            "arrowKeys": ["Tutorial/ArrowKeys"], "leftStick": "Tutorial/MobileStick", "mobileStick": "Tutorial/MobileStick",
            "confirm": "Tutorial/Confirm", "sprint": "Tutorial/Sprint", "sprintText": "Tutorial/SprintText",
            "promptBackground": "Tutorial/Background", "promptTexts": ["Tutorial/MoveText", "Tutorial/ConfirmText"]}}],
        "children": [
            {"name": "Background", "scale": 0.78, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/minigame_card", "sortingOrder": 80}}]},
            {"name": "ArrowKeys", "position": [-140, 20], "scale": 0.6, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/joystick_base", "sortingOrder": 81}}]},
            {"name": "MobileStick", "active": False, "position": [-140, 20], "scale": 0.6, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/joystick_base", "sortingOrder": 81}}]},
            {"name": "Confirm", "position": [130, 20], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/button_confirm", "sortingOrder": 81}}]},
            {"name": "Sprint", "position": [230, 20], "scale": 0.7, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/button_sprint", "sortingOrder": 81}}]},
            line("SprintText", 230, "tutorial_sprint", 160),
            line("MoveText", -140, "tutorial_move"),
            line("ConfirmText", 130, "tutorial_confirm", 250)]}


FOREST_CURVE = [(0, 612), (640, 590), (1280, 566), (1920, 604), (2560, 588), (3200, 562), (3840, 600)]


def forest_spline():
    pts = []
    n = len(FOREST_CURVE)
    for i, (x, y) in enumerate(FOREST_CURVE):
        p = {"position": world(x, y, 3840)}
        prev = FOREST_CURVE[max(i - 1, 0)]
        nxt = FOREST_CURVE[min(i + 1, n - 1)]
        # Catmull-Rom tangents as bezier handles (a third of the neighbour span, y flipped).
        tx, ty = (nxt[0] - prev[0]) / 6, -(nxt[1] - prev[1]) / 6
        if i > 0:
            p["in"] = [round(-tx, 1), round(-ty, 1)]
        if i < n - 1:
            p["out"] = [round(tx, 1), round(ty, 1)]
        pts.append(p)
    return pts


def west_forest():
    f = "scenes/west_forest/"
    W = 3840
    wf = lambda x, y: world(x, y, W)
    objs = common("WestForest", "audio/music_town", "audio/ambient_forest", "Desc_WestForest",
                  [], follow=True, hero_at=wf(200, 600))
    # The hero follows the path's curve in this scene.
    with open(os.path.join(ROOT, "..", "prefabs", "Fennow.json"), encoding="utf-8") as src:
        hero = json.load(src)
    hero["position"] = objs[2]["position"]
    for c in hero["components"]:
        if c["type"] == "PlayerDustClouds":
            # Paths in a scene start at its roots.
            for k in ("verticalDustCloud", "horizontalDustCloud"):
                c["fields"][k] = "Fennow/" + c["fields"][k]
        if c["type"] == "PlayerMovement":
            c.setdefault("fields", {})["followSpline"] = True
    hero["components"].append({"type": "PlayerBezierMovement", "fields": {"spline": "Floor", "deltaY": 0, "rotationSpeed": 0}})
    # Footsteps on the dirt path; the leaf zone below adds rustling while the hero is in it.
    steps = lambda kind: [{"Name": f"step_{kind}_{i}", "AudioClip": f"audio/step_{kind}_{i}"} for i in range(1, 5)]
    hero["components"].append({"type": "AudioSourceHandler", "fields": {"soundEffects": steps("grass")}})
    hero["components"].append({"type": "RandomAudioQueue", "fields": {"soundsToQueue": [f"step_grass_{i}" for i in range(1, 5)]}})
    objs[2] = hero
    objs += [
        layer("Sky", f + "west_forest_sky.svg", 0.05, -50),
        layer("Far", f + "west_forest_far.svg", 0.25, -40),
        layer("Mid", f + "west_forest_mid.svg", 0.6, -30),
        layer("Play", f + "west_forest_play.svg", 1, -20),
        layer("Near", f + "west_forest_near.svg", 1.3, 30),
        {"name": "Floor", "components": [{"type": "BezierPath", "fields": {"points": forest_spline(), "closed": False}}]},
        spot("GardenGate", wf(120, 600), [160, 200],
             [{"type": "LevelTransition", "fields": {"targetScene": "FennowHouse", "targetPosition": world(1000, 600),
                                                     "beginFlipped": True}}], kind="enter", iconY=200),
        describe("Stream", wf(700, 600), [220, 160], "stream", iconY=150),
        describe("Mushrooms", wf(1195, 560), [160, 120], "mushrooms", iconY=120),
        otto("Otto", wf(1850, 600), "otto_intro", False,
             [{"type": "OttoWestForestEvent", "fields": {"flagName": "ottoAskedHelp", "targetId": "otto_lift_waiting",
                                                          "goToHouseFlag": "ottoGoHome",
                                                          "entranceToHouse": "OttoHouseEntrance", "ladderDescription": "Lift"}}]),
        describe("Lift", wf(2360, 576), [220, 240], "lift_broken", sprite=f + "lift_broken.svg", iconY=260),
        spot("OttoHouseEntrance", wf(2360, 576), [220, 240],
             [{"type": "LevelTransition", "fields": {"targetScene": "OttoHouse", "targetPosition": world(260, 600),
                                                     "beginFlipped": False}}],
             kind="enter", sprite=f + "otto_entrance.svg", iconY=260, active=False),
        spot("MapPost", wf(3000, 572), [140, 180],
             [{"type": "DescriptionObject", "fields": {"id": "signpost_overgrown", "bubbleAnchorPoint": "MapPost/BubbleAnchor"}},
              {"type": "MapSpot", "enabled": False},
              {"type": "WestForestMapEvent", "fields": {"flagName": "hasTownMap"}},
              {"type": "EnableGameObjectOnFlag", "fields": {"flagName": "hasTownMap",
                                                           "defaultObject": "MapPost/Overgrown", "newObject": "MapPost/Cleared"}}],
             kind="map", iconY=200),
    ]
    post = objs[-1]
    post["children"] += [
        {"name": "Overgrown", "components": [{"type": "SpriteRenderer", "fields": {"sprite": f + "map_post_overgrown.svg", "sortingOrder": 4}}]},
        {"name": "Cleared", "active": False, "components": [{"type": "SpriteRenderer", "fields": {"sprite": f + "map_post_cleared.svg", "sortingOrder": 4}}]}]
    for i, x in enumerate((1500, 2700)):
        objs.append({"name": f"Leaves{i}", "position": wf(x, 600), "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": f + "leaf_pile_0.svg", "sortingOrder": 6}},
            {"type": "Animator", "fields": {"controller": "anim/leaf_pile.json"}},
            {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [180, 60], "offset": [0, 20]}},
            {"type": "VFXLeaves"}]})
    for i, (x, y) in enumerate(((900, 160), (1700, 100), (2600, 220), (3300, 140))):
        objs.append({"name": f"FallingLeaf{i}", "position": wf(x, y), "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": f + "falling_leaf_0.svg", "sortingOrder": 25}},
            {"type": "Animator", "fields": {"controller": "anim/falling_leaf.json"}},
            {"type": "ConstantScroll", "fields": {"movementVector": [-14, -22, 0]}}]})
    objs.append({"name": "LeafFootsteps", "position": wf(2100, 600), "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [1400, 120], "offset": [0, 20]}},
        {"type": "AudioSourceHandler", "fields": {"soundEffects": steps("leaves")}},
        {"type": "RandomAudioQueue", "fields": {"soundsToQueue": [f"step_leaves_{i}" for i in range(1, 5)]}},
        {"type": "OverrideFootstepSounds", "fields": {"fennowRandomAudioQueue": "Fennow"}}]})
    objs.append({"name": "Bounds", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [-1940, 0]}},
        {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [1940, 0]}}]})
    return {"objects": objs}


def otto_house():
    r = "scenes/otto_house/"
    objs = common("WestForest", "audio/music_calm", "audio/ambient_forest", "Desc_OttoHouse",
                  [picture("TownMapPicture", "map/board.svg", (0, 40)), tea_page("lemon_verbena")],
                  hero_at=world(300, 600))
    objs[3]["components"] = [c for c in objs[3]["components"] if c["type"] != "SetLocationVisited"]
    objs += [
        layer("Sky", r + "otto_house_sky.svg", 0.1, -40),
        layer("Wall", r + "otto_house_mid.svg", 1, -30),
        layer("Play", r + "otto_house_play.svg", 1, -20),
        layer("Near", r + "otto_house_near.svg", 1, 30),
        {"name": "WindowLight", "position": world(1060, 410), "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": r + "window_light.svg", "sortingOrder": -10}}]},
        spot("Door", world(150, 456), [150, 200],
             [{"type": "LevelTransition", "fields": {"targetScene": "WestForest", "targetPosition": world(2200, 600, 3840),
                                                     "beginFlipped": True}}],
             kind="enter", sprite=r + "door_closed.svg", order=-4, iconY=210),
        describe("Carvings", world(300, 300), [300, 200], "carvings", iconY=180),
        describe("Stove", world(1140, 430), [180, 200], "stove", iconY=200),
        {"name": "StoveFire", "position": world(1140, 392), "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": r + "stove_fire_0.svg", "sortingOrder": -3}},
            {"type": "Animator", "fields": {"controller": "anim/stove_fire.json"}}]},
        otto("Otto", world(760, 610), "otto_home_welcome", True,
             [{"type": "DialogueCycler", "enabled": True, "fields": {"Enabled": False, "StartRandom": False,
                                                                     "dialogueIds": ["otto_idle_1", "otto_idle_2", "otto_idle_3"]}},
              {"type": "OttoHouseEvent", "fields": {"flagName": "ottoThanked"}}]),
        {"name": "Walls", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [1280, 40], "offset": [0, 90]}},
            {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [-660, 0]}},
            {"type": "BoxCollider2D", "fields": {"size": [40, 720], "offset": [660, 0]}},
            {"type": "BoxCollider2D", "fields": {"size": [1280, 40], "offset": [0, -380]}}]},
    ]
    return {"objects": objs}


if __name__ == "__main__":
    for name, scene in (("FennowHouse", fennow_house()), ("WestForest", west_forest()), ("OttoHouse", otto_house())):
        with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(scene, out, ensure_ascii=False, indent=1)
            out.write("\n")
