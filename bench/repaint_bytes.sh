# Bytes the real game writes to the terminal for one move of the highlight at
# the Yes/No/Exit prompt: only the cells that changed may be painted. The
# output is captured with tmux pipe-pane while Down and Tab walk the prompt.
# Fails at 100 bytes a move or more.
source "$(dirname "$0")/../tests/e2e/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
moves=30
limit=100
capture="$E2E_DIR/output"

start_game "$binary" --seed=1 --audio=none
wait_for_text ' Exit'
send_keys P   # the tune off
sleep 1

# The cursor stands after the highlighted item, on row 18, 19 or 20 (from 0
# in tmux: 17, 18, 19).
wait_for_cursor_row() {
    local deadline=$((SECONDS + 10))
    until [[ "$(pane_format '#{cursor_y}')" == "$1" ]]; do
        ((SECONDS < deadline)) || fail "the highlight did not reach row $(($1 + 1))"
        sleep 0.02
    done
}

: > "$capture"
capture_output "$capture"
sleep 0.5
for ((move = 1; move <= moves; move++)); do
    if ((move % 2)); then send_keys Down; else send_keys Tab; fi
    wait_for_cursor_row $((17 + move % 3))
done
sleep 0.5
stop_capture

bytes="$(stat -c %s "$capture")"
per_move=$((bytes / moves))
echo "repaint per highlight move: ${per_move} bytes (${bytes} bytes for ${moves} moves, limit ${limit})"
((per_move < limit))
