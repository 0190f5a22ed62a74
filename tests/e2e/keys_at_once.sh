#!/usr/bin/env bash
# Keys that arrive together are all acted on, in turn, and at once while the
# music plays: Down and Enter sent together at the title question (the title
# tune playing) choose No; three Downs sent together move the docked menu's
# highlight three places, to Quit; a key pressed while the jingle after a
# purchase still plays brings the next merchant at once.
source "$(dirname "$0")/lib.bash"
binary="$1"

write_saved_game rich.zpk cash=5000
# the sound on (no /M), played into nothing
start_game "$binary" --seed=1 --audio=none --speech=log:"$E2E_SAID"
wait_for_text "Would you like to read the instructions"
send_keys Down Enter
wait_for_text "Captain is this to be the start of a new voyage" 3
expect_spoken " No" 1

send_keys n
wait_for_text "Captain is this the game that you wish to resume"
send_keys y
wait_for_text " Quit"
[[ "$(pane_format '#{cursor_y},#{cursor_x}')" == "17,4" ]] || fail "the highlight is not on Buy"
send_keys Down Down Down
wait_for_spoken " Quit" 1 3
[[ "$(pane_format '#{cursor_y},#{cursor_x}')" == "20,5" ]] || fail "the highlight did not move to Quit"
expect_spoken " Sell" 1
expect_spoken " Cruise" 1
send_keys Up Up Up

# the first merchant's lot is bought; x, sent as soon as the words are out,
# does not wait for the jingle
send_keys b
wait_for_spoken " Yes" 1 3
send_keys y
wait_for_text "I got the stuff stashed Captain"
started=$(date +%s%N)
send_keys x
wait_for_spoken " Yes" 2 3
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
((elapsed_ms < 500)) || fail "the next merchant came $elapsed_ms ms after the key"

send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: keys sent together acted on in turn; the key after a purchase taken in $elapsed_ms ms"
