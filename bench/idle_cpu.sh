# Processor time and wake-ups of the real game while it waits at a prompt: a
# wait for a key must block, not spin, and a quiet audio device must not wake
# the game. Measured at the first prompt twice, while the title tune plays
# its phrases between polls and after P has stopped it: once with the sound
# going nowhere (--audio=none), so that only the game's own waiting counts,
# and once through SDL's disk driver, which takes sound at the pace of a
# sound card (into /dev/null here). Processor time is read from the kernel's
# schedstat of every thread of the game, wake-ups are the voluntary context
# switches of every thread. Fails when, in 10 s, the game uses 20 ms or more
# at a prompt without audio, or, with the music off, 5 ms or more or more
# than 20 wake-ups through the device.
source "$(dirname "$0")/../tests/e2e/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
seconds=10
limit_ms=20
quiet_limit_ms=5
quiet_limit_wakeups=20

# Nanoseconds on the processor, summed over the threads of a process.
cpu_ns() {
    local total=0 ns rest
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns rest < "$task" 2>/dev/null || continue
        total=$((total + ns))
    done
    echo "$total"
}

# Voluntary context switches (a thread that sleeps and is woken), summed over
# the threads of a process.
wakeups() {
    local total=0 name count
    for task in /proc/"$1"/task/*/status; do
        while read -r name count; do
            [[ "$name" == voluntary_ctxt_switches: ]] && total=$((total + count))
        done < "$task" 2>/dev/null
    done
    echo "$total"
}

failed=0
# measure WHAT MS_LIMIT [WAKEUP_LIMIT]: the cost of $seconds at the prompt
# (no limit where it is empty),
# after two seconds to settle (the device closes after one quiet second).
measure() {
    local what="$1" ms_limit="$2" wakeup_limit="${3:-}" cpu_before wake_before hundredths woken limits
    sleep 2
    cpu_before="$(cpu_ns "$pid")"
    wake_before="$(wakeups "$pid")"
    sleep "$seconds"
    hundredths="$((($(cpu_ns "$pid") - cpu_before) / 10000))"
    woken="$(($(wakeups "$pid") - wake_before))"
    pane_text | grep -qF ' Exit' || fail "the game left its prompt while it was measured"
    limits="${ms_limit:+limit $ms_limit ms}${wakeup_limit:+, $wakeup_limit wake-ups}"
    printf 'idle at a prompt, %s: %d.%02d ms of processor time and %d wake-ups in %d s (%s)\n' \
        "$what" "$((hundredths / 100))" "$((hundredths % 100))" "$woken" "$seconds" "${limits:-no limit}"
    [[ -z "$ms_limit" ]] || ((hundredths < ms_limit * 100)) || failed=1
    [[ -z "$wakeup_limit" ]] || ((woken <= wakeup_limit)) || failed=1
}

# measure_game WHERE TUNE_MS_LIMIT QUIET_MS_LIMIT QUIET_WAKEUP_LIMIT COMMAND...:
# the title tune playing, then the music off.
measure_game() {
    local where="$1" tune_ms="$2" quiet_ms="$3" quiet_wakeups="$4"
    shift 4
    new_server
    start_game "$@" --seed=1
    wait_for_text ' Exit'
    pid="$(game_pid)"
    [[ -n "$pid" ]] || fail "no quarnvol process in the pane"
    measure "$where, title tune playing" "$tune_ms"
    send_keys P
    measure "$where, music off" "$quiet_ms" "$quiet_wakeups"
}

measure_game "no audio" "$limit_ms" "$limit_ms" "" "$binary" --audio=none
# a tune that plays keeps the device busy: measured, not limited
measure_game "SDL disk driver" "" "$quiet_limit_ms" "$quiet_limit_wakeups" \
    env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$binary" --audio=sdl
exit "$failed"
