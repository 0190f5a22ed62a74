#!/usr/bin/env bash
# With no audio device the captain is told at once, not after the game: on
# the full screen the notice is printed before the game takes the screen
# over and is the first line spoken, and the title's rows are as ever; in
# stream mode it is the first line, before the title. It is said once.
source "$(dirname "$0")/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
quoted_binary="$(printf %q "$binary")"
notice="No audio device: playing silently."
raw="$E2E_DIR/raw.bytes"
# SDL is sent to a sound driver that does not exist
no_device="SDL_AUDIODRIVER=no-such-driver"

# --- The full screen ---
start_shell
capture_output "$raw"
run_in_shell "$no_device $quoted_binary --seed=1 --speech=log:$(printf %q "$E2E_SAID") /M"
wait_for_text "Would you like to read the instructions"
[[ "$(head -n 1 "$E2E_SAID")" == "$notice" ]] || fail "the first line said is \"$(head -n 1 "$E2E_SAID")\""
expect_spoken "$notice" 1
[[ "$(pane_row 1)" == "                                   Quarnvol" ]] || fail "title row 1"
[[ "$(pane_row 16)" == "  Would you like to read the instructions" ]] || fail "title row 16"
[[ "$(pane_row 18)" == " Yes" && "$(pane_row 20)" == " Exit" ]] || fail "the question's menu"
[[ "$(pane_row 24)" == "                                                  Brundelkay" ]] || fail "title row 24"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game"
stop_capture
# printed before the alternate screen was taken
before_screen="$(LC_ALL=C grep -aboF $'\e[?1049h' "$raw" | head -n 1 | cut -d: -f1)"
[[ -n "$before_screen" ]] || fail "the game never took the alternate screen"
head -c "$before_screen" "$raw" | grep -aqF "quarnvol: $notice" || fail "the notice was not printed before the game's screen"
(($(pane_text | grep -cF "$notice") == 1)) || fail "the notice is not on the captain's screen once after the game"

# --- Stream mode ---
new_run
start_shell
run_in_shell "$no_device $quoted_binary --screen=stream --seed=1 /M"
wait_for_text "Would you like to read the instructions"
lines="$(tmux -L "$E2E_SOCKET" capture-pane -p -J -t "$E2E_TARGET" | sed '0,/^e2e\$ /d' | sed '/^$/d')"
[[ "$(head -n 4 <<< "$lines")" == "$notice"$'\n Quarnvol\n By\n Brundelkay' ]] || fail "not the notice, then the title: $lines"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game in stream mode"
(($(pane_text | grep -cF "$notice") == 1)) || fail "the notice is not said once in stream mode"
echo "ok"
