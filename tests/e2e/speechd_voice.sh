#!/usr/bin/env bash
# The real binary speaks for itself through a speech-dispatcher of the
# test's own, asked for in QUARNVOL_OPTIONS as a shell profile would; a key
# moves the highlight and the new item is heard. The server killed in the
# middle of the game: the next key wait says so on the message line and in
# the transcript, and once the server runs again the voice comes back by
# itself and says so. Without a server the game runs silent and says why in
# one line once the terminal is given back.
source "$(dirname "$0")/lib.bash"

source "$(dirname "$0")/speechd.bash"
binary="$(realpath "${1:-build/quarnvol}")"
start_server
trap 'kill "$server_pid" 2> /dev/null; kill_server' EXIT

start_game env QUARNVOL_OPTIONS="--speech=speechd --speech=log:$E2E_SAID --seed=1" \
    "${speechd_env[@]}" "$binary" /M
wait_for_text " Exit"
# Each utterance in turn, up to the highlighted first item: the server hears
# them one by one, so each is waited for.
for utterance in " Quarnvol" "  Would you like to read the instructions" " Yes"; do
    wait_until_heard "$utterance"
done
grep -qxF " No" "$speechd/heard.txt" && fail "the silent No was heard before it was highlighted"
send_keys Down
wait_until_heard " No"

# --- The server killed mid-game, then started again ---
lost=" The voice is lost: speech-dispatcher went away; trying again every 3 seconds"
kill -9 "$server_pid"
wait "$server_pid" 2> /dev/null || true
send_keys Up
# F7 (nothing after the newest utterance) changes nothing on the screen and
# starts another key wait, which tells of the lost voice.
for _ in $(seq 20); do
    [[ "$(pane_row 16)" == "$lost" ]] && break
    send_keys F7
    sleep 0.3
done
expect_row 16 "$lost"
expect_spoken "$lost" 1
expect_row 18 " Yes"
start_server
wait_until_heard "Speech is back"
send_keys Down
wait_until_heard " No"
[[ "$(head -n 1 "$speechd/heard.txt")" == "Speech is back" ]] || fail "the voice came back without saying so: $(cat "$speechd/heard.txt")"
[[ "$(grep -c "Speech is back" "$speechd/heard.txt")" == 1 ]] || fail "speech was said to be back more than once"
expect_spoken "$lost" 1
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the voiced game with status 0"

# No server at that address, and none to start (SPEECHD_CMD names no
# program, so that the user's own server is left alone): a silent game,
# then one line about it.
new_server
start_shell
run_in_shell "SPEECHD_ADDRESS=unix_socket:$(printf %q "$speechd/none") SPEECHD_CMD=$(printf %q "$speechd/none") \
$(printf %q "$binary") --speech=speechd /M"
wait_for_text " Exit"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the silent game with status 0"
wait_for_text "quarnvol: speech-dispatcher could not be reached"
[[ "$(pane_text | grep -c 'speech-dispatcher')" == 1 ]] || fail "the notice was not given once"
echo "speechd voice: heard through the server, heard again after the server was killed and started again," \
    "and a missing server survived"
