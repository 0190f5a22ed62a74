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

# --- Reading the pane and the transcript ---

# Fails unless row N of the pane is TEXT (trailing blanks are not kept by
# the pane).
expect_row() {
    local row="$1" text="$2" actual
    actual="$(pane_row "$row")"
    [[ "$actual" == "$text" ]] || fail "row $row is \"$actual\", not \"$text\""
}

# Waits until row N of the pane is TEXT.
wait_for_row() {
    local row="$1" text="$2" timeout="${3:-10}" deadline
    deadline=$((SECONDS + timeout))
    until [[ "$(pane_row "$row")" == "$text" ]]; do
        ((SECONDS < deadline)) || fail "row $row is \"$(pane_row "$row")\", not \"$text\", after ${timeout} s"
        sleep 0.1
    done
}

# The transcript of the game's speech: start the game with
# --speech=log:"$E2E_SAID".
E2E_SAID="$E2E_DIR/said.txt"

# How often the utterance TEXT (the whole line) is in the transcript.
spoken_count() {
    if [[ -e "$E2E_SAID" ]]; then grep -cxF -- "$1" "$E2E_SAID" || true; else echo 0; fi
}

# Lines in the transcript so far.
spoken_lines() {
    if [[ -e "$E2E_SAID" ]]; then wc -l < "$E2E_SAID"; else echo 0; fi
}

# Waits until the utterance TEXT has been spoken at least N times (default
# 1). The game writes an utterance out before it waits for a key, so this is
# also a way to know that a screen drawn again is waiting.
wait_for_spoken() {
    local text="$1" times="${2:-1}" timeout="${3:-10}" deadline
    deadline=$((SECONDS + timeout))
    until (($(spoken_count "$text") >= times)); do
        ((SECONDS < deadline)) || fail "\"$text\" was spoken $(spoken_count "$text") times, not $times, after ${timeout} s"
        sleep 0.1
    done
}

# Fails unless the utterance TEXT was spoken exactly N times.
expect_spoken() {
    local text="$1" times="$2" count
    count="$(spoken_count "$text")"
    [[ "$count" == "$times" ]] || fail "\"$text\" was spoken $count times, not $times"
}

# Fails unless TEXT was said, whether as one utterance or in pieces (the
# transcript's lines are joined for the search).
expect_said() {
    tr -d '\n' < "$E2E_SAID" | grep -qF -- "$1" || fail "\"$1\" was not said"
}

# Sends a key, then waits until the utterance TEXT has been spoken once more
# than before: for review keys, which draw a screen again in place.
send_key_and_hear() {
    local key="$1" text="$2" before
    before="$(spoken_count "$text")"
    send_keys "$key"
    wait_for_spoken "$text" $((before + 1))
}

# For a file the game must not be allowed to read: where the tests run as
# root, who reads any file, the game runs as nobody, from a copy of BINARY
# that nobody may run, in folders that nobody may use. Sets E2E_RUN_AS, the
# words to put in front of E2E_BINARY.
run_as_unprivileged() {
    E2E_RUN_AS=()
    E2E_BINARY="$1"
    [[ "$(id -u)" == 0 ]] || return 0
    E2E_BINARY="$E2E_DIR/quarnvol"
    cp "$1" "$E2E_BINARY"
    chmod 0755 "$E2E_BINARY"
    mkdir -p "$E2E_DIR/game"
    chmod 0777 "$E2E_DIR" "$E2E_DIR/game"
    E2E_RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
}

# --- Voyages from a prepared saved game ---

# The fifteen planets of every prepared voyage, x y z each: points of a grid
# 55 units apart, so that no trip lasts less than 5.5 days (planet 1 to 2,
# 2 to 3, 4 to 5 ... are 5.5 days).
E2E_PLANETS=(1 1 1  56 1 1  111 1 1  1 56 1  56 56 1  111 56 1  1 111 1  56 111 1
             111 111 1  1 1 111  56 1 111  111 1 111  1 56 111  56 56 111  111 56 111)

