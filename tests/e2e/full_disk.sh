#!/usr/bin/env bash
# A disk that fills up or takes nothing (a tmpfs of 16 KiB, and a read-only
# one): a WAV recording and a transcript that can no longer be written are
# told once at the next key wait and again when the game ends, the WAV's
# header says just what it holds, and the game plays on; a save that cannot
# be made names the folder by its full path. Needs the right to mount: the
# test is skipped (status 77) where that is impossible.
source "$(dirname "$0")/lib.bash"
binary="$(realpath "$1")"
small="$E2E_DIR/small"
games="$E2E_DIR/game"

# (a game that is still ending keeps its mount busy for a moment)
unmount_all() {
    tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
    local mounted
    for mounted in "$small" "$games"; do
        for _ in $(seq 50); do
            mountpoint -q "$mounted" || break
            umount "$mounted" 2>/dev/null || sleep 0.1
        done
    done
    kill_server
}
trap unmount_all EXIT

mkdir -p "$small" "$games"
if ! mount -t tmpfs -o size=16k tmpfs "$small" 2> "$E2E_DIR/mount.err"; then
    echo "SKIP: a tmpfs of 16 KiB cannot be mounted here: $(cat "$E2E_DIR/mount.err")"
    exit 77
fi

# The little-endian number of 4 bytes at OFFSET of FILE.
word_at() {
    od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '
}

# From the title to the docked menu of a new voyage.
to_the_docked_menu() {
    wait_for_text " Exit"
    send_keys n
    wait_for_text "Captain is this to be the start of a new voyage"
    send_keys y
    wait_for_text " Quit" 20
}

# Leaves with Ctrl-C a game run from the shell of start_shell: it must end
# with status 0 and print NOTICE once after its screen.
leave_and_expect() {
    local notice="$1"
    send_keys C-c
    [[ "$(wait_for_exit 20)" == 0 ]] || fail "the game did not end with status 0"
    wait_for_text "quarnvol: $notice"
    [[ "$(pane_text | grep -cF "$notice")" == 1 ]] || fail "\"$notice\" was printed more than once at the end"
}

# --- The recording fills the disk ---
notice="The sound recording stopped: No space left on device"
start_shell
run_in_shell "$(printf %q "$binary") --seed=1 --audio=wav:$(printf %q "$small/sound.wav") --speech=log:$(printf %q "$E2E_SAID")"
to_the_docked_menu
wait_for_spoken " $notice"
leave_and_expect "$notice"
expect_spoken " $notice" 1
wav="$small/sound.wav"
size="$(stat -c %s "$wav")"
((size > 44)) || fail "the recording holds nothing"
[[ "$(word_at "$wav" 4)" == $((size - 8)) ]] || fail "the RIFF size is $(word_at "$wav" 4), the file $size bytes"
[[ "$(word_at "$wav" 40)" == $((size - 44)) ]] || fail "the data size is $(word_at "$wav" 40), the file $size bytes"
((size % 2 == 0)) || fail "the recording ends in half a sample ($size bytes)"
echo "ok: a recording that fills the disk stops at $size bytes with its header so, said once and at the end"

# --- The transcript on a full disk ---
new_run
rm -f "$small/sound.wav"
dd if=/dev/zero of="$small/filler" bs=1k 2> /dev/null || true
notice="The transcript stopped: No space left on device"
start_shell
run_in_shell "$(printf %q "$binary") --seed=1 --audio=none --speech=log:$(printf %q "$small/said.txt") /M"
wait_for_text " $notice"
to_the_docked_menu
leave_and_expect "$notice"
echo "ok: a transcript that cannot be written is said on the message line and at the end"

# --- A game folder where nothing can be made: the notice names it in full ---
new_run
mkdir -p "$games"
mount -t tmpfs -o ro,size=16k tmpfs "$games" || fail "the read-only tmpfs could not be mounted"
start_game_with_transcript "$binary" --seed=4
start_new_voyage
quit_to_the_name_entry
type_file_name full full.zpk
send_keys y
wait_for_text " Enter Game File Name"
wait_for_text "$games: Read-only"
pane_text | grep -qF "cannot create a file in" || fail "the notice does not say what could not be done"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "the game did not end with status 0 after the failed save"
echo "ok: a save that cannot be made names the folder $games"
