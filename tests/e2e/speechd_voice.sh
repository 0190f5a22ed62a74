#!/usr/bin/env bash
# The real binary speaks for itself through a speech-dispatcher of the
# test's own, asked for in QUARNVOL_OPTIONS as a shell profile would; a key
# moves the highlight and the new item is heard. Without a server the game
# runs silent and says why in one line once the terminal is given back.
source "$(dirname "$0")/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
if ! command -v speech-dispatcher > /dev/null; then
    echo "skipped: speech-dispatcher is not installed"
    exit 0
fi

# The server: its one output module writes each message into heard.txt.
speechd="$E2E_DIR/speechd"
mkdir -p "$speechd/modules"
cat > "$speechd/speechd.conf" << EOF
SocketPath "$speechd/sock"
LogDir "$speechd"
AddModule "filelog" "sd_generic" "filelog.conf"
DefaultModule filelog
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat > "$speechd/modules/filelog.conf" << EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $speechd/heard.txt"
GenericCmdDependency "sh"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "filelog"
EOF
# A pid file of its own (by default a second server refuses to run), and
# its cache here too, not in the user's home.
XDG_CACHE_HOME="$speechd" speech-dispatcher -s -C "$speechd" -S "$speechd/sock" -P "$speechd/speechd.pid" -c unix_socket -t 30 \
    > "$speechd/server.out" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2> /dev/null; kill_server' EXIT
for _ in $(seq 100); do
    [[ -S "$speechd/sock" ]] && break
    sleep 0.1
done
[[ -S "$speechd/sock" ]] || fail "the speech-dispatcher of the test did not start: $(cat "$speechd/server.out")"

# Waits until the server has heard a message that is exactly TEXT.
wait_until_heard() {
    local text="$1" deadline=$((SECONDS + 10))
    until grep -qxF -- "$text" "$speechd/heard.txt" 2> /dev/null; do
        ((SECONDS < deadline)) || fail "the server never heard \"$text\"; it heard: $(cat "$speechd/heard.txt" 2> /dev/null)"
        sleep 0.1
    done
}

start_game env QUARNVOL_OPTIONS="--speech=speechd --seed=1" SPEECHD_ADDRESS="unix_socket:$speechd/sock" \
    SPEECHD_CMD="$speechd/none" \
    "$binary" /M
wait_for_text " Exit"
wait_until_heard " Quarnvol"
grep -qF "Would you like to read the instructions" "$speechd/heard.txt" || fail "the first question was not heard"
grep -qxF " No" "$speechd/heard.txt" && fail "the silent No was heard before it was highlighted"
send_keys Down
wait_until_heard " No"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the voiced game with status 0"

# No server at that address, and none to start (SPEECHD_CMD names no
# program, so that the user's own server is left alone): a silent game,
# then one line about it.
new_server
start_shell
run_in_shell "SPEECHD_ADDRESS=unix_socket:$(printf %q "$speechd/none") SPEECHD_CMD=$(printf %q "$speechd/none") \
$(printf %q "$binary") --speech=speechd /M"
wait_for_text " Exit"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the silent game with status 0"
wait_for_text "quarnvol: speech-dispatcher could not be reached"
[[ "$(pane_text | grep -c 'speech-dispatcher')" == 1 ]] || fail "the notice was not given once"
echo "speechd voice: heard through the server, and a missing server survived"
