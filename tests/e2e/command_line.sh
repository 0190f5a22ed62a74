#!/usr/bin/env bash
# What the command line answers without a game: help, version and refusals,
# each with its exit status and no terminal needed.
source "$(dirname "$0")/lib.bash"
binary="$1"

expect() {
    local want_status="$1" want_text="$2"
    shift 2
    local status=0
    "$@" < /dev/null > "$E2E_DIR/out" 2>&1 || status=$?
    [[ "$status" == "$want_status" ]] || fail "$* gave status $status: $(cat "$E2E_DIR/out")"
    grep -qF -- "$want_text" "$E2E_DIR/out" || fail "$* did not say \"$want_text\": $(cat "$E2E_DIR/out")"
}

expect 0 "--screen=stream" "$binary" --help
expect 0 "quarnvol 1." "$binary" --version
expect 2 "unknown option --loud" "$binary" --loud
expect 2 "usage: quarnvol" "$binary" --loud
expect 2 "--seed wants a whole number" "$binary" --seed=many
expect 2 "does not exist" "$binary" --dir="$E2E_DIR/no-such-folder"
# a name that carries the terminal's sequences is shown, not obeyed
expect 2 "no-such?]2;PWNED?folder does not exist" "$binary" --dir="$E2E_DIR/no-such"$'\e]2;PWNED\a'"folder"
expect 2 "unknown option --?[31mloud" "$binary" --$'\e'[31mloud
grep -q $'\e' "$E2E_DIR/out" && fail "an escape from the command line reached the terminal"
expect 2 "QUARNVOL_OPTIONS" env QUARNVOL_OPTIONS="--audio=none /M" "$binary"
expect 2 "cannot write the transcript" "$binary" --speech=log:"$E2E_DIR/no-such-folder/talk.txt"
echo "command line: every answer as it should be"
