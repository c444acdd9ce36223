#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into corpus/.

Run from anywhere: python3 fuzz/make_seeds.py [BUILT_DATA_DIR]. The seeds
are small valid, cut-short and edge-of-range files; the fuzzer grows its own
corpus from them. Given the data directory of a build (for example
build/debug/data), the real packaged files each reader takes are copied in
as seeds too.
"""
import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def mix(resources):
    """A container: count, (offset, length) index, then the data area."""
    out = struct.pack('<h', len(resources))
    offset, data = 0, b''
    for r in resources:
        out += struct.pack('<II', offset, len(r))
        offset += len(r)
        data += r
    return out + data


def long_entry(x, y, w, h, px, py):
    return bytes([0, 0, 10]) + struct.pack('<HHBBbb', x, y, w, h, px, py)


def short_entry(w, h, px, py):
    return bytes([0, 0, 9]) + struct.pack('<BBbb', w, h, px, py)


def write(folder, name, data):
    path = os.path.join(HERE, 'corpus', folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode('utf-8'))


def main():
    set0 = mix([long_entry(0, 0, 100, 100, 0, 0), short_entry(32, 32, -4, 40), long_entry(300, 12, 8, 9, 4, 8)])
    set1 = mix([short_entry(16, 16, 8, 8)])
    directory = mix([set0, set1])
    motion = mix([b'\x01\x02', b'\x03', directory, b'info', bytes(168)])
    write('mix_fuzz', 'motion.mot', motion)
    write('mix_fuzz', 'directory.bin', directory)
    write('mix_fuzz', 'map.mix', mix([bytes(range(40)), b'\xff' * 7]))
    write('mix_fuzz', 'truncated.mot', motion[:len(motion) // 2])
    write('mix_fuzz', 'count255.mix', mix([b''] * 254 + [b'x']))

    write('strings_fuzz', 'english.txt',
          '"Yes" = "Oui";\n"No" = "Non";\n/* comment */\n"Two\\nlines" = "Deux\\nlignes";\n')
    write('strings_fuzz', 'escapes.txt', '"A\\tB" = "x\\"y";\n"Lone"')
    write('strings_fuzz', 'korean.txt', '"Start" = "시작";\n"Gold" = "골드";\n')
    write('strings_fuzz', 'unclosed.txt', '"Yes" = "Oui')

    # Maps: a flat ground band, and a tile layer whose size overflows an int.
    index = struct.pack('<HHHH', 0, 2, 0, 0)
    band = bytes([1, 1, 0, 16, 60, 16, 1, 0])
    write('map_fuzz', 'flat.mix', mix([index, struct.pack('<HH', 60, 45) + bytes(60 * 45), band]))
    write('map_fuzz', 'huge_layer.mix', mix([index, struct.pack('<HH', 65535, 65535) + bytes(64), band]))

    write('input_script_fuzz', 'start.txt', '# start a new game\n100 tap 348 235\n400 pinch 240 160 100 150 10\n')
    write('input_script_fuzz', 'every_event.txt',
          '1 touch-down 10 20\n2 touch-move 11 21\n3 touch-up 12 22\n4 drag 0 0 100 50 8\n'
          '5 key back\n6 key space\n7 key q\n8 pinch 240 160 150 100 4 # squeeze\n')
    write('input_script_fuzz', 'bad.txt', '3 swipe 1 2\n')

    write_save_seeds()

    if len(sys.argv) > 1:
        copy_built(sys.argv[1])


# The packaged files each reader takes, copied from a build's data directory.
BUILT_SEEDS = {
    'map_fuzz': ['world1.mix'],
    'stage_fuzz': ['world1_1.mot', 'world1_2.mot'],
    'unit_tables_fuzz': ['play.mot', 'menu.mot'],
    'motion_fuzz': ['avt_1.mot', 'avt_100.mot', 'avt_127.mot'],
    'fx_fuzz': ['FX.mot'],
}


def copy_built(data_dir):
    for folder, names in BUILT_SEEDS.items():
        path = os.path.join(HERE, 'corpus', folder)
        os.makedirs(path, exist_ok=True)
        for name in names:
            shutil.copyfile(os.path.join(data_dir, name), os.path.join(path, name))


def save_record(campaign, stage, gold, gold_part):
    """A progress record of 3756 bytes: position, a stage score, the split gold."""
    rec = bytearray(3756)
    struct.pack_into('<ii', rec, 0, campaign, stage)
    struct.pack_into('<i', rec, 12 + 4 * 32, 120)
    struct.pack_into('<i', rec, 2060, gold)
    struct.pack_into('<i', rec, 3640, gold_part)
    rec[2072:2076] = bytes([1, 1, 1, 1])
    return bytes(rec)


def write_save_seeds():
    """Unscrambled save and research files: current and older layouts, cut and stretched."""
    gold_text = b'1500'.ljust(32, b'\0')
    current = b'V1.0.1' + b'DESKTOP1'.ljust(32, b'\0') + struct.pack('<i', 0) + save_record(1, 3, 1000, 500) + gold_text
    write('save_fuzz', 'current.svd', current)
    write('save_fuzz', 'current_cut.svd', current[:2000])
    write('save_fuzz', 'current_big_length.svd', current[:38] + struct.pack('<i', 0x7fffffff) + current[42:])
    write('save_fuzz', 'current_compressed.svd', current[:38] + struct.pack('<i', 64) + current[42:])
    write('save_fuzz', 'current_out_of_range.svd', current[:42] + save_record(5, 40, -7, 2**31 - 1) + gold_text)
    write('save_fuzz', 'older.svd', b'V1.0.0' + b'\0' + save_record(1, 2, 300, 0)[:3740])
    research = bytearray(b'V1.0.0' + bytes(994))
    struct.pack_into('<i', research, 6, 3)
    write('save_fuzz', 'older.rec', bytes(research))
    write('save_fuzz', 'current_cut.rec', b'V1.0.1' + bytes(500))


if __name__ == '__main__':
    main()
