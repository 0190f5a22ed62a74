#!/usr/bin/env python3
"""Rewrites uses of the game state's fields to the part that owns them:
g.cash -> g.voyage.cash, con.g.cargo -> con.g.hold.cargo, g.planetX ->
g.galaxy.planetX, g.goods -> g.tables.goods; and the console's settings to
the console: con.g.soundMode -> con.settings.soundMode; across src/, tests/
and bench/.

Idempotent: a use already under its owner (g.voyage.cash) no longer reads
as `<state>.cash`, so a second run changes nothing.

Run from the top of the tree:  python3 scripts/dev/split_game_state.py [TREE]
"""
import pathlib
import re
import sys

OWNERS = {
    "voyage": ["cash", "day", "years", "licenceDueDay", "currentPlanet", "destination",
               "crewCost", "fuelCost", "dockingCost", "crewTotal", "dockingTotal", "fuelTotal",
               "licenceTotal", "licenceOwed", "pigOdds"],
    "hold": ["emptyHolds", "cargoCount", "cargo", "offers", "offerSpan", "offerStart",
             "dealIndex", "dealDays", "hintGoods"],
    "galaxy": ["planetX", "planetY", "planetZ", "travelDays"],
    "tables": ["planets", "typeNames", "unitNames", "goods", "buyPrompts", "sellPrompts",
               "dockedPrompts", "instructionLines", "pressKeyText", "planetTableHeader",
               "trillionMark"],
}
FIELD_OWNER = {field: owner for owner, fields in OWNERS.items() for field in fields}

# names that hold the game state everywhere in the tree
ALWAYS = ["g", "g_"]
DECLARED = re.compile(r"\bGameState\s*(?:const\s*)?[&*]?\s*(\w+)")
# the coordinates of a planet_space.h template are those of any space (a saved game too)
SKIP = {pathlib.Path("src/state/game_state.h"), pathlib.Path("src/state/planet_space.h")}


def state_names(text):
    names = set(ALWAYS)
    names.update(n for n in DECLARED.findall(text) if n not in ("operator",))
    return sorted(names, key=len, reverse=True)


def rewrite(text):
    names = "|".join(re.escape(n) for n in state_names(text))
    fields = "|".join(sorted(FIELD_OWNER, key=len, reverse=True))
    # `<state>.<field>`, `<state>->field` or `<function giving a state>().<field>`
    pattern = re.compile(r"(?<![\w])((?:%s)(?:\(\))?\s*(?:\.|->)\s*)(%s)\b" % (names, fields))
    return pattern.sub(lambda m: m.group(1) + FIELD_OWNER[m.group(2)] + "." + m.group(2), text)


# The console's settings belong to the console: con.g.soundMode ->
# con.settings.soundMode, h.g.soundMode -> h.con.settings.soundMode (a
# harness holding the console as `con`), and g.soundMode where a routine's
# `g` is its console's state -> con.settings.soundMode.
SETTINGS = ["soundMode", "musicOn", "musicIndex", "quietStatus", "message"]


def rewrite_settings(text):
    fields = "|".join(SETTINGS)
    text = re.sub(r"\b(con_?)\.g\.(%s)\b" % fields, r"\1.settings.\2", text)
    # the market's and the jump's test ships hold their game as `h`
    text = re.sub(r"\bship\.g\.(%s)\b" % fields, r"ship.h.con.settings.\1", text)
    text = re.sub(r"\b(\w+)\.g\.(%s)\b" % fields, r"\1.con.settings.\2", text)
    if re.search(r"GameState\s*&\s*g\s*=\s*con\.g\s*;", text):
        text = re.sub(r"(?<![\w.])g\.(%s)\b" % fields, r"con.settings.\1", text)
    return text


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(".")
    changed = 0
    for top in ("src", "tests", "bench"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.relative_to(root) in SKIP:
                continue
            old = path.read_text()
            new = rewrite_settings(rewrite(old))
            if new != old:
                path.write_text(new)
                changed += 1
    print(f"{changed} files rewritten")


if __name__ == "__main__":
    main()
