#!/usr/bin/env bash
# By ear through the real speech-dispatcher: F9 at the docked menu and at
# the name entry of the save dialogue says the keys, one message a line,
# into the transcript as well, with the screen as it was; F6 then steps
# back through those lines. At the name entry the voice says each letter
# typed and the one Backspace takes back, while the transcript hears none
# of it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/speechd.bash"
binary="$(realpath "${1:-build/quarnvol}")"
start_server
trap 'kill "$server_pid" 2> /dev/null; kill_server' EXIT

# Sends KEY, then waits until the server has heard each of the LINES once
# more than before, in turn.
press_and_hear_lines() {
    local key="$1" line
    shift
    local -A before=()
    for line; do before[$line]="$(heard_count "$line")"; done
    send_keys "$key"
    for line; do wait_until_heard "$line" $((before[$line] + 1)); done
}

start_game env "${speechd_env[@]}" "$binary" --speech=speechd --speech=log:"$E2E_SAID" --seed=1 /M
start_new_voyage
wait_until_heard " Buy"

# --- The docked menu ---
docked_keys=(
    " Tab, Down or Right: the next item; back quote, Up or Left: the one before; Enter chooses it"
    " Letters that choose at once: B Buy, S Sell, C Cruise, Q Quit"
    " Any other key says the question again"
    " F1 or semicolon: says the message again"
    " F2 or less than: says the docked header again"
    " F3 or equals: says the cargo holds and the cash"
    " F6 or left bracket: steps back through what was said"
    " F7 or right bracket: steps forward again"
    " F8 or backslash: says the ship's status"
    " F9 or slash: says these keys"
    " F4 and F5 do nothing here"
    " M: sound is off; M turns it on"
    " T: the repeat information is spoken; T keeps it quiet"
    " P: the music is off; P turns it on"
)
screen="$(pane_text)"
press_and_hear_lines F9 "${docked_keys[@]}"
for line in "${docked_keys[@]}"; do expect_spoken "$line" 1; done
[[ "$(pane_text)" == "$screen" ]] || fail "F9 changed the screen"
# the stand-in says them too, and F6 steps back through them, the newest first
press_and_hear_lines / "${docked_keys[@]}"
press_and_hear_lines F6 "${docked_keys[-1]}"
press_and_hear_lines F6 "${docked_keys[-2]}"
[[ "$(pane_text)" == "$screen" ]] || fail "F9 or F6 changed the screen"

# --- The name entry: F9, the echo of each letter, and Backspace ---
quit_to_the_name_entry
entry_keys=(
    " Type the name, then Enter"
    " Backspace takes back the last character, Escape clears the line"
    " M, T, P and the signs are typed into the name; F1 to F8 do nothing here"
    " F9: says these keys"
)
press_and_hear_lines F9 "${entry_keys[@]}"
for line in "${entry_keys[@]}"; do expect_spoken "$line" 1; done
transcript_before="$(cat "$E2E_SAID")"
press_and_hear_lines v v
press_and_hear_lines o o
press_and_hear_lines Space space
press_and_hear_lines 2 2
press_and_hear_lines BSpace 2
press_and_hear_lines BSpace space
press_and_hear_lines . dot
[[ "$(pane_row 12)" == " Enter Game File Name vo." ]] || fail "the name was not typed as it was heard"
[[ "$(heard_count v)" == 1 && "$(heard_count o)" == 1 ]] || fail "a letter was heard more than once: $(cat "$speechd/heard.txt")"
[[ "$(cat "$E2E_SAID")" == "$transcript_before" ]] || fail "the echo reached the transcript: $(cat "$E2E_SAID")"
send_keys Enter
wait_until_heard " Captain is vo.zpk O K for the file name"
for echoed in v o space 2 dot; do expect_spoken "$echoed" 0; done
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "speechd keys: F9 heard at the docked menu and the name entry and stepped back through with F6;" \
    "letters and Backspace echoed to the voice and kept out of the transcript"
