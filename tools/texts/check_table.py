#!/usr/bin/env python3
"""Checks the localization table content/texts/Localization - Localization.csv.

The table is read the way the game's loader reads it (a line reader over the raw bytes and the CSV record
reader with its quoting rules), then checked:

- the file is UTF-8 without a byte-order mark, with LF line ends and no tabs;
- the header names distinct languages the game knows, English first;
- every record has a key of letters, digits, underscores and dots and exactly one text per language, none empty
  and none with white space at either end;
- no key appears twice;
- placeholders ({0}, %1%) and colour markup ([rrggbb] ... [-]) match across the languages of a key;
- every key the game builds or names is present, and so is every key listed in KEYS.md.

Texts much longer than the English one are reported as warnings (they may not fit a button); with --strict
the warnings count as errors. Exit status 0 means the table is fine.

Usage: check_table.py [--strict] [table.csv]
"""

import csv
import io
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLE = os.path.join(ROOT, "content", "texts", "Localization - Localization.csv")
KEYS_MD = os.path.join(ROOT, "content", "texts", "KEYS.md")

# Language names of the configuration; a column name must be one of them.
KNOWN_LANGUAGES = {
    "English", "Russian", "ChineseSimply", "ChineseTraditional", "Polski", "Ukrainian", "Japanese", "Spain",
    "French", "Deutschland", "Portugues", "Korean", "Turkish", "Dutch", "Danish", "Swedish", "Italiano", "Hindi",
}
EXPECTED_LANGUAGES = ["English", "Deutschland", "Spain", "Russian"]


def family(prefix, numbers):
    return [prefix + str(n) for n in numbers]


# Keys the code looks up by name or builds from a prefix and a number.
REQUIRED = (
    family("achievement_new_mineral_", list(range(29)) + [30] + list(range(31, 37)))
    + family("world_0_mineral_", list(range(20)) + [30] + list(range(31, 40)))
    + family("world_2_mineral_", list(range(20)) + [30] + list(range(31, 40)))
    + family("tv_title_item_", range(10))
    + family("info_upgrade_title_", range(10))
    + family("info_upgrade_hint_for_", range(10))
    + family("action_button_type_", range(6))
    + family("dialog_buy_iap_", range(2))
    + family("dialog_buy_iap_desc_", range(2))
    + family("dialog_", [1, 3, 4])
    + """
    action_add_coins action_backpack_is_full action_bomb action_fuel_tank action_game_over action_huge_bomb
    action_life action_lost_all_items action_lost_all_minerals action_low_fuel action_low_life
    action_player_new_life_bought action_repaired_kit action_teleport action_wood_holder tv_action_cant_find
    check_your_mission_panel unlocked_new_missions text_wiki_mineral_title wiki_title_unknown
    dialog_title_message dialog_title_info dialog_save_title_main dialog_ad_failed dialog_no_internet
    dialog_restart_question dialog_save_failed dialog_save_load_failed dialog_save_override dialog_unknown
    dialog_teleport_surface_base dialog_teleport_left_site dialog_teleport_right_site dialog_teleport_built
    dialog_teleport_unbuilt dialog_teleport_unknown loc_not_money_enough_msg loc_not_diamonds_enough_msg
    respawnui_for_diamonds respawnui_desc respawnui_desc_no_respawn
    global_dialog_balloon_title global_dialog_balloon_diamonds global_dialog_balloon_actions
    info_actions info_actions_hint info_backpack info_backpack_hint info_buy_items info_buy_items_hint
    info_compas_title info_compas_hint info_missions info_missions_hint info_sell info_sell_hint
    info_teleport_title info_teleport_hint info_upgrade_title info_upgrades_hint
    mission_mineral mission_collect mission_dig_deep mission_tresure_level
    stats_total_deep stats_total_money stats_total_score stats_total_level stats_total_diamond
    stats_total_lawa stats_total_gas stats_total_fuel stats_total_life_lost
    your_score highscore score_height score_money score_score watch_add_btn title_user_panel_lewel
    save_empty save_save iap_most_popular iap_best_value text_sign_in_google_play text_sign_out_google_play
    shared_highscore_message shared_menu_message notification_title notification_DailyComeBack
    notification_DailyFreeDiamondsAds notification_SpecialOffersSales
    """.split()
)

PLACEHOLDER = re.compile(r"\{\d+\}|%\d+%")
COLOUR_OPEN = re.compile(r"\[[0-9A-Fa-f]{6}\]")
COLOUR_CLOSE = "[-]"
KEY = re.compile(r"^[A-Za-z0-9_.]+$")


class ByteReader:
    """The loader's reader: lines straight from the byte buffer, CSV records with quoted fields."""

    def __init__(self, data):
        self.buffer = data
        self.offset = 0

    def can_read(self):
        return self.offset < len(self.buffer)

    def read_line(self, skip_empty_lines):
        if skip_empty_lines:
            while self.offset < len(self.buffer) and self.buffer[self.offset] < 0x20:
                self.offset += 1
        if self.offset >= len(self.buffer):
            self.offset = len(self.buffer)
            return None
        end = self.offset
        while end < len(self.buffer) and self.buffer[end] not in (0x0A, 0x0D):
            end += 1
        line = self.buffer[self.offset:end].decode("utf-8")
        self.offset = end + 1
        return line

    def read_csv(self):
        fields = []
        current = ""
        inside = False
        start = 0
        while self.can_read():
            if inside:
                line = self.read_line(False)
                if line is None:
                    return None
                current = current + "\n" + line.replace("\\n", "\n")
            else:
                line = self.read_line(True)
                if line is None:
                    return None
                current = line.replace("\\n", "\n")
                start = 0
            i = start
            while i < len(current):
                c = current[i]
                if c == "," and not inside:
                    fields.append(current[start:i])
                    start = i + 1
                elif c == '"' and not inside:
                    start = i + 1
                    inside = True
                elif c == '"':
                    if i == len(current) - 1:
                        fields.append(current[start:i].replace('""', '"'))
                        return fields
                    if current[i + 1] == '"':
                        i += 1
                    else:
                        fields.append(current[start:i].replace('""', '"'))
                        inside = False
                        if current[i + 1] == ",":
                            i += 1
                            start = i + 1
                i += 1
            if start < len(current):
                if inside:
                    continue
                fields.append(current[start:])
            return fields
        return None


