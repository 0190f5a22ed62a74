#!/usr/bin/env bash
# The real binary records its sound into a WAV file: the title music, in the
# game's own time, starting with the tune's first note (G in octave 2).
source "$(dirname "$0")/lib.bash"
binary="$1"
wav="$E2E_DIR/sound.wav"

start_game "$binary" --audio=wav:"$wav"
wait_for_text " Exit"
started=$SECONDS
sleep 4
send_keys e
wait_for_exit >/dev/null
elapsed=$((SECONDS - started))

length=$(soxi -D "$wav")
# every tone took its length on the clock: the recording is as long as the
# wait at the question, less the phrase that was playing when e was pressed
awk -v l="$length" -v e="$elapsed" 'BEGIN { exit !(l > 2.5 && l <= e + 1.5) }' \
    || fail "the recording lasts $length s for a wait of about $elapsed s"

# frequency from the sign changes of the first 0.1 s
first=$(sox "$wav" -t dat - trim 0 0.1 | awk '
    /^;/ { next }
    { s = ($2 > 0) ? 1 : (($2 < 0) ? -1 : 0) }
    s != 0 && last != 0 && s != last { changes++ }
    s != 0 { last = s }
    END { print changes / 2 / 0.1 }')
awk -v f="$first" 'BEGIN { exit !(f > 380 && f < 404) }' \
    || fail "the first note sounds at $first Hz, not 392 Hz"

echo "ok: $length s of music recorded in about $elapsed s, first note $first Hz"
