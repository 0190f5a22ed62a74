#!/usr/bin/env bash
# Peak resident memory of the real game after start-up and a few screens,
# read from the kernel's VmHWM.
source "$(dirname "$0")/../tests/e2e/lib.bash"
binary="$(realpath "${1:-build/quarnvol}")"

start_game "$binary" --seed=1 --audio=none /M
wait_for_text ' Exit'
pid="$(game_pid)"
send_keys n
wait_for_text 'new voyage'
send_keys y
wait_for_text ' Quit'
send_keys b
wait_for_text 'is offering'
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
echo "peak memory: $((peak / 1024)) MiB ($peak kB)"
