#!/usr/bin/env bash
# Quit and save, then resume in a second run. A prepared voyage is resumed,
# quit at once and saved as "Voyage1.old" (after one Exit back to the
# report): voyage1.zpk holds the voyage's numbers as they were loaded, but
# for the offer window that the arrival widened. A second run, from another
# game directory given with --dir, resumes it docked at the saved planet on
# the saved day with the saved cash, holds and cargo. Then the rules that
# make a file name of what was typed, and the question before a file is
# replaced.
source "$(dirname "$0")/lib.bash"
binary="$(realpath "$1")"
games="$E2E_DIR/game"

voyage=(cash=456.7 crewTotal=12.5 dockingTotal=3.25 fuelTotal=7.75 licenceTotal=1 pigOdds=7.4
    day=400 years=1 licenceDueDay=730 offerStart=1 currentPlanet=6 cargo="1:18 29:7" holds=18)

report=(
    3 " Your Crew Made" 12,500
    5 " Total Docking Payoffs Were" 3,250
    7 " Total Fuel Costs Were" 7,750
    9 " Total Paid For Licenses" 1,000,000
    11 " You Now Have" 456,700
    13 " You Started With" 50,000
    15 " Your Total Profit Is" 406,700
    17 " Profit Per Year Is" 371,114
    19 " Profit Per Week Is" 7,117
    21 " Profit Per Day Is" 1,017
)

expect_docked_voyage() {
    expect_row 1 "$(docked_header Utoypus C 400)"
    expect_row 12 " There Be 18 Empty Cargo Holds"
    expect_row 14 " We Got 456.7 Thousand Dollars"
}

# From the docked menu to the name entry of the save dialogue.
quit_and_save() {
    quit_to_the_name_entry
    [[ "$(pane_format '#{cursor_y},#{cursor_x}')" == "11,22" ]] || fail "the name is not typed at row 12, column 23"
}

