#!/usr/bin/env bash
# Stream mode in a real terminal, for a captain whose own screen reader reads
# it: the pane holds only what the game speaks, one utterance a line, in
# order and in the console's colours; the keys work as on the full screen;
# the terminal is given back however the game ends.
source "$(dirname "$0")/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
quoted_binary="$(printf %q "$binary")"
said="$E2E_DIR/said.txt"
raw="$E2E_DIR/raw.bytes"

# The pane's lines with its history, wrapped ones joined, without trailing
# blanks or the empty rows below the last line.
pane_lines() {
    tmux -L "$E2E_SOCKET" capture-pane -p -J -S - -t "$E2E_TARGET" | sed 's/ *$//' \
        | awk '{ line[NR] = $0 } NF { last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

last_line() {
    pane_lines | tail -n 1
}

# Waits until the last line of the pane is TEXT.
wait_for_last_line() {
    local text="$1" deadline=$((SECONDS + 10))
    until [[ "$(last_line)" == "$text" ]]; do
        ((SECONDS < deadline)) || fail "the last line is \"$(last_line)\", not \"$text\""
        sleep 0.1
    done
}

# Waits until the pane has more than N lines.
wait_for_more_lines() {
    local count="$1" deadline=$((SECONDS + 10))
    until (($(pane_lines | wc -l) > count)); do
        ((SECONDS < deadline)) || fail "nothing more was said after line $count"
        sleep 0.1
    done
}

# The caret stands at the end of the last line written, not on an empty line
# below it: a screen reader speaks what comes after an arrow or function key
# only when it ends at the caret.
expect_caret_at_end_of_last_line() {
    local line
    line="$(last_line)"
    [[ "$(pane_format '#{cursor_x}')" == "${#line}" ]] \
        || fail "the caret is at column $(pane_format '#{cursor_x}'), not at the end of \"$line\""
}

# The transcript of the same run, as the pane shows it (no trailing blanks,
# no blank utterances).
transcript_lines() {
    sed -e 's/ *$//' -e '/^$/d' "$said"
}

# The shell of the pane works again: what is typed is echoed, Enter runs it.
expect_terminal_restored() {
    local what="$1"
    [[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "$what: on the alternate screen"
    send_text "echo $what-restored-\$((6 * 7))"
    send_keys Enter
    wait_for_text "$what-restored-42" 5
    send_text clear
    send_keys Enter
    wait_for_no_text "$what-restored" 5
}

# --- The title questions: only what is spoken, never the silent items ---
start_shell
capture_output "$raw"
# /M: no title music; --audio=none: no device to look for, so no notice
# comes before the title.
run_in_shell "$quoted_binary --screen=stream --seed=1 --audio=none --speech=log:$(printf %q "$said") /M"
wait_for_text "Would you like to read the instructions"
wait_for_last_line " Yes"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "stream mode took the alternate screen"
lines="$(pane_lines | sed '0,/^e2e\$ /d')"
[[ "$(head -n 3 <<< "$lines")" == $' Quarnvol\n By\n Brundelkay'* ]] || fail "the title is not spoken first: $lines"
grep -qxE ' (No|Exit)' <<< "$lines" && fail "a silent item of the Yes/No/Exit menu is on the pane"
grep -qx '' <<< "$lines" && fail "a blank line is on the pane"

# --- Keys: the arrows, Tab, F1 and its stand-in ; ---
expect_caret_at_end_of_last_line
send_keys Down
wait_for_last_line " No"
expect_caret_at_end_of_last_line
send_keys Up
wait_for_last_line " Yes"
send_keys Tab
wait_for_last_line " No"
expect_caret_at_end_of_last_line
# (tmux takes a lone ; for the end of its command: \; is the key.)
for key in F1 '\;'; do
    count=$(pane_lines | wc -l)
    send_keys "$key"
    wait_for_more_lines "$count"
    pane_lines | tail -n +"$((count + 1))" | grep -q "Would you like to read the instructions" \
        || fail "$key did not say the question again"
done
send_text n
wait_for_text "Captain is this to be the start of a new voyage"

# --- The docked menu: how much a visit says ---
before=$(pane_lines | wc -l)
send_text y
wait_for_text "Captain We Be Docked"
wait_for_last_line " Buy"
arrival=$(pane_lines | tail -n +"$((before + 1))")
header=$(grep -n "Captain We Be Docked" <<< "$arrival" | cut -d: -f1)
docked_lines=$(($(wc -l <<< "$arrival") - header + 1))
status_line=$(grep -c "Empty Cargo Holds" <<< "$arrival" || true)
[[ "$status_line" == 1 ]] || fail "the status lines were not spoken once on docking: $arrival"
send_keys Down
wait_for_last_line " Sell"
send_keys Down
wait_for_last_line " Cruise"
count=$(pane_lines | wc -l)
send_keys F3
wait_for_more_lines "$count"
sleep 0.2
pane_lines | tail -n +"$((count + 1))" | grep -q "Empty Cargo Holds" || fail "F3 did not say the status lines"
echo "docked menu in stream mode: $docked_lines lines from the docked header to the highlighted Buy," \
     "then one line for each step through the menu"

# --- The pane holds the transcript and nothing else; the raw output holds
# the colour sequences but no screen drawing ---
diff <(pane_lines | sed '0,/^e2e\$ /d') <(transcript_lines) >&2 || fail "the pane is not the transcript"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
stop_capture
grep -qaF $'\e[1;32;40m Quarnvol' "$raw" || fail "the bright green of the title did not reach the terminal"
grep -qaF $'\e[?1049h' "$raw" && fail "stream mode switched to the alternate screen"
grep -qaF ' Exit' "$raw" && fail "text written straight to the screen reached the terminal"
grep -qaF $'\n\e[0me2e$ ' "$raw" || fail "the last line was not ended before the terminal was given back"
expect_terminal_restored ctrl-c

# --- Signals end the game with 128 + their number, the terminal given back ---
for case in TERM:143 HUP:129 INT:130; do
    signal="${case%%:*}" expected="${case##*:}"
    run_in_shell "$quoted_binary --screen=stream --seed=1 /M"
    wait_for_last_line " Yes"
    kill -s "$signal" "$(game_pid)"
    status="$(wait_for_exit)"
    [[ "$status" == "$expected" ]] || fail "SIG$signal: status $status, not $expected"
    expect_terminal_restored "sig$signal"
done

# --- Not a terminal ---
status=0
"$binary" --screen=stream < /dev/null > "$E2E_DIR/out" 2> "$E2E_DIR/err" || status=$?
[[ "$status" == 2 && ! -s "$E2E_DIR/out" && "$(wc -l < "$E2E_DIR/err")" == 1 ]] \
    || fail "input not a terminal: status $status, stderr: $(cat "$E2E_DIR/err")"

# --- A hang-up without SIGHUP (ignored, as under nohup): the closed input
# alone ends the game at once ---
new_server
start_session sh -c "trap '' HUP; $quoted_binary --screen=stream --seed=1 /M; echo \$? > $E2E_STATUS"
wait_for_last_line " Yes"
pid="$(game_pid)"
expect_end_when_terminal_goes "$pid"
[[ "$(wait_for_exit)" == 0 ]] || fail "a closed input did not end the game with status 0"
echo "stream mode: only spoken lines, keys, colours and every way out as they should be"
