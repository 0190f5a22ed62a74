#!/usr/bin/env bash
# The record file meets others: two games in one folder reach the trillion
# at once, a record the game may not read, one that an editor began with a
# byte-order mark, and one whose name runs to 10 KB. The faster record is
# never lost, what cannot be read is kept and said, and the record screen
# stays in its rows.
source "$(dirname "$0")/lib.bash"
binary="$(realpath "$1")"
games="$E2E_DIR/game"
record="$games/tril.zq"

# The game in tmux session NAME, its transcript in said-NAME.txt and its
# status in status-NAME; PREFIX... (such as setpriv) runs it.
start_named_game() {
    local name="$1"
    shift
    E2E_TARGET="$name"
    E2E_STATUS="$E2E_DIR/status-$name"
    E2E_SAID="$E2E_DIR/said-$name.txt"
    start_game "$@" --seed=4 --speech=log:"$E2E_SAID" /M
}

# In the session of start_named_game: the saved game SAVE resumed at Marf,
# its lot of Star Buds sold past a trillion, up to the record screen.
sell_past_a_trillion() {
    resume_game "$1"
    send_keys s
    wait_for_text "CARGO manifest # 1  is"
    send_keys y
    wait_for_text " It Took You"
}

rich_voyage() {
    write_saved_game "$1" cash=950000000 day="$2" currentPlanet=1 cargo="102:5" holds=17
}

# The record screen's key, the report, no save: the game ends with status 0.
end_voyage() {
    wait_for_row 25 " press any key to continue"
    send_keys x
    wait_for_text "save this game to finish later"
    send_keys n
    [[ "$(wait_for_exit)" == 0 ]] || fail "$E2E_TARGET did not end with status 0"
}

days_of() {
    [[ "$(pane_row 9)" =~ ^" It Took You "\ *([0-9]+)".0 days"$ ]] || fail "row 9 is \"$(pane_row 9)\""
    echo "${BASH_REMATCH[1]}"
}

# --- Two captains at the name entry at once: the faster enters first ---
new_run
rich_voyage fast.zpk 500
start_named_game alice "$binary"
sell_past_a_trillion fast
alice_days="$(days_of)"
expect_row 17 " You Are The First To Make A Trillion Dollars"
rm "$games/fast.zpk"
rich_voyage slow.zpk 600
start_named_game bob "$binary"
sell_past_a_trillion slow
expect_row 17 " You Are The First To Make A Trillion Dollars"
E2E_TARGET=alice E2E_STATUS="$E2E_DIR/status-alice"
wait_for_text " Enter Your Name"
send_text Alice
send_keys Enter
end_voyage
E2E_TARGET=bob E2E_STATUS="$E2E_DIR/status-bob"
wait_for_text " Enter Your Name"
send_text Bob
send_keys Enter
wait_for_row 22 " Captain meanwhile a faster record was set"
expect_row 23 " Alice In $(printf '%7s' "$alice_days.0") Days"
end_voyage
[[ "$(tr -d '\r' < "$record" | sed -n 1,2p)" == " $alice_days "$'\n'"Alice" ]] \
    || fail "tril.zq lost the faster record: $(od -c "$record" | head -n 3)"
echo "ok: of two captains at once the faster record ($alice_days days) stands and the slower is told"

# --- A record the game may not read: said, kept, no name asked ---
new_run
rich_voyage rich.zpk 500
printf ' 300 \r\nOld Timer\r\n01-02-2003\r\n' > "$record"
chmod 000 "$record"
run_as_unprivileged "$binary"
start_named_game unreadable "${E2E_RUN_AS[@]}" "$E2E_BINARY"
sell_past_a_trillion rich
wait_for_row 25 " press any key to continue"
expect_row 11 " Captain the record cannot be read Permission denied"
for row in 13 15 17 20; do expect_row "$row" ""; done
grep -qF "Enter Your Name" "$E2E_SAID" && fail "a name was asked for against a record that cannot be read"
end_voyage
chmod 0644 "$record"
[[ "$(tr -d '\r' < "$record" | sed -n 2p)" == "Old Timer" ]] || fail "the record that could not be read was replaced"
echo "ok: a record the game may not read is said, kept, and no name is asked"

# --- A record that begins with a byte-order mark, and one with a name of 10 KB ---
long_name="$(head -c 10000 /dev/zero | tr '\0' N)"
cases=(
    "bom|$(printf '\xef\xbb\xbf') 300 |Old Timer| Old Timer Made A Trillion Dollars|"
    "long| 300 |$long_name| ${long_name:0:54} Made A Trillion Dollars| That is cut short it runs to 10000 characters"
)
for case in "${cases[@]}"; do
    IFS='|' read -r kind days name row11 row12 <<< "$case"
    new_run
    rich_voyage rich.zpk 500
    printf '%s\r\n%s\r\n01-02-2003\r\n' "$days" "$name" > "$record"
    start_named_game "$kind" "$binary"
    sell_past_a_trillion rich
    wait_for_row 25 " press any key to continue"
    expect_row 11 "$row11"
    expect_row 12 "$row12"
    expect_row 13 " In   300.0 Days"
    expect_row 15 " Date 01-02-2003"
    for row in 14 16 17 18 19 20 21 22 23 24; do expect_row "$row" ""; done
    end_voyage
    echo "ok: a record file ($kind) shows in the record's rows"
done
