#!/usr/bin/env python3
"""Writes the deep and huge seeds of every fuzz target into fuzz/corpus/<target>/, beside the
real files kept there. Run it again after changing the shapes below; the output is stable."""
import json
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, 'fuzz', 'corpus')
DEPTH = 20000          # brackets inside brackets: far beyond every loader's cap
BIG = 'x' * 100000     # one huge string
deep_array = '[' * DEPTH + ']' * DEPTH
deep_object = '{"a":' * (DEPTH // 2) + '0' + '}' * (DEPTH // 2)


def write(target, name, data):
    os.makedirs(os.path.join(CORPUS, target), exist_ok=True)
    with open(os.path.join(CORPUS, target, name), 'w', encoding='utf-8') as f:
        f.write(data)


def copy(target, asset, name=None):
    os.makedirs(os.path.join(CORPUS, target), exist_ok=True)
    shutil.copy(os.path.join(ROOT, 'assets', asset), os.path.join(CORPUS, target, name or os.path.basename(asset)))


def main():
    for target in ['save', 'pref', 'dialogue', 'bindings', 'anim', 'scene', 'material', 'sprite_meta', 'teabook',
                   'map_names', 'sdk_reply']:
        write(target, 'deep_array.json', deep_array)
        write(target, 'deep_object.json', deep_object)

    # Deep and huge values where each file shape keeps them.
    write('save', 'huge_name.save', json.dumps({
        'flag_keys': json.dumps({'list': [BIG]}), 'flag_vals': json.dumps({'list': [1]}),
        'LastScene': 'Field', 'LastPosition': [0, 0], 'LastFlipped': False}))
    write('save', 'deep_list.save', json.dumps({'flag_keys': '{"list":' + deep_array + '}', 'LastScene': 'Field'}))
    write('pref', 'huge_language.pref', json.dumps({'Language': BIG}))
    write('pref', 'deep_value.pref', '{"Language":' + deep_array + '}')
    write('dialogue', 'huge_sentence.json', json.dumps(
        {'dialogues': [{'id': 'a', 'sentences': [{'type': 'text', 'content': BIG, 'parameters': ''}]}]}))
    write('dialogue', 'deep_parameters.json',
          '{"dialogues":[{"id":"a","sentences":[{"type":"flag","content":"x","parameters":' + deep_object + '}]}]}')
    write('bindings', 'deep_actions.json', '{"actions":' + deep_object + '}')
    write('anim', 'deep_states.json', '{"parameters":[],"states":' + deep_array + '}')
    write('anim', 'huge_markup.txt', '<wave>' * 3000 + BIG[:40000] + '</wave>' * 3000)
    write('script', 'huge_line.txt', 'log ' + BIG + '\n')
    write('script', 'many_lines.txt', 'wait 1 frames\n' * 5000)

    write('scene', 'deep_objects.json', '{"objects":[' + '{"name":"a","children":[' * 2000 + ']}' * 2000 + ']}')
    write('scene', 'huge_name.json', json.dumps({'objects': [{'name': BIG}]}))
    write('scene', 'deep_field.json',
          '{"objects":[{"name":"a","components":[{"type":"Canvas","fields":{"sortOrder":' + deep_array + '}}]}]}')
    write('scene', 'many_objects.json', json.dumps({'objects': [{'name': 'o%d' % i} for i in range(3000)]}))
    write('scene', 'not_finite.json', '{"objects":[{"name":"a","position":[1e999,-1e999]}]}')
    copy('scene', 'scenes/CoreSmoke.json')
    copy('scene', 'scenes/Splash.json')
    copy('scene', 'prefabs/Notice.json', 'Notice.prefab.json')

    for m in ['outline_blink.json', 'ring.json', 'default.json']:
        copy('material', 'materials/' + m)
    write('material', 'huge_keywords.json', json.dumps({'keywords': ['K%d' % i for i in range(8000)]}))
    write('material', 'deep_floats.json', '{"floats":' + deep_object + '}')
    write('material', 'not_finite.json', '{"outlineColor":[1e999,-1e999,0,1],"floats":{"_W":1e400}}')

    copy('sprite_meta', 'sprites/fennow/idle_0.meta.json')
    copy('sprite_meta', 'sprites/ui/menu_row.meta.json')
    write('sprite_meta', 'huge_pivot.json', json.dumps({'pivot': [0.5] * 20000, 'pixelsPerUnit': 1}))
    write('sprite_meta', 'deep_pivot.json', '{"pivot":' + deep_array + '}')
    write('sprite_meta', 'not_finite.json', '{"pivot":[1e999,0.5],"pixelsPerUnit":-1e999}')

    copy('teabook', 'Text/sch/TeaBook.json')
    write('teabook', 'huge_entry.json',
          json.dumps({'Entries': [{'id': 'honey', 'title': BIG, 'leftText': '', 'rightText': ''}]}, ensure_ascii=False))
    write('teabook', 'many_entries.json', json.dumps(
        {'Entries': [{'id': 't%d' % i, 'title': 't', 'leftText': 'l', 'rightText': 'r'} for i in range(2000)]}))
    write('teabook', 'deep_entry.json', '{"Entries":[{"id":"honey","title":' + deep_array + '}]}')

    copy('map_names', 'MapLocations/sch.json')
    copy('map_names', 'MapLocations/en.json')
    write('map_names', 'huge_text.json',
          json.dumps({'Locations': {'Field': {'sprite': 'sprites/map/name_plate.svg', 'text': BIG}}}))
    write('map_names', 'many_locations.json',
          json.dumps({'Locations': {'L%d' % i: 'sprites/map/name_plate.svg' for i in range(3000)}}))
    write('map_names', 'wrong_types.json',
          json.dumps({'Locations': {'Field': 5, 'Plaza': [1], 'Lagoon': {'sprite': 3, 'text': None}}}))
    write('map_names', 'deep_location.json', '{"Locations":{"Field":' + deep_object + '}}')

    replies = {
        'login.json': {'type': 2, 'msg': 'tok-123'},
        'login_text_type.json': {'type': '2', 'msg': 'tok'},
        'archive.json': {'type': 12, 'msg': json.dumps({'gameArchive': 'saved text'})},
        'ad.json': {'type': 14, 'msg': json.dumps({'adCode': 'c', 'adSource': '1', 'adType': '4', 'adStatus': '503'})},
        'pay.json': {'type': 5, 'msg': json.dumps({'payResult': '0', 'productId': 'Coin1', 'orderId': 'o-1'})},
        'redeem.json': {'type': 6, 'msg': json.dumps({'propNumber': 5, 'propType': 'golds', 'msg': 'success'})},
        'blocked.json': {'type': 13, 'msg': 'true_FALSE'},
        'reward.json': {'type': 7, 'msg': '1'},
        'huge_archive.json': {'type': 12, 'msg': json.dumps({'gameArchive': BIG})},
        'deep_archive.json': {'type': 12, 'msg': '{"gameArchive":' + deep_array + '}'},
        'deep_ad.json': {'type': 14, 'msg': deep_object},
    }
    for name, reply in replies.items():
        write('sdk_reply', name, json.dumps(reply))
    return 0


if __name__ == '__main__':
    sys.exit(main())
