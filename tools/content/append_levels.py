#!/usr/bin/env python3
"""Appends levels to a content table from lines of "picture|display|gloss", for authors.

The display is written as src/game/levels/LevelContent.h spells compounds: the words of a
phrase apart with a space, a compound that is one word joined or with a half-space
(«قهوه‌خانه», «دندان‌پزشک»). The answer's words, one run of grid cells each, are the
display's words split at its spaces: a half-spaced compound is one word of the grid, and
its half-space stays in the display only (in an answer it would be a cell and a key of its
own). A grid that divides the answer otherwise, as some shipped records do («توت‌فرنگی» in
two words), takes its words in a fourth field, "picture|display|gloss|word word ...",
whose letters must be the display's. Kaf and yeh are written in their Persian forms; a line
whose answer or picture the table already has is refused, and nothing is written then. Run
fill_keys.py afterwards to give picture levels their key letters.

    tools/content/append_levels.py content/picture.json new-levels.txt
"""
import json
import sys

PERSIAN_FORMS = str.maketrans({"\u064a": "\u06cc", "\u0643": "\u06a9"})
HALF_SPACE = "\u200c"


def letters(text):
    return "".join(text.split()).replace(HALF_SPACE, "")


def record(line):
    parts = [part.strip() for part in line.split("|")]
    if len(parts) not in (3, 4):
        raise ValueError("a line is picture|display|gloss, or picture|display|gloss|answer words")
    picture, display, gloss = parts[0], parts[1].translate(PERSIAN_FORMS), parts[2]
    if len(parts) == 4:
        words = parts[3].translate(PERSIAN_FORMS).split()
        if any(HALF_SPACE in w for w in words) or letters(" ".join(words)) != letters(display):
            raise ValueError(f"the answer words «{parts[3]}» are not the letters of the display «{display}»")
    else:
        words = [word.replace(HALF_SPACE, "") for word in display.split()]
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
            try:
                r = record(line)
            except ValueError as e:
                sys.exit(f"{lines_path}:{number}: {e}")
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