# --- The first run: resumed, quit, saved ---
write_saved_game start.zpk "${voyage[@]}" offerSpan=20
start_game_with_transcript "$binary" --seed=4
resume_game start
expect_docked_voyage
quit_and_save
type_file_name Voyage1.old voyage1.zpk
send_keys e
wait_for_text "save this game to finish later"
expect_row 1 " O K Captain After Dealing For   400.0 Days"
for ((i = 0; i < ${#report[@]}; i += 3)); do
    expect_row "${report[i]}" "$(report_row "${report[i + 1]}" "${report[i + 2]}")"
done
send_keys y
wait_for_text " Enter Game File Name"
type_file_name Voyage1.old voyage1.zpk
send_keys y
[[ "$(wait_for_exit)" == 0 ]] || fail "the game did not end with status 0 after saving"
expect_spoken " Saving file voyage1.zpk done" 1
[[ -f "$games/voyage1.zpk" ]] || fail "no voyage1.zpk in the game directory: $(ls "$games")"
write_saved_game expected.zpk "${voyage[@]}" offerSpan=22
cmp "$games/voyage1.zpk" "$games/expected.zpk" >&2 \
    || fail "voyage1.zpk holds \"$(cat "$games/voyage1.zpk")\", not \"$(cat "$games/expected.zpk")\""
rm "$games/expected.zpk"
echo "ok: saved as voyage1.zpk"

# --- The second run, from a game directory named on the command line ---
elsewhere="$E2E_DIR/elsewhere"
mkdir "$elsewhere"
cp "$games/voyage1.zpk" "$elsewhere/"
new_server
start_game_with_transcript "$binary" --seed=4 --dir="$elsewhere"
resume_game voyage1
expect_docked_voyage
send_keys s
wait_for_text "CARGO manifest # 1  is"
[[ "$(pane_row 5)" == " 1 pound of Brown Pot We are being offerd "* ]] || fail "entry 1 is \"$(pane_row 5)\""
[[ "$(pane_row 7)" == *"percent we bought it at 18 percent" ]] || fail "entry 1 was bought at \"$(pane_row 7)\""
send_keys n
wait_for_text "CARGO manifest # 2  is"
[[ "$(pane_row 5)" == " 3 pounds of Poppy We are being offerd "* ]] || fail "entry 2 is \"$(pane_row 5)\""
[[ "$(pane_row 7)" == *"percent we bought it at 7 percent" ]] || fail "entry 2 was bought at \"$(pane_row 7)\""
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: resumed at Utoypus on day 400 with the cash and the cargo"

# --- What a typed name becomes; a name taken already is asked about ---
# A new voyage quit on day 1, saved as TYPED; NAME (by default FILE) must be
# asked about, and FILE written, after the over write question about it when
# REPLACES is "replaces".
save_new_voyage() {
    local typed="$1" file="$2" replaces="${3:-}" name="${4:-$2}"
    new_server
    start_game_with_transcript "$binary" --seed=4
    start_new_voyage
    quit_and_save
    type_file_name "$typed" "$name"
    send_keys y
    if [[ "$replaces" == replaces ]]; then
        wait_for_text "Captain a file named $file already exists over write"
        send_keys y
    fi
    [[ "$(wait_for_exit)" == 0 ]] || fail "$typed: the game did not end with status 0 after saving"
    grep -qF "already exists" "$E2E_SAID" && [[ "$replaces" != replaces ]] && fail "$typed: $file was said to exist"
    [[ "$(cut -c1-4 "$games/$file")" == " 50 " ]] || fail "$typed: $file holds \"$(cat "$games/$file")\""
    echo "ok: \"$typed\" saved as $file"
}
cases=(
    "abcdefghij abcdefgh.zpk"
    "x.y.z x.y.zpk"
    ".abc .abc.zpk"
    "VOYAGE1 voyage1.zpk replaces"
)
for case in "${cases[@]}"; do
    read -r typed file replaces <<< "$case"
    save_new_voyage "$typed" "$file" "$replaces"
done
expected_files=".abc.zpk abcdefgh.zpk start.zpk voyage1.zpk x.y.zpk"
[[ "$(cd "$games" && ls -A | sort | xargs)" == "$expected_files" ]] \
    || fail "the game directory holds $(cd "$games" && ls -A | sort | xargs), not $expected_files"
echo "ok: no file but those named"

# --- Names that differ only in letter case: the very name wins ---
# Beside Game.zpk, "game" replaces game.zpk; where only GAME2.ZPK is there,
# "game2" replaces it and the question names it.
new_run
mkdir -p "$games"
echo "the other voyage" > "$games/Game.zpk"
echo "old" > "$games/game.zpk"
echo "old" > "$games/GAME2.ZPK"
save_new_voyage game game.zpk replaces
[[ "$(cat "$games/Game.zpk")" == "the other voyage" ]] || fail "Game.zpk was written over for the name game"
save_new_voyage game2 GAME2.ZPK replaces game2.zpk
[[ "$(cd "$games" && ls -A | sort | xargs)" == "GAME2.ZPK Game.zpk game.zpk" ]] \
    || fail "the game directory holds $(cd "$games" && ls -A | sort | xargs)"
echo "ok: the file of the very name is the one replaced, and the question names the file written"

# --- A saved game the game may not read: said so, not called damaged ---
new_run
write_saved_game locked.zpk
chmod 000 "$games/locked.zpk"
run_as_unprivileged "$binary"
start_game "${E2E_RUN_AS[@]}" "$E2E_BINARY" --seed=4 --speech=log:"$E2E_SAID" /M
wait_for_text "Would you like to read the instructions"
send_keys n
wait_for_text "Captain is this to be the start of a new voyage"
send_keys n
wait_for_text "Captain is this the game that you wish to resume"
send_keys y
wait_for_row 16 " Captain that saved game cannot be read Permission denied a new voyage begins"
grep -qF "damaged" "$E2E_SAID" && fail "a saved game that cannot be read was called damaged"
send_keys x
wait_for_text " Quit"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: a saved game the game may not read is said to be so, and a new voyage begins"
