#!/usr/bin/env bash
# The high-contrast colours in a real terminal of 256 colours, read back from
# the pane with its colours: every colour the game uses stands at least 7:1
# against black, and the highlighted item, and only it, is in reverse video,
# on the title question, in the docked menu and in the destination list.
# The game's own colours stay the default: blue direct text, no reverse.
source "$(dirname "$0")/lib.bash"
binary="$1"

rendered() {
    tmux -L "$E2E_SOCKET" capture-pane -e -p -t "$E2E_TARGET"
}

# Every foreground colour set on the pane, as a number of the 256-colour
# palette (30-37 and 90-97 as 0-7 and 8-15), one a line.
foreground_colours() {
    rendered | grep -o $'\e\[[0-9;]*m' | sed 's/^\x1b\[//; s/m$//' | awk -F';' '{
        for (i = 1; i <= NF; i++) {
            if ($i == 38 && $(i + 1) == 5) { print $(i + 2); i += 2 }
            else if ($i >= 30 && $i <= 37) print $i - 30
            else if ($i >= 90 && $i <= 97) print $i - 90 + 8
        }
    }' | sort -un
}

# The contrast of palette colour N against black, by the colours xterm gives
# the palette, as a ratio (L + 0.05) / 0.05 of its relative luminance.
contrast_on_black() {
    awk -v n="$1" '
        function linear(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        BEGIN {
            split("0 0 0  205 0 0  0 205 0  205 205 0  0 0 238  205 0 205  0 205 205  229 229 229 " \
                  "127 127 127  255 0 0  0 255 0  255 255 0  92 92 255  255 0 255  0 255 255  255 255 255", base, " +")
            split("0 95 135 175 215 255", level, " ")
            if (n < 16) { r = base[n * 3 + 1]; g = base[n * 3 + 2]; b = base[n * 3 + 3] }
            else if (n < 232) { c = n - 16; r = level[int(c / 36) + 1]; g = level[int(c / 6) % 6 + 1]; b = level[c % 6 + 1] }
            else { r = g = b = 8 + 10 * (n - 232) }
            l = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)
            printf "%.2f\n", (l + 0.05) / 0.05
        }'
}

expect_every_colour_clear() {
    local where="$1" colour ratio colours
    colours="$(foreground_colours)"
    [[ -n "$colours" ]] || fail "$where: no colours on the pane"
    for colour in $colours; do
        ratio="$(contrast_on_black "$colour")"
        awk -v r="$ratio" 'BEGIN { exit !(r >= 7) }' || fail "$where: colour $colour stands only $ratio:1 on black"
    done
}

# The rows of the pane that hold reverse video (SGR 7), by number.
reversed_rows() {
    rendered | grep -nE $'\e''\[([0-9;]*;)?7[;m]' | cut -d: -f1 | tr '\n' ' ' | sed 's/ $//'
}

# Waits a moment for the reverse video to stand on ROWS alone.
expect_reversed_rows() {
    local where="$1" rows="$2" deadline=$((SECONDS + 5))
    until [[ "$(reversed_rows)" == "$rows" ]]; do
        ((SECONDS < deadline)) || fail "$where: reverse video on rows \"$(reversed_rows)\", not \"$rows\""
        sleep 0.1
    done
}

# --- From QUARNVOL_OPTIONS, as a shell profile would set it ---
start_game env QUARNVOL_OPTIONS="--colours=high" "$binary" --seed=4 /M
wait_for_text "Would you like to read the instructions"
expect_every_colour_clear "the title"
expect_reversed_rows "the title question" 18
[[ "$(rendered | sed -n 18p)" == *" Yes"* ]] || fail "the reversed row is not Yes"
send_keys Down
expect_reversed_rows "No highlighted" 19
send_keys Up
send_keys n
wait_for_text "Captain is this to be the start of a new voyage"
send_keys y
wait_for_text " Quit"
expect_every_colour_clear "the docked screen"
expect_reversed_rows "the docked menu" 18
send_keys c
wait_for_text "So Like Where We Cruisin To Captain"
expect_every_colour_clear "the destination list"
highlighted="$(reversed_rows)"
[[ "$highlighted" =~ ^[0-9]+$ ]] || fail "the destination list: reverse video on rows \"$highlighted\""
[[ "$(pane_row "$highlighted")" == " Yiaodob"* ]] || fail "the ship's own planet is not the reversed row"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"

# --- The game's own colours by default: dark blue direct text, bold for
# the highlight, no reverse video ---
new_server
start_game "$binary" --seed=4 /M
wait_for_text "Would you like to read the instructions"
expect_reversed_rows "the game's colours" ""
grep -qx 4 <<< "$(foreground_colours)" || fail "no dark blue direct text in the game's colours: $(foreground_colours)"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "colours: every high-contrast colour at least 7:1 on black, the highlight alone reversed"
