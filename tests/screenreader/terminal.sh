#!/usr/bin/env bash
# The real Orca reads stream mode in a real VTE terminal (xfce4-terminal) on
# a private X display: the game is started from the shell in the terminal, as
# a player would, and after each key of the seeded voyage Orca must say every
# line the game's transcript (--speech=log) holds for that key, in order.
#   terminal.sh GAME OUT
source "$(dirname "$0")/lib.bash"
game=$1
[ -n "${SR_INNER:-}" ] || exec dbus-run-session -- env SR_INNER=1 bash "$0" "$@"
sr_start_session "$2"
started=$(date +%s%N)
sr_start_desktop
mkdir -p "$SR_OUT/game"
quoted() { printf %q "$1"; }
cat > "$SR_OUT/game/q" <<RUN
#!/bin/sh
exec $(quoted "$game") --screen=stream --speech=log:$(quoted "$SR_OUT/game-transcript.txt") --seed=$SR_SEED --audio=none /M
RUN
chmod +x "$SR_OUT/game/q"
# xfce4-terminal keeps F1 (help) and F10 (menu) for itself unless told not to
mkdir -p "$XDG_CONFIG_HOME/xfce4/terminal"
printf '[Configuration]\nShortcutsNoHelpkey=TRUE\nShortcutsNoMenukey=TRUE\nShortcutsNoMnemonics=TRUE\nMiscConfirmClose=FALSE\n' \
    > "$XDG_CONFIG_HOME/xfce4/terminal/terminalrc"
sr_background xfce4-terminal --disable-server --geometry=80x25+0+0 --hide-menubar --hide-toolbar \
    --title=Quarnvol --working-directory="$SR_OUT/game" \
    -x env PS1='$ ' bash --norc --noprofile -i >"$SR_OUT/terminal.log" 2>&1
sr_wait_for_window --name '^Quarnvol$' > /dev/null
sleep 2
# Orca speaks a program's output only after an input event: the command is typed
for k in period slash q Return; do sr_key "$k"; done
sleep 2
sr_play "${SR_STEP:-2}" "${SR_KEYS[@]}"
sleep 1
"$SR_LIB/voyage.py" "$game" "$SR_SEED" "$SR_OUT/transcript.txt" "${SR_KEYS[@]}"
cmp -s "$SR_OUT/transcript.txt" "$SR_OUT/game-transcript.txt" ||
    sr_fail "the voyage went otherwise in the terminal: $(diff "$SR_OUT/transcript.txt" "$SR_OUT/game-transcript.txt" | head -5)"
"$SR_LIB/heard.py" "$SR_OUT" "$SR_OUT/transcript.txt" terminal | tee "$SR_OUT/heard.txt"
status=${PIPESTATUS[0]}
echo "terminal: run time $(( ($(date +%s%N) - started) / 1000000 )) ms"
exit $status
