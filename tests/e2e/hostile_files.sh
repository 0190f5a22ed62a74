#!/usr/bin/env bash
# Files and names from outside, as a hostile or unlucky game folder has them:
# a saved game whose name holds the terminal's own sequences, names in UTF-8
# and in no code page 437 at all, a record file that is a FIFO, a link to
# /dev/zero or a gigabyte, a saved game of a gigabyte, a file-size limit of
# nothing, and what a killed save left behind. The game never hangs or dies,
# says what it could not do, and no sequence from a file reaches the terminal.
source "$(dirname "$0")/lib.bash"
binary="$(realpath "$1")"
quoted_binary="$(printf %q "$binary")"
games="$E2E_DIR/game"

# The start-up questions answered: no instructions, not a new voyage.
to_the_resume_question() {
    wait_for_text "Would you like to read the instructions"
    send_keys n
    wait_for_text "Captain is this to be the start of a new voyage"
    send_keys n
    wait_for_text "Captain is this the game that you wish to resume"
}

# A process number that no process has: a child that has ended.
ended_process() {
    sh -c 'exit 0' &
    local pid=$!
    wait "$pid"
    echo "$pid"
}

# --- A name that would set the terminal's title, in the stream mode ---
new_run
write_saved_game plain.zpk
hostile="a"$'\e]2;PWNED\a'"m"
mv "$games/plain.zpk" "$games/$hostile.zpk"
raw="$E2E_DIR/raw.bytes"
start_shell
capture_output "$raw"
run_in_shell "$quoted_binary --screen=stream --seed=4 --speech=log:$(printf %q "$E2E_SAID") /M"
to_the_resume_question
wait_for_text " a?]2;PWNED?m"
expect_spoken " a?]2;PWNED?m        " 1
[[ "$(pane_format '#{pane_title}')" != *PWNED* ]] || fail "the name of a file set the terminal's title"
send_keys y
wait_for_text " Captain We Be Docked orbetting planet Marf"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the stream game with status 0"
stop_capture
! grep -qaF $'\e]' "$raw" || fail "a sequence from a file name reached the terminal"
! grep -qaF $'\a' "$raw" || fail "a bell from a file name reached the terminal"
echo "ok: a file name's sequences are shown as ?, never sent; the game still loads"

# --- Names in UTF-8 on disk, code page 437 inside; a killed save's temporary ---
new_run
write_saved_game plain.zpk
mv "$games/plain.zpk" "$games/日本.zpk"
dead="$(ended_process)"
touch "$games/.café.zpk.$dead-3f2a9c.tmp" "$games/.tril.zq.$$-77.tmp"
start_game_with_transcript "$binary" --seed=4
to_the_resume_question
expect_row 14 " ??"
[[ ! -e "$games/.café.zpk.$dead-3f2a9c.tmp" ]] || fail "the temporary of a save that died is still there"
[[ -e "$games/.tril.zq.$$-77.tmp" ]] || fail "the temporary of a game still running was removed"
rm "$games/.tril.zq.$$-77.tmp"
send_keys y
wait_for_text " Quit"
expect_row 1 "$(docked_header Marf A 1)"
quit_to_the_name_entry
send_text "Café"
send_keys Enter
wait_for_text "Captain is café.zpk O K for the file name"
send_keys y
[[ "$(wait_for_exit)" == 0 ]] || fail "the game did not end with status 0 after saving"
expect_spoken " Captain is café.zpk O K for the file name" 1
[[ -f "$games/café.zpk" ]] || fail "café.zpk is not on disk in UTF-8: $(ls -b "$games")"
echo "ok: 日本.zpk listed as ?? and resumed, Café saved as café.zpk in UTF-8, the dead save's temporary gone"

# --- A record file that is no plain file, or far too big ---
for kind in fifo zero huge; do
    new_run
    write_saved_game rich.zpk cash=950000000 day=500 currentPlanet=1 cargo="102:5" holds=17
    case "$kind" in
        fifo) mkfifo "$games/tril.zq" ;;
        zero) ln -s /dev/zero "$games/tril.zq" ;;
        huge) truncate -s 1G "$games/tril.zq" ;;
    esac
    start_game_with_transcript "$binary" --seed=4
    resume_game rich
    send_keys s
    wait_for_text "CARGO manifest # 1  is"
    send_keys y
    wait_for_text " You Are The First To Make A Trillion Dollars" 3
    send_text Ann
    send_keys Enter
    wait_for_text "press any key to continue"
    [[ -f "$games/tril.zq" && ! -L "$games/tril.zq" ]] || fail "$kind: tril.zq is not a plain file now"
    [[ "$(sed -n 2p "$games/tril.zq")" == $'Ann\r' ]] || fail "$kind: the new record is not in tril.zq"
    send_keys x
    wait_for_text "save this game to finish later"
    send_keys n
    [[ "$(wait_for_exit)" == 0 ]] || fail "$kind: the game did not end with status 0"
    echo "ok: a tril.zq that is $kind counts as no record and is replaced by the new one"
done

# --- A saved game of a gigabyte: damaged, at once, on a cleared screen ---
new_run
mkdir -p "$games"
truncate -s 1G "$games/huge.zpk"
start_game_with_transcript "$binary" --seed=4
to_the_resume_question
expect_row 14 " huge"
send_keys y
wait_for_text "Captain that saved game is damaged a new voyage begins" 3
for row in 14 18 19 20; do expect_row "$row" ""; done
send_keys x
wait_for_text " Quit"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: a saved game of a gigabyte is called damaged at once, the question cleared away"

# --- No room for files at all: the save fails, is said, and the game goes on ---
new_run
start_shell
# (the limit for the game alone: the shell still writes its status)
run_in_shell "sh -c 'ulimit -f 0 && exec $quoted_binary --seed=4 /M'"
start_new_voyage
quit_to_the_name_entry
type_file_name full full.zpk
send_keys y
wait_for_text " Captain the game was not saved cannot write: File too large"
wait_for_text " Enter Game File Name"
[[ -z "$(ls -A "$games")" ]] || fail "the failed save left $(ls -A "$games")"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "the game did not end with status 0 after the failed save"
[[ "$(pane_format '#{alternate_on}')" == 0 ]] || fail "the terminal was left on the alternate screen"
echo "ok: under ulimit -f 0 the save fails with a message, nothing is left behind, the game goes on"
