#!/usr/bin/env bash
# From the title through the instructions to the first docked menu, in a real
# terminal of 80 x 25; Ctrl-C then ends the game cleanly.
source "$(dirname "$0")/lib.bash"
binary="$1"

start_game "$binary" --seed=4 /M
wait_for_text "Would you like to read the instructions"
[[ "$(pane_row 1)" == "                                   Quarnvol" ]] || fail "title row 1"
[[ "$(pane_row 22)" == *"                                                  By" ]] || fail "title row 22"
[[ "$(pane_row 24)" == "                                                  Brundelkay" ]] || fail "title row 24"
[[ "$(pane_row 18)" == " Yes" && "$(pane_row 20)" == " Exit" ]] || fail "the question's menu"

send_keys y
wait_for_text "press any key to continue"
[[ "$(pane_row 1)" == "                                  Quarnvol" ]] || fail "instructions row 1"
[[ "$(pane_row 3)" == "         So like you just got your star craft Operators license." ]] || fail "instructions row 3"
[[ "$(pane_row 25)" == "           press any key to continue" ]] || fail "instructions row 25"

send_keys x
wait_for_text "Captain is this to be the start of a new voyage"
send_keys y
wait_for_text " Quit"
[[ "$(pane_row 1)" == " Captain We Be Docked orbetting planet "*"Day     1" ]] || fail "the docked header"
[[ "$(pane_row 12)" == " There Be 22 Empty Cargo Holds" ]] || fail "row 12"
[[ "$(pane_row 14)" == " We Got  50.0 Thousand Dollars" ]] || fail "row 14"
for row in 18 19 20 21; do
    expected=(" Buy" " Sell" " Cruise" " Quit")
    [[ "$(pane_row $row)" == "${expected[row - 18]}" ]] || fail "menu row $row"
done
# the terminal's cursor stands right after the highlighted item
[[ "$(pane_format '#{cursor_y},#{cursor_x}')" == "17,4" ]] || fail "cursor at $(pane_format '#{cursor_y},#{cursor_x}')"

send_keys C-c
status=$(wait_for_exit)
[[ "$status" == 0 ]] || fail "exit status $status after Ctrl-C"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "the terminal was left in the game's screen"
echo "ok"
