#!/usr/bin/python3
"""Cuts the page's fonts down to the characters the game can show, and checks the cut.

The characters: every one in the level tables (content/*.json), in the string literals of
the sources (src/), and what the game makes at run time (Persian and ASCII digits, the
punctuation of its captions: all of printable ASCII and the Persian marks). Characters
drawn as baked pictures (every one in pictures.txt that no font has) are not the fonts'.

Each font keeps the glyphs it has of that set, with every layout feature, so Persian
shapes and joins as before. The check: every shown character must be in one of the cut
fonts (the Arabic face or the Latin one, as the game chooses between them); a character
none has fails the build, named, with where it was found.

  fontcut.py OUT_FOLDER --content DIR --src DIR --pictures pictures.txt FONT...

Needs Debian's python3-fonttools (run with /usr/bin/python3).
"""
import argparse
import json
import os
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

# What the game writes itself: digits in both scripts, the Persian marks and all of ASCII.
RUNTIME = (''.join(chr(c) for c in range(0x20, 0x7f)) + '۰۱۲۳۴۵۶۷۸۹' + '٠١٢٣٤٥٦٧٨٩' +
           '،؛؟٪٫٬«»' + '\u200c')


def strings_in_json(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_in_json(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in_json(v)


def decode_escapes(body):
    """The characters a C++ literal's body stands for (\\uXXXX and \\UXXXXXXXX decoded)."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == '\\' and i + 1 < len(body):
            n = body[i + 1]
            if n in 'uU':
                width = 4 if n == 'u' else 8
                digits = body[i + 2:i + 2 + width]
                try:
                    out.append(chr(int(digits, 16)))
                    i += 2 + width
                    continue
                except ValueError:
                    pass
            out.append(n if n in '"\'\\?' else '')
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def literals_in_cpp(text):
    """The string and character literals of a C++ source, comments left out."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')
                                                        or text[i - 2:i] in ('u8',) or text[i - 1] in 'uUL'):
            open_paren = text.find('(', i + 2)
            delimiter = text[i + 2:open_paren]
            close = text.find(')' + delimiter + '"', open_paren)
            if open_paren < 0 or close < 0:
                i += 2
                continue
            yield text[open_paren + 1:close]
            i = close + len(delimiter) + 2
        elif c in '"\'':
            # A quote inside a number (1'000) is a digit separator, not a literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and text[i - 1] not in 'uUL8':
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            yield decode_escapes(text[i + 1:j])
            i = j + 1
        else:
            i += 1


def shown_characters(content, src):
    """Each character the game may show, with one place it was found."""
    where = {}

    def add(text, place):
        for ch in text:
            where.setdefault(ch, place)

    for name in sorted(os.listdir(content)):
        if name.endswith('.json'):
            with open(os.path.join(content, name), encoding='utf-8') as f:
                for s in strings_in_json(json.load(f)):
                    add(s, f'{name}: "{s[:40]}"')
    for folder, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if name.endswith(('.cpp', '.h')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    for s in literals_in_cpp(f.read()):
                        add(s, f'{os.path.relpath(path, os.path.dirname(src))}: "{s[:40]}"')
    add(RUNTIME, 'the digits and punctuation the game writes')
    return where


def needs_no_glyph(ch):
    # Line breaks and tabs lay out, joiners and direction marks steer shaping: none is drawn.
    return unicodedata.category(ch) in ('Cc', 'Cf') or ch in '\ufe0e\ufe0f'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('out')
    parser.add_argument('--content', required=True)
    parser.add_argument('--src', required=True)
    parser.add_argument('--pictures', required=True)
    parser.add_argument('fonts', nargs='+')
    args = parser.parse_args()

    shown = shown_characters(args.content, args.src)
    with open(args.pictures, encoding='utf-8') as f:
        pictured = set(f.read())
    os.makedirs(args.out, exist_ok=True)
    covered = set()
    for font_file in args.fonts:
        whole = TTFont(font_file)
        has = set(chr(c) for c in whole.getBestCmap())
        keep = sorted(ord(ch) for ch in shown if ch in has)
        options = subset.Options()
        options.layout_features = ['*']
        options.name_IDs = ['*']
        options.notdef_outline = True
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=keep)
        cutter.subset(whole)
        out = os.path.join(args.out, os.path.basename(font_file))
        whole.save(out)
        # The check reads the cut back, not what was asked of it.
        cut = set(chr(c) for c in TTFont(out).getBestCmap())
        covered |= cut
        print(f'fontcut: {os.path.basename(font_file)}: {len(cut)} characters, '
              f'{os.path.getsize(font_file)} -> {os.path.getsize(out)} bytes')

    missing = sorted((ch for ch in shown if ch not in covered and not needs_no_glyph(ch)
                      and ch not in pictured), key=ord)
    if missing:
        for ch in missing:
            print(f'fontcut: U+{ord(ch):04X} {unicodedata.name(ch, "?")} ({ch}) is shown but in no font: '
                  f'{shown[ch]}', file=sys.stderr)
        return 1
    print(f'fontcut: all {len(shown)} characters the game shows are drawn '
          f'({sum(1 for ch in shown if ch in pictured and ch not in covered)} of them as pictures)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