def load(data):
    """Header languages and the records in file order, as the loader's first load sees them."""
    reader = ByteReader(data)
    header = reader.read_csv()
    if header is None or len(header) < 2:
        return None, []
    languages = header[1:]
    records = []
    while True:
        record = reader.read_csv()
        if not record:
            break
        if record[0] == "":
            continue
        records.append(list(record))
    return languages, records


def keys_in_keys_md(path):
    if not os.path.exists(path):
        return []
    keys = []
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^\s*[-*]\s+`([A-Za-z0-9_.]+)`", line)
        if m:
            keys.append(m.group(1))
    return keys


def check(path, strict):
    errors = []
    warnings = []
    data = open(path, "rb").read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8: {e}"], []
    if text.startswith("\ufeff"):
        errors.append("the file starts with a byte-order mark")
    if "\r" in text:
        errors.append("CR line ends: a line end inside a quoted field would read as two")
    if "\t" in text:
        errors.append("a tab in the file")

    languages, records = load(data)
    if languages is None:
        return errors + ["no header with at least one language"], warnings
    if len(set(languages)) != len(languages):
        errors.append(f"repeated language names in the header: {languages}")
    for name in languages:
        if name not in KNOWN_LANGUAGES:
            errors.append(f"unknown language name in the header: {name!r}")
    if languages[0] != "English":
        errors.append("English must be the first language column")
    for name in EXPECTED_LANGUAGES:
        if name not in languages:
            errors.append(f"language column missing: {name}")

    # The same file read by a plain CSV reader (after the loader's backslash-n rule) must give the same
    # records: a mismatch means a quoting slip that the loader would read differently.
    plain = list(csv.reader(io.StringIO(text.replace("\\n", "\n"))))
    plain = [[f for f in row] for row in plain if row and row[0] != ""][1:]
    if [r[0] for r in plain] != [r[0] for r in records]:
        errors.append("a plain CSV reader finds other records than the loader: check the quoting")
    else:
        for mine, theirs in zip(records, plain):
            if mine != theirs:
                errors.append(f"{mine[0]}: a plain CSV reader reads this record differently")

    seen = {}
    table = {}
    for record in records:
        key = record[0]
        texts = record[1:]
        if not KEY.match(key):
            errors.append(f"{key!r}: a key holds only letters, digits, underscores and dots")
        if key in seen:
            errors.append(f"{key}: duplicate key (first as record {seen[key]})")
        else:
            seen[key] = len(seen) + 1
        table[key] = texts
        if len(texts) != len(languages):
            errors.append(f"{key}: {len(texts)} texts for {len(languages)} languages")
            continue
        for lang, t in zip(languages, texts):
            if t == "":
                errors.append(f"{key}: empty {lang} text")
            elif t != t.strip():
                errors.append(f"{key}: {lang} text has white space at an end")
        english = texts[0]
        want = sorted(PLACEHOLDER.findall(english))
        want_colours = (len(COLOUR_OPEN.findall(english)), english.count(COLOUR_CLOSE))
        if want_colours[0] != want_colours[1]:
            errors.append(f"{key}: English colour markup is not closed")
        for lang, t in zip(languages[1:], texts[1:]):
            if sorted(PLACEHOLDER.findall(t)) != want:
                errors.append(f"{key}: {lang} placeholders {sorted(PLACEHOLDER.findall(t))} differ from {want}")
            colours = (len(COLOUR_OPEN.findall(t)), t.count(COLOUR_CLOSE))
            if colours != want_colours:
                errors.append(f"{key}: {lang} colour markup differs from the English")
            if len(english) <= 24 and len(t) > max(len(english) * 1.3, len(english) + 6):
                warnings.append(f"{key}: {lang} {t!r} is long next to {english!r}")

    for key in REQUIRED:
        if key not in table:
            errors.append(f"{key}: key used by the game is missing")
    for key in keys_in_keys_md(KEYS_MD):
        if key not in table:
            errors.append(f"{key}: listed in KEYS.md but missing from the table")

    if strict:
        errors += warnings
        warnings = []
    return errors, warnings, len(records), languages


def main(argv):
    strict = "--strict" in argv
    paths = [a for a in argv if not a.startswith("--")]
    path = paths[0] if paths else TABLE
    result = check(path, strict)
    errors, warnings = result[0], result[1]
    for w in warnings:
        print("warning:", w)
    for e in errors:
        print("error:", e)
    if errors:
        print(f"{len(errors)} error(s) in {path}")
        return 1
    count, languages = result[2], result[3]
    print(f"ok: {count} keys, languages {', '.join(languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
