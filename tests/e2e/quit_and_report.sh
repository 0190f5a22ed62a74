#!/usr/bin/env bash
# Quitting without saving. No and Exit at the go-straight question bring the
# docked menu back with its header silent and, from then on, the highlight
# in white; Yes shows the voyage report of day 1 (50,000 twice, every other
# amount a single 0 at the right end of its field). F2 says the report
# again over itself, keys other than y and n ask the question again, n ends
# the program with status 0, the terminal given back and nothing saved.
source "$(dirname "$0")/lib.bash"
binary="$1"

header=" Captain We Be Docked orbetting planet Yiaodob A-I Day 1"
go_straight="Captain are you sure that you want to go straight"
question="  Captain do you want to save this game to finish later ( Yes or No )"
report=(
    3 " Your Crew Made" 0
    5 " Total Docking Payoffs Were" 0
    7 " Total Fuel Costs Were" 0
    9 " Total Paid For Licenses" 0
    11 " You Now Have" 50,000
    13 " You Started With" 50,000
    15 " Your Total Profit Is" 0
    17 " Profit Per Year Is" 0
    19 " Profit Per Week Is" 0
    21 " Profit Per Day Is" 0
)

# Row N of the pane with its colours, as tmux writes them.
rendered_row() {
    tmux -L "$E2E_SOCKET" capture-pane -e -p -t "$E2E_TARGET" | sed -n "${1}p"
}

start_game_with_transcript "$binary" --seed=4
start_new_voyage
expect_spoken "$header" 1
blue_buy="$(rendered_row 18)"

# No, and Exit, which counts as No: the docked menu again, Buy highlighted.
for answer in n e; do
    send_keys q
    wait_for_text "$go_straight"
    expect_row 16 " $go_straight"
    send_keys "$answer"
    wait_for_text " Quit"
    expect_row 1 "$(docked_header Yiaodob A-I 1)"
    expect_row 14 " We Got  50.0 Thousand Dollars"
    expect_row 18 " Buy"
done
expect_spoken "$header" 1
expect_spoken " Buy" 3
white_buy="$(rendered_row 18)"
[[ "$white_buy" != "$blue_buy" && "$white_buy" == *"37m Buy"* ]] \
    || fail "the highlighted Buy is not white after the go-straight question: $(cat -v <<< "$white_buy")"

send_keys q
wait_for_text "$go_straight"
send_keys y
wait_for_text "save this game to finish later"
expect_row 1 " O K Captain After Dealing For     1.0 Days"
for ((i = 0; i < ${#report[@]}; i += 3)); do
    expect_row "${report[i]}" "$(report_row "${report[i + 1]}" "${report[i + 2]}")"
    # each row heard whole: the label and its amount
    expect_spoken "${report[i + 1]} ${report[i + 2]}" 1
done
expect_row 25 "$question"

# F2: the whole report said again, in place.
report_screen="$(pane_text)"
send_key_and_hear F2 "$question"
expect_spoken " O K Captain After Dealing For 1.0 Days" 2
for ((i = 1; i < ${#report[@]}; i += 3)); do expect_spoken "${report[i]} ${report[i + 1]}" 2; done
[[ "$(pane_text)" == "$report_screen" ]] || fail "F2 did not draw the report again in its place"

# Other keys only ask again.
for key in Enter Down x; do send_key_and_hear "$key" "$question"; done
expect_spoken "$question" 5
[[ "$(pane_text)" == "$report_screen" ]] || fail "a key other than y or n changed the report screen"

send_keys n
status="$(wait_for_exit)"
[[ "$status" == 0 ]] || fail "n at the save question ended the game with status $status"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "the terminal was left in the game's screen"
[[ -z "$(ls -A "$E2E_DIR/game")" ]] || fail "something was written: $(ls -A "$E2E_DIR/game")"
grep -qF "Enter Game File Name" "$E2E_SAID" && fail "n led to the save dialogue"
echo "ok: quit without saving on day 1"
