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

# Each thread of a process as "id nanoseconds-on-the-processor
# voluntary-context-switches" (a voluntary switch: the thread went to sleep
# and was woken again).
thread_costs() {
    local task ns rest name count switches
    for task in /proc/"$1"/task/*; do
        read -r ns rest < "$task/schedstat" 2>/dev/null || continue
        switches=0
        while read -r name count; do
            [[ "$name" == voluntary_ctxt_switches: ]] && switches="$count"
        done < "$task/status" 2>/dev/null
        echo "${task##*/} $ns $switches"
    done
}

failed=0
# measure WHAT MS_LIMIT [WAKEUP_LIMIT]: the cost of $seconds at the prompt
# (no limit where it is empty), after three seconds to settle (the device
# closes after a second of quiet, once the sound queued has played). A thread
# that ends while it is measured takes its cost with it: it is named.
measure() {
    local what="$1" ms_limit="$2" wakeup_limit="${3:-}" id ns switches ended=0 hundredths woken limits
    local -A ns_before=() switches_before=()
    sleep 3
    while read -r id ns switches; do
        ns_before[$id]="$ns"
        switches_before[$id]="$switches"
    done < <(thread_costs "$pid")
    sleep "$seconds"
    local -A seen=()
    local total_ns=0 total_switches=0
    while read -r id ns switches; do
        seen[$id]=1
        total_ns=$((total_ns + ns - ${ns_before[$id]:-0}))
        total_switches=$((total_switches + switches - ${switches_before[$id]:-0}))
    done < <(thread_costs "$pid")
    for id in "${!ns_before[@]}"; do [[ -n "${seen[$id]:-}" ]] || ended=$((ended + 1)); done
    pane_text | grep -qF ' Exit' || fail "the game left its prompt while it was measured"
    hundredths=$((total_ns / 10000))
    woken="$total_switches"
    limits="${ms_limit:+limit $ms_limit ms}${wakeup_limit:+, $wakeup_limit wake-ups}"
    ((ended == 0)) || limits+="; $ended thread(s) ended while measured, not counted"
    printf 'idle at a prompt, %s: %d.%02d ms of processor time and %d wake-ups in %d s (%s)\n' \
        "$what" "$((hundredths / 100))" "$((hundredths % 100))" "$woken" "$seconds" "${limits:-no limit}"
    ((ended == 0)) || failed=1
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
