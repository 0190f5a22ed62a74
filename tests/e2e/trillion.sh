#!/usr/bin/env bash
# The sale that passes one trillion dollars ends the voyage at the record:
# the first captain to make it enters a name and tril.zq is written; a
# captain as fast as the holder takes the record and the file is replaced;
# a slower one is shown the record, asked nothing, and the file stays.
# Each voyage is the same: 950 billion dollars and a lot of Star Buds (base
# price 60 billion) resumed at Marf, where any buyer pays at least 22
# percent over the base price; sold at once, F4 and F5 pressed on the way.
source "$(dirname "$0")/lib.bash"
binary="$1"
record="$E2E_DIR/game/tril.zq"

congratulations=(
    3 " So Captain you made Over A Trillion Dollars"
    5 " You Are A Greedy Mother Fucker"
    7 " Why dont You Go Pay Off The National Debt Or Some thing"
)

# The voyage up to the record screen; $days is the day of the sale, $index
# the buyers' price index.
make_a_trillion() {
    write_saved_game rich.zpk cash=950000000 day=500 currentPlanet=1 cargo="102:5" holds=17
    start_game_with_transcript "$binary" --seed=4
    resume_game rich
    expect_row 14 " We Got 950.0 Billion Dollars"
    send_keys s
    wait_for_text "CARGO manifest # 1  is"
    [[ "$(pane_row 7)" =~ ^" price index = "([0-9]+)" percent we bought it at 5 percent"$ ]] \
        || fail "row 7 is \"$(pane_row 7)\""
    index="${BASH_REMATCH[1]}"
    ((index >= 22 && index <= 43)) || fail "a buyer at Marf offers $index percent"
    expect_row 9 " To make the best profit with Star Buds"
    expect_row 10 " Buy it at An Agricultural Planet Sell it at A Cultural Planet"
    # the entry again without its hint; then the hint spoken
    send_key_and_hear F4 " CARGO manifest # 1 is"
    expect_spoken " To make the best profit with Star Buds" 0
    send_key_and_hear F5 " Buy it at An Agricultural Planet Sell it at A Cultural Planet"
    expect_spoken " To make the best profit with Star Buds" 1
    send_keys y
    wait_for_text " It Took You"
    local i
    for ((i = 0; i < ${#congratulations[@]}; i += 2)); do
        expect_row "${congratulations[i]}" "${congratulations[i + 1]}"
    done
    [[ "$(pane_row 9)" =~ ^" It Took You "\ *([0-9]+)".0 days"$ ]] || fail "row 9 is \"$(pane_row 9)\""
    days="${BASH_REMATCH[1]}"
    ((days > 500 && days <= 504)) || fail "the sale took the voyage to day $days"
    expect_row 9 " It Took You$(printf '%7s' "$days.0") days"
    expect_row 1 "$(docked_header Marf A "$days")"
    expect_spoken "Captain its a done deal press any key to continue" 0
}

enter_name() {
    local name="$1"
    wait_for_text " Enter Your Name"
    [[ "$(pane_format '#{cursor_y},#{cursor_x}')" == "19,19" ]] || fail "the name is not typed at row 20, column 20"
    send_text "  $name"
    send_keys Enter
}

# Every voyage ends the same way: the key after the record, the report with
# the lot's price in the cash (950 billion + 60 billion x (1 + index / 100),
# nothing more from the closing sale, as nothing is left aboard), n.
end_voyage() {
    wait_for_row 25 " press any key to continue"
    send_keys x
    wait_for_text "save this game to finish later"
    local now want
    now="$(report_amount 11)"
    want=$(((950000000 + 600000 * (100 + index)) * 1000))
    ((now - want < 1000000 && want - now < 1000000)) || fail "the report shows $(pane_row 11), not about $want dollars"
    send_keys n
    [[ "$(wait_for_exit)" == 0 ]] || fail "n at the save question did not end the game with status 0"
}

expect_record_file() {
    local days="$1" name="$2" before="$3" after
    after="$(date +%m-%d-%Y)"
    [[ "$(wc -l < "$record")" == 3 && "$(grep -c $'\r$' "$record")" == 3 ]] \
        || fail "tril.zq is not three lines ended by CR LF: $(od -c "$record")"
    mapfile -t lines < <(tr -d '\r' < "$record")
    [[ "${lines[0]}" == " $days " ]] || fail "tril.zq: day line \"${lines[0]}\""
    [[ "${lines[1]}" == "$name" ]] || fail "tril.zq: name line \"${lines[1]}\""
    [[ "${lines[2]}" == "$before" || "${lines[2]}" == "$after" ]] || fail "tril.zq: date line \"${lines[2]}\""
}

# The first: no record yet.
new_run
make_a_trillion
first_days="$days"
expect_row 17 " You Are The First To Make A Trillion Dollars"
for row in 11 13 15; do expect_row "$row" ""; done
today="$(date +%m-%d-%Y)"
enter_name "Ada Lovelace"
end_voyage
expect_record_file "$first_days" "Ada Lovelace" "$today"
echo "ok: the first trillion, in $first_days days"

# As fast as the holder, and slower: the same voyage against a record of
# the same days and of one day fewer.
stored_record() {
    printf ' %s \r\nOld Timer\r\n01-02-2003\r\n' "$1"
}
cases=(
    "$first_days new"
    "$((first_days - 1)) kept"
)
for case in "${cases[@]}"; do
    read -r held outcome <<< "$case"
    new_run
    mkdir -p "$E2E_DIR/game"
    stored_record "$held" > "$record"
    make_a_trillion
    [[ "$days" == "$first_days" ]] || fail "the same voyage took $days days, not $first_days"
    expect_row 11 " Old Timer Made A Trillion Dollars"
    expect_row 13 " In $(printf '%7s' "$held.0") Days"
    expect_row 15 " Date 01-02-2003"
    if [[ "$outcome" == new ]]; then
        expect_row 17 " Your Greed Is A New Record"
        today="$(date +%m-%d-%Y)"
        enter_name "Grace Hopper"
        end_voyage
        expect_record_file "$days" "Grace Hopper" "$today"
    else
        wait_for_row 25 " press any key to continue"
        expect_row 17 ""
        expect_row 20 ""
        end_voyage
        grep -qF "Enter Your Name" "$E2E_SAID" && fail "a name was asked for by a slower captain"
        cmp -s "$record" <(stored_record "$held") || fail "the record file was changed: $(od -c "$record")"
    fi
    echo "ok: a record of $held days against $days: $outcome"
done