# Writes the saved game FILE into the game directory as the game writes one:
# every number in the plain form (a blank or a minus sign, the digits, a
# blank), all on one line. Fields are given as the game names them
# (cash=-5 day=364 ...); those left out have the values of a voyage that has
# just begun at planet 1. The cargo is given as cargo="GOODS:INDEX ..." with
# holds=N, the empty holds beside it.
write_saved_game() {
    local file="$1" pair key number lot
    shift
    local -A field=([cash]=50 [crewTotal]=0 [dockingTotal]=0 [fuelTotal]=0 [licenceTotal]=0 [pigOdds]=20
        [day]=1 [years]=0 [licenceDueDay]=365 [offerSpan]=14 [offerStart]=1 [currentPlanet]=1
        [cargo]="" [holds]=22)
    for pair; do
        key="${pair%%=*}"
        [[ -v "field[$key]" ]] || fail "write_saved_game: no field $key"
        field[$key]="${pair#*=}"
    done
    local -a numbers=()
    for key in cash crewTotal dockingTotal fuelTotal licenceTotal pigOdds day years licenceDueDay \
        offerSpan offerStart currentPlanet; do
        numbers+=("${field[$key]}")
    done
    numbers+=("${E2E_PLANETS[@]}")
    local -a lots
    read -r -a lots <<< "${field[cargo]}"
    numbers+=("${#lots[@]}")
    if ((${#lots[@]} > 0)); then
        numbers+=("${field[holds]}")
        for lot in "${lots[@]}"; do
            numbers+=("${lot%%:*}" "${lot##*:}")
        done
    fi
    mkdir -p "$E2E_DIR/game"
    for number in "${numbers[@]}"; do
        if [[ "$number" == -* ]]; then printf '%s ' "$number"; else printf ' %s ' "$number"; fi
    done > "$E2E_DIR/game/$file"
}

# Answers the start-up questions (no instructions, a new voyage) and waits
# for the docked menu of the first arrival.
start_new_voyage() {
    wait_for_text "Would you like to read the instructions"
    send_keys n
    wait_for_text "Captain is this to be the start of a new voyage"
    send_keys y
    wait_for_text " Quit"
}

# From the docked menu, quits, goes straight and asks to save: waits for the
# name entry of the save dialogue.
quit_to_the_name_entry() {
    send_keys q
    wait_for_text "Captain are you sure that you want to go straight"
    send_keys y
    wait_for_text "save this game to finish later"
    send_keys y
    wait_for_text " Enter Game File Name"
}

# Types NAME at the name entry and waits for the question about FILE.
type_file_name() {
    send_text "$1"
    send_keys Enter
    wait_for_text "Captain is $2 O K for the file name"
}

# Answers the start-up questions (no instructions, not a new voyage), takes
# the saved game NAME, which must be the first one offered, and waits for
# the docked menu of its first arrival.
resume_game() {
    local name="$1"
    wait_for_text "Would you like to read the instructions"
    send_keys n
    wait_for_text "Captain is this to be the start of a new voyage"
    send_keys n
    wait_for_text "Captain is this the game that you wish to resume"
    expect_row 14 " $name"
    send_keys y
    wait_for_text " Quit"
}

# The docked header of planet NAME with TYPE on DAY, as row 1 shows it.
docked_header() {
    local name="$1" type="$2" day="$3"
    printf '%-67s Day %5s' " Captain We Be Docked orbetting planet $name  $type" "$day"
}

# The dollar amount on row N of the voyage report, without its commas.
report_amount() {
    pane_row "$1" | sed 's/.*\$ *//; s/,//g'
}

# A row of the voyage report: LABEL from column 2, the dollar sign at
# column 58 and AMOUNT right-aligned in columns 59 to 75.
report_row() {
    printf '%-57s$%17s' " $1" "$2"
}

# Sends each key in turn and waits until the game has said something more:
# for keys that move a highlight, whose new item is spoken as the game
# waits for the next key.
press_and_hear() {
    local key before deadline
    for key; do
        before="$(spoken_lines)"
        send_keys "$key"
        deadline=$((SECONDS + 10))
        until (($(spoken_lines) > before)); do
            ((SECONDS < deadline)) || fail "nothing was said after the key $key"
            sleep 0.1
        done
    done
}

# In the destination list: the highlight moved down STEPS rows from the
# current planet, then Enter; waits for the warp question.
choose_destination() {
    local steps="$1"
    for ((; steps > 0; steps--)); do press_and_hear Down; done
    send_keys Enter
    wait_for_text "Captain can I press the button to Engage the Warp Drives"
}

# From the docked menu: Cruise, then choose_destination STEPS.
cruise_down() {
    send_keys c
    wait_for_text "So Like Where We Cruisin To Captain"
    choose_destination "$1"
}

# A new run of the game from nothing: a tmux server of its own, an empty
# game directory and no transcript.
new_run() {
    new_server
    rm -rf "$E2E_DIR/game" "$E2E_SAID"
}

# Runs the game BINARY with ARGS, its speech written to the transcript and
# the sound off (so that no effect holds the game up).
start_game_with_transcript() {
    local binary="$1"
    shift
    start_game "$binary" --speech=log:"$E2E_SAID" "$@" /M
}
