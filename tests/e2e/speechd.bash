# A speech-dispatcher of the test's own for the end-to-end tests of the
# voice: source it after lib.bash, then start_server. Its one output module
# writes each message it is given into $speechd/heard.txt, one a line.
if ! command -v speech-dispatcher > /dev/null; then
    echo "skipped: speech-dispatcher is not installed"
    exit 0
fi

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
start_server() {
    rm -f "$speechd/sock" "$speechd/heard.txt"
    XDG_CACHE_HOME="$speechd" speech-dispatcher -s -C "$speechd" -S "$speechd/sock" -P "$speechd/speechd.pid" \
        -c unix_socket -t 30 > "$speechd/server.out" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do
        [[ -S "$speechd/sock" ]] && break
        sleep 0.1
    done
    [[ -S "$speechd/sock" ]] || fail "the speech-dispatcher of the test did not start: $(cat "$speechd/server.out")"
}

# How often the server has heard a message that is exactly TEXT.
heard_count() {
    if [[ -e "$speechd/heard.txt" ]]; then grep -cxF -- "$1" "$speechd/heard.txt" || true; else echo 0; fi
}

# Waits until the server has heard a message that is exactly TEXT, at
# least N times (default 1).
wait_until_heard() {
    local text="$1" times="${2:-1}" deadline=$((SECONDS + 10))
    until (($(heard_count "$text") >= times)); do
        ((SECONDS < deadline)) || fail "the server did not hear \"$text\" $times times; it heard: $(cat "$speechd/heard.txt" 2> /dev/null)"
        sleep 0.1
    done
}

# The options and the environment that send the game's voice to it.
speechd_env=(SPEECHD_ADDRESS="unix_socket:$speechd/sock" SPEECHD_CMD="$speechd/none")
