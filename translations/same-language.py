#!/usr/bin/env python3
"""Marks each unfinished text that is already written in a catalogue's language as its own
translation: Chinese texts in colvane_zh_CN.ts, texts without Chinese in colvane_en.ts.
Usage: same-language.py [TS...] (default: both catalogues beside this script)"""
import copy
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CJK = re.compile('[\u3000-\u9fff\uff00-\uffef]')


def fill(path):
    chinese = path.stem.endswith('zh_CN')
    tree = ET.parse(path)
    filled = 0
    for message in tree.iter('message'):
        source = ''.join(message.find('source').itertext())
        translation = message.find('translation')
        if translation is None or translation.get('type') != 'unfinished':
            continue
        if bool(CJK.search(source)) == chinese:
            # The whole source, with the <byte/> elements Qt writes for control characters.
            original = message.find('source')
            translation.text = original.text
            translation[:] = [copy.deepcopy(child) for child in original]
            del translation.attrib['type']
            filled += 1
    tree.write(path, encoding='utf-8', xml_declaration=True)
    print(f'{path.name}: {filled} text(s) already in its language')


def main():
    here = pathlib.Path(__file__).parent
    paths = [pathlib.Path(p) for p in sys.argv[1:]] or sorted(here.glob('colvane_*.ts'))
    for path in paths:
        fill(path)


if __name__ == '__main__':
    main()
