#!/usr/bin/env bash
# Playing by ear in a real terminal: F6 and [ step back through what was
# said, F7 and ] forward, with "first message" and "last message" at the
# ends; F8 and \ say the ship's status. On the full screen nothing on the
# pane changes and the key wait goes on; in stream mode each is one more line.
source "$(dirname "$0")/lib.bash"
binary="$(realpath "${1:-build/quarnvol}")"

# Sends KEY and fails unless the transcript then grows by exactly the
# LINES given, in order.
expect_heard_after() {
    local key="$1" before deadline expected actual
    shift
    before="$(spoken_lines)"
    send_keys "$key"
    deadline=$((SECONDS + 10))
    until (($(spoken_lines) >= before + $#)); do
        ((SECONDS < deadline)) || fail "$key: only $(($(spoken_lines) - before)) of $# lines were said"
        sleep 0.1
    done
    sleep 0.2
    expected="$(printf '%s\n' "$@")"
    actual="$(tail -n +"$((before + 1))" "$E2E_SAID")"
    [[ "$actual" == "$expected" ]] || fail "$key said \"$actual\", not \"$expected\""
}

status=(" Planet Yiaodob, Agricultural and Industrial" " Day 1, Year 1" " We Got 50.0 Thousand Dollars"
    " No cargo aboard" " License due in 364 days, 1 Million Dollars")

# --- The full screen, at the first docked menu ---
start_game_with_transcript "$binary" --seed=4
start_new_voyage
question="$(pane_row 16)"
screen="$(pane_text)"
expect_heard_after F6 " Buy"
expect_heard_after F6 "$question"
expect_heard_after '[' " We Got 50.0 Thousand Dollars"
expect_heard_after ']' "$question"
expect_heard_after F7 " Buy"
expect_heard_after F7 "last message"
expect_heard_after F8 "${status[@]}"
expect_heard_after '\' "${status[@]}"
# what F8 said is stepped through like the rest
expect_heard_after F6 "${status[4]}"
expect_heard_after F6 "${status[3]}"
[[ "$(pane_text)" == "$screen" ]] || fail "a listening key changed the screen"
press_and_hear Down
expect_row 19 " Sell"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"

# --- Stream mode, at the title question: back to the first word ---
new_run
start_game_with_transcript "$binary" --screen=stream --seed=4
wait_for_spoken " Yes"
expect_heard_after F6 " Yes"
expect_heard_after F6 "  Would you like to read the instructions"
expect_heard_after F6 " Brundelkay"
expect_heard_after F6 " By"
expect_heard_after F6 " Quarnvol"
expect_heard_after '[' "first message"
expect_heard_after ']' " By"
# the stream shows what is heard, the replays too, each on a line of its own
diff <(pane_text | sed 's/ *$//; /^$/d') <(sed 's/ *$//' "$E2E_SAID") >&2 || fail "the stream is not what was heard"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "listening keys: the history and the ship's status heard on the full screen and in stream mode"
