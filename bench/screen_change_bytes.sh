#!/usr/bin/env bash
# Bytes the real game writes to the terminal for whole screen changes: the
# docked menu to a merchant's offer (a cleared screen drawn anew) and back.
# Painting only what changed keeps them near the size of the text itself.
source "$(dirname "$0")/../tests/e2e/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
capture="$E2E_DIR/output"
changes=10

start_game "$binary" --seed=1 --audio=none /M
wait_for_text ' Exit'
send_keys n
wait_for_text 'new voyage'
send_keys y
wait_for_text ' Quit'

: > "$capture"
capture_output "$capture"
sleep 0.5
for ((change = 1; change <= changes / 2; change++)); do
    send_keys b
    wait_for_text 'is offering'
    send_keys e
    wait_for_text ' Quit'
done
sleep 0.5
stop_capture

bytes="$(stat -c %s "$capture")"
echo "repaint per screen change: $((bytes / changes)) bytes (${bytes} bytes for ${changes} changes)"
