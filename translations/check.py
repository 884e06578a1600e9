#!/usr/bin/env python3
"""Fails when a catalogue lacks a text of the code or forms, keeps one the code no longer
has, or leaves one unfinished, and when a translation's placeholders (%1, %2…) or mnemonic
differ from its source's. lupdate reads src/ into a copy of each catalogue; the copy must be
the catalogue itself, with every text translated.
Usage: check.py LUPDATE SRC_DIR TS..."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    tree = ET.parse(path)
    found = {}
    for context in tree.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            state = translation.get('type') if translation is not None else 'missing'
            text = translation.text if translation is not None else None
            found[(name, message.findtext('source'))] = (state, text)
    return found


PLACEHOLDER = re.compile(r'%L?(\d+)')
# One "&" before a character marks a mnemonic; "&&" is an ampersand.
MNEMONIC = re.compile(r'&(?!&)(?=\S)')


def mnemonics(text):
    return len(MNEMONIC.findall(text.replace('&&', '')))


def placeholder_faults(name, key, text):
    """The same placeholders as the source, and its mnemonic kept; a source of the designed
    window, which has none, may gain one where the language gives menus their keys."""
    source = key[1]
    faults = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        faults.append(f'{name}: placeholders differ: [{key[0]}] {source!r} -> {text!r}')
    wanted, got = mnemonics(source), mnemonics(text)
    if got > 1 or (wanted and got != wanted):
        faults.append(f'{name}: mnemonics differ: [{key[0]}] {source!r} -> {text!r}')
    return faults


def check(lupdate, src, ts):
    faults = []
    committed = messages(ts)
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / ts.name
        shutil.copy(ts, copy)
        subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete',
                        '-recursive', str(src), '-ts', str(copy)], check=True)
        current = messages(copy)
    for key in current.keys() - committed.keys():
        faults.append(f'{ts.name}: not in the catalogue: [{key[0]}] {key[1]!r}')
    for key in committed.keys() - current.keys():
        faults.append(f'{ts.name}: no longer in the code: [{key[0]}] {key[1]!r}')
    for key, (state, text) in committed.items():
        if state in ('unfinished', 'missing') or (not text and key[1]):
            faults.append(f'{ts.name}: unfinished: [{key[0]}] {key[1]!r}')
        elif state in ('vanished', 'obsolete'):
            faults.append(f'{ts.name}: obsolete: [{key[0]}] {key[1]!r}')
        elif key[1] and text:
            faults += placeholder_faults(ts.name, key, text)
    return faults


def main():
    lupdate, src, *catalogues = sys.argv[1:]
    faults = []
    for ts in catalogues:
        faults += check(lupdate, pathlib.Path(src), pathlib.Path(ts))
    for fault in faults:
        print(fault)
    print(f'{len(faults)} translation fault(s)' if faults else 'translations: complete')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
