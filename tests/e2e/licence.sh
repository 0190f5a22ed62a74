#!/usr/bin/env bash
# The first licence falls due at a docking: the bill with the cash line
# after the fuel, the notice on rows 9 to 11 (F4 says it again), and the
# question. Refusing to pay leads to the go-straight question: No there
# charges the fee all the same and the docked menu follows; Yes ends the
# voyage with the report and the fee unpaid, and a game saved from that
# report owes it: its next docking asks for it again.
source "$(dirname "$0")/lib.bash"
binary="$1"

notice=(
    " Well Captain We Been Cruisin For 1 Year"
    " Its Time To Renew Are License"
    " The S O B At The License Burow Says It Will Cost 1 Million Dollars"
)

# Docks at Orchem, 12.2 days from Weibbotz, on day 364 with the licence due
# on day 365; refuses to pay and answers ANSWER at the go-straight question.
# Keeps what the report says the captain has in $now_have.
refuse_licence() {
    local answer="$1"
    new_run
    write_saved_game licence.zpk cash=5000 day=364 licenceDueDay=365 currentPlanet=3
    start_game_with_transcript "$binary" --seed=4
    resume_game licence
    cruise_down 1
    send_keys y
    wait_for_text "Captain can I pull the ship into the space dock here at Orchem"
    send_keys y
    wait_for_text "Captain are we going to pay him"
    expect_row 1 "$(docked_header Orchem M-I 376)"
    # the costs of 12.2 days from day 364 in the first year
    expect_row 3 " Trip costs"
    expect_row 5 " Crew Dibbs      79.5 Thousand Dollars"
    expect_row 6 " Docking Payoffs  7.0 Thousand Dollars"
    expect_row 7 " Fuel Costes     60.5 Thousand Dollars We Got   4.9 Million Dollars"
    for i in "${!notice[@]}"; do expect_row $((9 + i)) "${notice[i]}"; done
    expect_row 16 " Captain are we going to pay him"
    send_key_and_hear F4 "${notice[2]}"
    expect_spoken "${notice[0]} " 2
    expect_spoken "${notice[1]}" 2
    expect_spoken " Trip costs" 1
    send_keys n
    wait_for_text "Captain are you sure that you want to go straight"
    send_keys "$answer"
    if [[ "$answer" == n ]]; then
        wait_for_text " Quit"
        expect_row 1 "$(docked_header Orchem M-I 376)"
        expect_row 14 " We Got   3.9 Million Dollars"
        send_keys q
        wait_for_text "Captain are you sure that you want to go straight"
        send_keys y
    fi
    wait_for_text "save this game to finish later"
    expect_row 1 " O K Captain After Dealing For   376.2 Days"
    if [[ "$answer" == n ]]; then
        expect_row 9 "$(report_row " Total Paid For Licenses" 1,000,000)"
    else
        expect_row 9 "$(report_row " Total Paid For Licenses" 0)"
    fi
    now_have="$(report_amount 11)"
}

# Ends at the save question with n.
end_unsaved() {
    send_keys n
    [[ "$(wait_for_exit)" == 0 ]] || fail "n at the save question did not end the game with status 0"
}

refuse_licence n
end_unsaved
paid="$now_have"
echo "ok: refused, then not gone straight: the fee was charged"
refuse_licence y
end_unsaved
unpaid="$now_have"
echo "ok: refused and gone straight: the report, the fee unpaid"
# (the cash is a single-precision number of thousands: a dollar either way)
fee=$((unpaid - paid))
((fee >= 999999 && fee <= 1000001)) || fail "the fee took $((unpaid - paid)) dollars: $unpaid unpaid, $paid paid"
echo "ok: the fee is one million dollars"

# Refused, gone straight and saved: resumed, the next docking (long before
# the next due day) asks for the fee of the same year, and Yes pays it.
refuse_licence y
send_keys y
wait_for_text " Enter Game File Name"
type_file_name owed owed.zpk
send_keys y
[[ "$(wait_for_exit)" == 0 ]] || fail "the game did not end with status 0 after saving"
rm "$E2E_DIR/game/licence.zpk" "$E2E_SAID"
new_server
start_game_with_transcript "$binary" --seed=4
resume_game owed
expect_row 14 " We Got   4.9 Million Dollars"
cruise_down 1
send_keys y
wait_for_text "Captain can I pull the ship into the space dock here at Bukyf"
send_keys y
wait_for_text "Captain are we going to pay him"
[[ "$(pane_row 7)" == *" We Got   4.4 Million Dollars" ]] || fail "row 7 is \"$(pane_row 7)\""
for i in "${!notice[@]}"; do expect_row $((9 + i)) "${notice[i]}"; done
send_keys y
wait_for_text " Quit"
expect_row 14 " We Got   3.4 Million Dollars"
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: a game saved with the fee unpaid is charged it at its next docking"
