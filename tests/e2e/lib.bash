# Helpers for the end-to-end tests: the real binary in a real terminal, a
# private tmux server of 80 x 25. Source it from a test script:
#
#   source "$(dirname "$0")/lib.bash"
#   start_game "$1" --seed=7        # or start_shell, then type a command
#   wait_for_text " Exit"
#   send_keys Down Enter
#   wait_for_exit
#
# The server is killed when the script exits.

set -euo pipefail

E2E_SOCKET="quarnvol-e2e-$$-$RANDOM-0"
E2E_DIR="$(mktemp -d)"
E2E_STATUS="$E2E_DIR/status"
E2E_TARGET="game"
export LC_ALL=C.UTF-8

kill_server() {
    tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap kill_server EXIT

# Starts over with a server of its own: a killed server takes a moment to
# give up its socket.
new_server() {
    tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
    E2E_SOCKET="${E2E_SOCKET%-*}-$((${E2E_SOCKET##*-} + 1))"
}

fail() {
    echo "FAIL: $*" >&2
    if tmux -L "$E2E_SOCKET" has-session -t "$E2E_TARGET" 2>/dev/null; then
        echo "--- the pane:" >&2
        pane_text >&2
        echo "---" >&2
    fi
    exit 1
}

# Starts a session of 80 x 25 running the command given (one shell word
# each). The pane stays when its program ends, so that what it left can be seen.
start_session() {
    local command
    printf -v command '%q ' env TERM=screen-256color LC_ALL=C.UTF-8 "$@"
    tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s "$E2E_TARGET" -x 80 -y 25 "$command" \; \
        set-window-option -t "$E2E_TARGET" remain-on-exit on
}

# Runs the game (binary and arguments) in the pane, from a game directory of
# its own; its exit status is kept for wait_for_exit.
start_game() {
    local command
    printf -v command '%q ' "$@"
    mkdir -p "$E2E_DIR/game"
    start_session sh -c "cd $(printf %q "$E2E_DIR/game") && $command; echo \$? > $(printf %q "$E2E_STATUS")"
}

# A plain shell in the pane, with a prompt the tests can wait for.
start_shell() {
    start_session env PS1='e2e$ ' sh
    wait_for_text 'e2e$'
}

# Types a command at the shell of start_shell; the status of a game run this
# way is kept for wait_for_exit too.
run_in_shell() {
    mkdir -p "$E2E_DIR/game"
    send_text "cd $(printf %q "$E2E_DIR/game") && $*; echo \$? > $(printf %q "$E2E_STATUS")"
    send_keys Enter
}

# Keys by tmux name (Enter, Down, Tab, F1, C-c, ...).
send_keys() {
    tmux -L "$E2E_SOCKET" send-keys -t "$E2E_TARGET" "$@"
}

# Text typed literally.
send_text() {
    tmux -L "$E2E_SOCKET" send-keys -t "$E2E_TARGET" -l "$1"
}

pane_text() {
    tmux -L "$E2E_SOCKET" capture-pane -p -t "$E2E_TARGET"
}

# Row N of the pane, counted from 1 as the game counts.
pane_row() {
    pane_text | sed -n "${1}p"
}

# A tmux format of the pane, such as '#{alternate_on}' or '#{cursor_flag}'.
pane_format() {
    tmux -L "$E2E_SOCKET" display-message -p -t "$E2E_TARGET" "$1"
}

# The process id of the program NAME (default: quarnvol) running in the pane.
game_pid() {
    local name="${1:-quarnvol}" session
    session="$(ps -o sid= -p "$(pane_format '#{pane_pid}')" | tr -d ' ')"
    pgrep -s "$session" -x "$name" | head -n 1
}

# Waits until TEXT is on the pane (default 10 s); fails with the pane shown.
wait_for_text() {
    local text="$1" timeout="${2:-10}" deadline
    deadline=$((SECONDS + timeout))
    until pane_text | grep -qF -- "$text"; do
        ((SECONDS < deadline)) || fail "no \"$text\" on the pane after ${timeout} s"
        sleep 0.1
    done
}

# Waits until TEXT is gone from the pane.
wait_for_no_text() {
    local text="$1" timeout="${2:-10}" deadline
    deadline=$((SECONDS + timeout))
    while pane_text | grep -qF -- "$text"; do
        ((SECONDS < deadline)) || fail "\"$text\" still on the pane after ${timeout} s"
        sleep 0.1
    done
}

# Waits until the game has ended and prints its exit status.
wait_for_exit() {
    local timeout="${1:-10}" deadline
    deadline=$((SECONDS + timeout))
    until [[ -s "$E2E_STATUS" ]]; do
        ((SECONDS < deadline)) || fail "the game had not ended after ${timeout} s"
        sleep 0.1
    done
    cat "$E2E_STATUS"
    rm -f "$E2E_STATUS"
}

resize_pane() {
    tmux -L "$E2E_SOCKET" resize-window -t "$E2E_TARGET" -x "$1" -y "$2"
}

# Copies what the program in the pane writes to the terminal into FILE.
capture_output() {
    tmux -L "$E2E_SOCKET" pipe-pane -o -t "$E2E_TARGET" "cat >> $(printf %q "$1")"
}

stop_capture() {
    tmux -L "$E2E_SOCKET" pipe-pane -t "$E2E_TARGET"
}

# Takes the terminal away from the game PID (the tmux server goes, so its
# input hangs up) and fails unless the game ends within 5 s.
expect_end_when_terminal_goes() {
    local pid="$1"
    tmux -L "$E2E_SOCKET" kill-server
    for _ in $(seq 50); do
        [[ -e "/proc/$pid" ]] || return 0
        sleep 0.1
    done
    kill -9 "$pid"
    fail "the game went on after its terminal had gone"
}
