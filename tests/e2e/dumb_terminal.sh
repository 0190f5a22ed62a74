#!/usr/bin/env bash
# A terminal that cannot place the cursor (TERM=dumb, as in an Emacs shell
# buffer): the game starts in stream mode by itself and says so in one line,
# sends no escape sequences that such a terminal would show as text, and
# plays by its keys; the full screen asked for there is refused with status 2.
# A terminal the game does not know (TERM unset or unknown) is played the same.
# The high-contrast colours reach a stream on a terminal that shows colours.
source "$(dirname "$0")/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
raw="$E2E_DIR/raw.bytes"
notice=" This terminal cannot move the cursor, so the game plays in stream mode"

pane_lines() {
    tmux -L "$E2E_SOCKET" capture-pane -p -J -S - -t "$E2E_TARGET" | sed 's/ *$//' | sed '/^$/d'
}

wait_for_last_line() {
    local text="$1" deadline=$((SECONDS + 10))
    until [[ "$(pane_lines | tail -n 1)" == "$text" ]]; do
        ((SECONDS < deadline)) || fail "the last line is \"$(pane_lines | tail -n 1)\", not \"$text\""
        sleep 0.1
    done
}

# --- Left to the game: stream mode, said first, in one line ---
start_shell
capture_output "$raw"
# (--audio=none: no device to look for, so no notice of its own)
run_in_shell "TERM=dumb $(printf %q "$binary") --seed=1 --audio=none --speech=log:$(printf %q "$E2E_SAID") /M"
wait_for_last_line " Yes"
lines="$(pane_lines | sed '0,/^e2e\$ .*quarnvol/d')"
[[ "$(head -n 2 <<< "$lines")" == "$notice"$'\n Quarnvol' ]] || fail "the notice is not the one first line: $lines"
[[ "$(grep -c "cannot move the cursor" <<< "$lines")" == 1 ]] || fail "the notice was not said once"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "the game took the alternate screen"
grep -qxF "$notice" "$E2E_SAID" || fail "the transcript does not have the notice"
send_keys Down
wait_for_last_line " No"
send_text '\'
wait_for_last_line " License due in 364 days, 1 Million Dollars"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
stop_capture
# the terminal's own echo of the command line holds no escape; what the game wrote holds none either
game_bytes="$(sed '1,/quarnvol/d' "$raw")"
grep -qaF $'\e' <<< "$game_bytes" && fail "escape sequences reached a terminal without colours: $(cat -v <<< "$game_bytes" | head -n 3)"

# --- The full screen asked for: refused ---
status=0
TERM=dumb script -qec "$(printf %q "$binary") --screen=full /M" /dev/null > "$E2E_DIR/out" 2>&1 || status=$?
[[ "$status" == 2 ]] || fail "--screen=full on a dumb terminal: status $status, not 2"
message="$(tr -d '\r' < "$E2E_DIR/out")"
[[ "$message" == "quarnvol: this terminal cannot move the cursor, so it cannot show the full screen; play with --screen=stream" ]] \
    || fail "the refusal reads: $message"

# --- A terminal the game does not know (TERM unset or unknown): stream mode too ---
unknown_cases=(
    "env -u TERM|TERM is not set"
    "env TERM=nonesuch|TERM=nonesuch is unknown"
)
for case in "${unknown_cases[@]}"; do
    IFS='|' read -r environment named <<< "$case"
    new_server
    start_shell
    run_in_shell "$environment $(printf %q "$binary") --seed=1 --audio=none /M"
    wait_for_last_line " Yes"
    lines="$(pane_lines | sed '0,/^e2e\$ .*quarnvol/d')"
    [[ "$(head -n 2 <<< "$lines")" == " This terminal is unknown ($named), so the game plays in stream mode"$'\n Quarnvol' ]] \
        || fail "$named: the game did not say it plays in stream mode: $lines"
    send_keys Down
    wait_for_last_line " No"
    send_keys C-c
    [[ "$(wait_for_exit)" == 0 ]] || fail "$named: Ctrl-C did not end the game with status 0"
    status=0
    $environment script -qec "$(printf %q "$binary") --screen=full /M" /dev/null > "$E2E_DIR/out" 2>&1 || status=$?
    [[ "$status" == 2 ]] || fail "$named: --screen=full gave status $status, not 2"
    message="$(tr -d '\r' < "$E2E_DIR/out")"
    [[ "$message" == "quarnvol: this terminal is unknown ($named), so it cannot show the full screen; play with --screen=stream" ]] \
        || fail "$named: the refusal reads: $message"
done

# --- The stream in the high-contrast colours, where the terminal has colours ---
new_server
start_shell
capture_output "$raw"
run_in_shell "$(printf %q "$binary") --screen=stream --colours=high --seed=1 /M"
wait_for_last_line " Yes"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
stop_capture
grep -qaF $'\e[0;92;40m Quarnvol' "$raw" || fail "the title is not in bright green"
grep -qaF $'\e[0;96;40m Brundelkay' "$raw" || fail "the blue of the title is not bright cyan"
grep -qaF $'\e[1;34;40m' "$raw" && fail "the dark blue of the game's colours reached the high-contrast stream"
echo "dumb terminal: stream mode said and played, also where TERM is unset or unknown, the full screen refused;" \
    "high-contrast stream colours"
