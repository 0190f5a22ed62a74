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

# The game folder: a file, a name longer than the system takes (shown cut)
touch "$E2E_DIR/a-file"
expect 2 "the game folder $E2E_DIR/a-file is not a folder" "$binary" --dir="$E2E_DIR/a-file"
long_folder="$(head -c 4100 /dev/zero | tr '\0' d)"
expect 2 "the name of the game folder is too long (4100 characters): dddd" "$binary" --dir="$long_folder"
(($(wc -c < "$E2E_DIR/out") < 200)) || fail "the too long folder name was printed whole"

# Output files that are no plain file are refused at once: a named pipe with
# nothing reading it (which would hold the game before its first screen), a
# device and a folder.
mkfifo "$E2E_DIR/pipe"
mkdir "$E2E_DIR/folder"
refusals=(
    "pipe|$E2E_DIR/pipe|it is a named pipe"
    "device|/dev/null|it is a device"
    "folder|$E2E_DIR/folder|it is a folder"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r kind path reason <<< "$refusal"
    expect 2 "cannot write the transcript $path: $reason" timeout 5 "$binary" --speech=log:"$path"
    [[ "$(wc -l < "$E2E_DIR/out")" == 1 ]] || fail "$kind: more than one line: $(cat "$E2E_DIR/out")"
    # (the sound is opened once the game has its terminal)
    expect 2 "cannot write the sound file $path: $reason" \
        timeout 5 script -qec "$(printf %q "$binary") --audio=wav:$(printf %q "$path")" /dev/null
    [[ "$(tr -d '\r' < "$E2E_DIR/out" | wc -l)" == 1 ]] || fail "$kind: more than one line: $(cat "$E2E_DIR/out")"
done
echo "command line: every answer as it should be"
