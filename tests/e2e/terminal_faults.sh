# The game and a terminal that goes wrong: no terminal at all, a window too
# small, signals, Ctrl-C and a hang-up. Every way out gives the terminal back.
source "$(dirname "$0")/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
quoted_binary="$(printf %q "$binary")"

# One line on stderr, nothing on stdout, status 2.
expect_refusal() {
    local what="$1" status="$2" out="$3" err="$4"
    [[ "$status" == 2 ]] || fail "$what: status $status, not 2"
    [[ ! -s "$out" ]] || fail "$what: wrote to stdout: $(cat "$out")"
    [[ "$(wc -l < "$err")" == 1 ]] || fail "$what: stderr is not one line: $(cat "$err")"
}

# The pane is the shell's again: main screen, cursor shown, the line
# discipline cooked (what is typed is echoed and Enter runs it).
expect_terminal_restored() {
    local what="$1"
    [[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "$what: still on the alternate screen"
    [[ "$(pane_format '#{cursor_flag}')" == 1 ]] || fail "$what: the cursor is hidden"
    ! pane_text | grep -qF ' Exit' || fail "$what: the game's screen is still shown"
    send_text "echo \"$what\"-restored"
    send_keys Enter
    wait_for_text "$what-restored" 5
    send_text clear
    send_keys Enter
    wait_for_no_text "$what-restored" 5
}

start_at_prompt() {
    run_in_shell "$quoted_binary --seed=1"
    wait_for_text ' Exit'
}

# Not a terminal: the input, and (inside the pane) the output.
out="$E2E_DIR/out" err="$E2E_DIR/err"
status=0
"$binary" < /dev/null > "$out" 2> "$err" || status=$?
expect_refusal "input not a terminal" "$status" "$out" "$err"

start_shell
run_in_shell "$quoted_binary > $out 2> $err"
expect_refusal "output not a terminal" "$(wait_for_exit)" "$out" "$err"
expect_terminal_restored output

# Too small a window: a notice while it lasts, then the game screen again.
start_at_prompt
before="$(pane_text)"
resize_pane 60 20
wait_for_text '60 x 20. Please enlarge the window.'
wait_for_text 'Quarnvol needs a terminal of at least 80 x 25; this one is'
! pane_text | grep -qF ' Exit' || fail "the game screen is shown in a 60 x 20 window"
resize_pane 80 25
wait_for_text ' Exit'
[[ "$(pane_text)" == "$before" ]] || fail "the game screen did not come back whole"
[[ "$(pane_format '#{cursor_y}')" == 17 ]] || fail "the cursor is not on the highlighted Yes"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
expect_terminal_restored ctrl-c

# A signal ends the game with 128 + its number: the stop signals in order,
# the others (whose default is to end the program) as they always do, but
# each gives the terminal back first.
for case in TERM:143 HUP:129 INT:130 USR1:138 ALRM:142; do
    signal="${case%%:*}" expected="${case##*:}"
    start_at_prompt
    kill -s "$signal" "$(game_pid)"
    status="$(wait_for_exit)"
    [[ "$status" == "$expected" ]] || fail "SIG$signal: status $status, not $expected"
    expect_terminal_restored "sig$signal"
done

# A hang-up that sends no SIGHUP (ignored, as under nohup): the closed input
# alone must end the game, at once and not by spinning on a dead terminal.
new_server
start_session sh -c "trap '' HUP; $quoted_binary --seed=1; echo \$? > $E2E_STATUS"
wait_for_text ' Exit'
pid="$(game_pid)"
expect_end_when_terminal_goes "$pid"
[[ "$(wait_for_exit)" == 0 ]] || fail "a closed input did not end the game with status 0"
echo "terminal faults: all handled"
