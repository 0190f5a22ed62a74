# Processor time the real game uses while it waits at a prompt: a wait for a
# key must block, not spin. Measured at the first prompt twice, while the
# title tune plays its phrases between polls and after P has stopped it (a
# plain wait on the keyboard). The sound goes nowhere (--audio=none), so that
# only the game's own waiting is measured. Fails at 20 ms or more in 10 s.
source "$(dirname "$0")/../tests/e2e/lib.bash"

binary="$(realpath "${1:-build/quarnvol}")"
seconds=10
limit_ms=20

# utime + stime of a process in ms (fields 14 and 15 of its stat, counted
# after the command name, which may hold blanks).
cpu_ms() {
    local stat fields
    stat="$(< "/proc/$1/stat")"
    read -r -a fields <<< "${stat##*) }"
    echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}

failed=0
measure() {
    local what="$1" before after
    sleep 1
    before="$(cpu_ms "$pid")"
    sleep "$seconds"
    after="$(cpu_ms "$pid")"
    pane_text | grep -qF ' Exit' || fail "the game left its prompt while it was measured"
    echo "idle CPU at a prompt, $what: $((after - before)) ms in ${seconds} s (limit ${limit_ms} ms)"
    ((after - before < limit_ms)) || failed=1
}

start_game "$binary" --seed=1 --audio=none
wait_for_text ' Exit'
pid="$(game_pid)"
[[ -n "$pid" ]] || fail "no quarnvol process in the pane"
measure "title tune playing"
send_keys P
measure "music off"
exit "$failed"
