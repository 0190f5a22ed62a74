# Sourced by the screen-reader tests: a private, headless desktop for the
# real Orca. Its own X display (Xvfb), session bus, AT-SPI bus, HOME and XDG
# directories, and a speech-dispatcher whose only output module appends each
# utterance to $SR_OUT/speechd.log; Orca writes what it says to its debug
# log. Nothing is shared with another session, and everything started here
# is ended, by its process id, on the way out.
set -u
SR_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SR_PIDS=()

# sr_start_session OUT: a fresh scratch directory and private environment.
sr_start_session() {
    SR_OUT=$1
    rm -rf "$SR_OUT"
    mkdir -p "$SR_OUT"
    export HOME=$SR_OUT/home TMPDIR=$SR_OUT/tmp
    export XDG_RUNTIME_DIR=$SR_OUT/run XDG_CONFIG_HOME=$SR_OUT/home/.config
    export XDG_DATA_HOME=$SR_OUT/home/.local/share XDG_CACHE_HOME=$SR_OUT/home/.cache
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset NO_AT_BRIDGE WAYLAND_DISPLAY SPEECHD_ADDRESS SESSION_MANAGER DISPLAY
    # toolkits load the AT-SPI bridge, browsers turn their accessibility on
    export GTK_MODULES=gail:atk-bridge ACCESSIBILITY_ENABLED=1 GNOME_ACCESSIBILITY=1
    export GSETTINGS_BACKEND=memory LANG=C.UTF-8 LC_ALL=C.UTF-8
    : > "$SR_OUT/keys.log"
    trap sr_stop EXIT
}

# sr_background COMMAND...: runs it in the background, to be ended on exit.
sr_background() {
    "$@" &
    SR_PIDS+=($!)
}

sr_stop() {
    local i
    for ((i = ${#SR_PIDS[@]} - 1; i >= 0; i--)); do kill "${SR_PIDS[i]}" 2>/dev/null || true; done
    sleep 0.5
    for i in "${SR_PIDS[@]}"; do kill -9 "$i" 2>/dev/null || true; done
    wait 2>/dev/null || true
}

sr_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display no one uses, chosen by the X server itself.
sr_start_x() {
    local number_file=$SR_OUT/display.number
    : > "$number_file"
    sr_background Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" 2>"$SR_OUT/xvfb.log"
    for _ in $(seq 200); do
        if grep -q '^[0-9][0-9]*$' "$number_file"; then
            export DISPLAY=:$(cat "$number_file")
            return
        fi
        sleep 0.1
    done
    sr_fail "Xvfb did not start: $(cat "$SR_OUT/xvfb.log")"
}

sr_start_atspi() {
    sr_background /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SR_OUT/atspi.log" 2>&1
    sleep 1
}

sr_start_speechd() {
    local conf=$XDG_CONFIG_HOME/speech-dispatcher socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
    mkdir -p "$conf/modules"
    export SR_SPEECHD_LOG=$SR_OUT/speechd.log
    : > "$SR_SPEECHD_LOG"
    cat > "$conf/speechd.conf" <<CONF
LogLevel 2
LogDir "$SR_OUT"
DefaultModule captured
DefaultLanguage "en"
# no sound server here: with the default (pulse) the module cannot open its
# audio output and speech-dispatcher gives up
AudioOutputMethod "libao"
AddModule "captured" "sd_generic" "captured.conf"
CONF
    # sd_generic puts the text where \$DATA stands, its quotes escaped
    cat > "$conf/modules/captured.conf" <<CONF
GenericExecuteSynth "printf '%s' \\'\$DATA\\' | $SR_LIB/speech_capture"
# one utterance, one piece: otherwise sd_generic cuts it at . ? ! ; : and
# every 300 characters
GenericMaxChunkLength 100000
GenericDelimiters "~"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "default"
DefaultVoice "default"
CONF
    sr_background speech-dispatcher -s -t 0 -C "$conf" -S "$socket" -P "$XDG_RUNTIME_DIR/speechd.pid" \
        >"$SR_OUT/speechd.out" 2>&1
    for _ in $(seq 100); do [ -S "$socket" ] && return; sleep 0.1; done
    sr_fail "speech-dispatcher did not start"
}

# Orca with settings of its own: speech through speech-dispatcher, no key
# echo, no tutorial messages.
sr_start_orca() {
    local prefs=$HOME/orca-prefs
    mkdir -p "$prefs"
    cat > "$prefs/user-settings.conf" <<JSON
{"general": {"speechServerFactory": "orca.speechdispatcherfactory",
  "speechServerInfo": null, "enableSpeech": true, "enableSound": false,
  "enableTutorialMessages": false, "enableKeyEcho": false},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"]}}}
JSON
    sr_background /usr/bin/python3 "$SR_LIB/orca_private.py" -u "$prefs" --debug-file="$SR_OUT/orca-debug.log" \
        >"$SR_OUT/orca.out" 2>&1
    for _ in $(seq 200); do
        grep -q "SPEECH OUTPUT: 'Screen reader on" "$SR_OUT/orca-debug.log" 2>/dev/null && { sleep 1; return; }
        sleep 0.1
    done
    sr_fail "Orca did not start: $(tail -5 "$SR_OUT/orca.out")"
}

sr_start_desktop() {
    sr_start_x
    sr_start_atspi
    sr_start_speechd
    sr_start_orca
}

# sr_wait_for_window XDOTOOL-SEARCH-ARGS...: the window's id once it is
# mapped, given the X focus and the pointer at once (there is no window
# manager; moving the focus later makes Orca start over in the window).
sr_wait_for_window() {
    local window
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1)
        if [ -n "$window" ]; then
            xdotool windowfocus "$window" 2>/dev/null
            xdotool mousemove --window "$window" 600 400
            echo "$window"
            return
        fi
        sleep 0.1
    done
    sr_fail "no window $*"
}

# sr_key NAME: one real X key press (XTEST) to the focused window, logged
# with its time for the comparison.
sr_key() {
    printf '%s\t%s\n' "$(date +%s.%N)" "$1" >> "$SR_OUT/keys.log"
    xdotool key --clearmodifiers "$1"
}

# sr_play STEP KEY...: the voyage's keys, STEP seconds apart.
sr_play() {
    local step=$1 k
    shift
    echo "--- keys start" >> "$SR_OUT/keys.log"
    for k in "$@"; do sr_key "$k"; sleep "$step"; done
}

# The seeded voyage every screen-reader test plays: the docked menu, F1, F2,
# F8, a Down, an offer (and leaving it), a trip, quitting and the report.
# SR_VOYAGE_KEYS (xdotool key names) plays another.
SR_SEED=3
read -ra SR_KEYS <<< "${SR_VOYAGE_KEYS:-n y F1 F2 F8 Down b e c Down Return y y q y}"
