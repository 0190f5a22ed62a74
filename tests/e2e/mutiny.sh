#!/usr/bin/env bash
# Taking off in debt: declining the jump while docked saves the captain;
# engaging the warp drives ends in the mutiny, five lines at column 5 that
# F2 says again, and the next key ends the program with no report. Cash of
# exactly 0 is no debt: that jump reaches the docking question.
source "$(dirname "$0")/lib.bash"
binary="$1"

mutiny_lines=(
    " Well Captain you left the last planet without any cash."
    " You have no money to pay for docking fees, fuel costs or your crew."
    " Your crew has mutinied.  They blew the view port in your cabin."
    " It is said that it was an excellant display as you were sucked"
    " out of the view port and exploded in outer space."
)

dock_with() {
    local cash="$1"
    new_run
    write_saved_game broke.zpk cash="$cash" day=100 currentPlanet=3
    start_game_with_transcript "$binary" --seed=4
    resume_game broke
}

# In debt: No at the warp question keeps the ship docked.
dock_with -5
expect_row 14 " We Owe   5.0 Thousand Dollars"
cruise_down 1
send_keys n
wait_for_text " Quit"
expect_row 1 "$(docked_header Weibbotz I 100)"
cruise_down 1
send_keys y
wait_for_text "exploded in outer space"
for i in "${!mutiny_lines[@]}"; do
    expect_row $((6 + 2 * i)) "    ${mutiny_lines[i]}"
done
expect_row 16 "      press any key to continue"
send_key_and_hear F2 "      press any key to continue"
for line in "${mutiny_lines[@]}"; do expect_spoken "$line" 2; done
send_keys x
status="$(wait_for_exit)"
[[ "$status" == 0 ]] || fail "the mutiny ended the program with status $status"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "the terminal was left in the game's screen"
grep -qF "O K Captain After Dealing For" "$E2E_SAID" && fail "a voyage report followed the mutiny"
grep -qF "save this game" "$E2E_SAID" && fail "a save was offered after the mutiny"
[[ "$(ls -A "$E2E_DIR/game")" == broke.zpk ]] || fail "the mutiny wrote a file: $(ls -A "$E2E_DIR/game")"
echo "ok: the mutiny, declined and then met"

# No cash at all is no debt.
dock_with 0
expect_row 14 " We Got   0.0 Thousand Dollars"
cruise_down 1
send_keys y
wait_for_text "Captain can I pull the ship into the space dock here at Orchem"
send_keys y
wait_for_text " Quit"
expect_row 1 "$(docked_header Orchem M-I 112)"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
grep -qF "mutinied" "$E2E_SAID" && fail "a ship without debt mutinied"
echo "ok: cash of 0 is no debt"
