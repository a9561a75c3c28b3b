#!/usr/bin/env python3
"""Fills in the key letters of picture levels that have none, for content authors.

Every answer letter as often as the answer uses it, then filler letters of the
32-letter Persian alphabet up to 14, shuffled with a seed taken from the record, so the
table is the same every time the script runs. Records that already have "keys" are kept
(delete a record's keys to have them made again, as after a change of its answer). Filler
letters never spell a rival answer the picture could also be read as (see RIVALS). It also
writes Arabic kaf and yeh in their Persian forms.

    tools/content/fill_keys.py content/picture.json content/combined.json
"""
import json
import random
import sys
import zlib

ALPHABET = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"
KEY_COUNT = 14
PERSIAN_FORMS = str.maketrans({"\u064a": "\u06cc", "\u0643": "\u06a9"})
# Other names a picture is known by, which its keys must not let a player type: a full
# grid of «رز» under 🌹 would be refused though the player read the picture right.
RIVALS = {"گل": ["رز"], "دکتر": ["پزشک"], "گیاه": ["بوته"], "کولاک": ["بوران"], "دریا": ["ساحل"]}


def persian(text):
    return text.translate(PERSIAN_FORMS)


def keys_for(answer):
    letters = list("".join(answer))
    rivals = "".join(RIVALS.get(" ".join(answer), []))
    filler = [c for c in ALPHABET if c not in rivals or c in letters]
    rng = random.Random(zlib.crc32("|".join(answer).encode("utf-8")))
    while len(letters) < KEY_COUNT:
        letters.append(rng.choice(filler))
    rng.shuffle(letters)
    return "".join(letters)


def fill(path):
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    for record in document["levels"]:
        record["answer"] = [persian(w) for w in record["answer"]]
        record["display"] = persian(record["display"])
        if "keys" not in record:
            record["keys"] = keys_for(record["answer"])
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for p in sys.argv[1:]:
        fill(p)
