#!/usr/bin/env bash
# The real binary records its sound into a WAV file as it was heard: the
# title music from the tune's first note (G in octave 2); the drops out of
# warp to the first docking and after a trip, whose one-second pause is
# silence before the docking sweep; the three go-straight beeps, each 0.25 s,
# 0.2 s apart; and no more time than the session took.
source "$(dirname "$0")/lib.bash"
binary="$1"
wav="$E2E_DIR/sound.wav"

write_saved_game trip.zpk cash=5000
start_game "$binary" --seed=1 --audio=wav:"$wav" --speech=log:"$E2E_SAID"
started=$(date +%s%N)
wait_for_text "Would you like to read the instructions"
sleep 2
send_keys n
wait_for_text "Captain is this to be the start of a new voyage"
send_keys n
wait_for_text "Captain is this the game that you wish to resume"
send_keys y
wait_for_text " Quit" 15
cruise_down 1
send_keys y
wait_for_text "Captain can I pull the ship into the space dock here" 15
send_keys y
wait_for_text " Quit" 15
send_keys q
wait_for_text "Captain are you sure that you want to go straight" 15
sleep 0.5
send_keys C-c
wait_for_exit >/dev/null
elapsed=$(awk -v n="$(date +%s%N)" -v s="$started" 'BEGIN { printf "%.2f", (n - s) / 1e9 }')

length=$(soxi -D "$wav")
awk -v l="$length" -v e="$elapsed" 'BEGIN { exit !(l > 8 && l <= e + 0.2) }' \
    || fail "the recording lasts $length s for a session of about $elapsed s"

# The stretches of sound, parted by 1 ms of silence or more: start and end
# in samples, and the frequency of the first 5.5 ms and of the whole.
sounds="$E2E_DIR/sounds"
sox "$wav" -t dat - | awk '
    function close_run(end) {
        if (end - start < 264) head = changes
        printf "%d %d %.1f %.1f\n", start, end, head / 2 / (264 / 48000), changes / 2 / ((end - start) / 48000)
        sounding = 0
    }
    /^;/ { next }
    {
        i = n++
        if ($2 == 0) {
            if (sounding && ++zeros == 48) close_run(i - 47)
            next
        }
        s = $2 > 0 ? 1 : -1
        if (!sounding) { sounding = 1; start = i; changes = 0; head = 0; sign = s }
        zeros = 0
        if (s != sign) changes++
        sign = s
        if (i - start == 263) head = changes
    }
    END { if (sounding) close_run(n) }' > "$sounds"

first=$(head -n 1 "$sounds" | awk '{ print $4 }')
awk -v f="$first" 'BEGIN { exit !(f > 370 && f < 414) }' || fail "the first note sounds at $first Hz, not 392 Hz"

# the beeps: 800 Hz for 0.25 s (and the fade of 24 samples after it), 0.2 s
# apart (less that fade)
beeps=$(awk '$2 - $1 > 4800 && $4 > 780 && $4 < 820 { print $1, $2 }' "$sounds")
[[ $(wc -l <<< "$beeps") == 3 ]] || fail "not three beeps: $(tr '\n' ' ' <<< "$beeps")"
awk '{ if ($2 - $1 != 12024) bad = 1; if (NR > 1 && $1 - end != 9576) bad = 1; end = $2 } END { exit bad }' \
    <<< "$beeps" || fail "the beeps are not 0.25 s long and 0.2 s apart: $(tr '\n' ' ' <<< "$beeps")"

# the pauses: silence from the end of the warp sweep to the docking sweep's
# first tone of 2238 Hz, on the way to the first docking and after the trip
pauses=$(awk 'NR > 1 && $3 > 2100 && $3 < 2400 && $1 - end > 12000 { printf "%d ", $1 - end } { end = $2 }' "$sounds")
[[ "$pauses" == "47976 47976 " ]] || fail "the pauses before the docking sweep are ${pauses}samples, not 1 s less the fade"

echo "ok: $length s recorded in about $elapsed s; first note $first Hz; three beeps 0.2 s apart; 1 s pauses"
