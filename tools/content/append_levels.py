#!/usr/bin/env python3
"""Appends levels to a content table from lines of "picture|display|gloss", for authors.

The answer words are the display text split at its spaces and half-spaces (the
zero-width non-joiner stays in the display only: in an answer it would be a cell and a
key of its own). Kaf and yeh are written in their Persian forms; a line whose answer or
picture the table already has is refused, and nothing is written then. Run fill_keys.py
afterwards to give picture levels their key letters.

    tools/content/append_levels.py content/picture.json new-levels.txt
"""
import json
import sys

PERSIAN_FORMS = str.maketrans({"\u064a": "\u06cc", "\u0643": "\u06a9"})


def record(line):
    picture, display, gloss = (part.strip() for part in line.split("|"))
    display = display.translate(PERSIAN_FORMS)
    words = display.replace("\u200c", " ").split()
    return {"answer": words, "display": display, "picture": picture, "gloss": gloss}


def append(table_path, lines_path):
    with open(table_path, encoding="utf-8") as f:
        document = json.load(f)
    levels = document["levels"]
    answers = {" ".join(r["answer"]) for r in levels}
    pictures = {json.dumps(r["picture"], ensure_ascii=False) for r in levels}
    with open(lines_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            r = record(line)
            answer, picture = " ".join(r["answer"]), json.dumps(r["picture"], ensure_ascii=False)
            if answer in answers or picture in pictures:
                sys.exit(f"{lines_path}:{number}: the table already has the answer or the picture of {line.strip()}")
            answers.add(answer)
            pictures.add(picture)
            levels.append(r)
    with open(table_path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    append(sys.argv[1], sys.argv[2])
