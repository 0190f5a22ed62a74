#!/usr/bin/env bash
# The first licence falls due at a docking: the bill with the cash line
# after the fuel, the notice on rows 9 to 11 (F4 says it again), and the
# question. Refusing to pay leads to the go-straight question: No there
# charges the fee all the same and the docked menu follows; Yes ends the
# voyage with the report and the fee unpaid.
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
    send_keys n
    [[ "$(wait_for_exit)" == 0 ]] || fail "n at the save question did not end the game with status 0"
}

refuse_licence n
paid="$now_have"
echo "ok: refused, then not gone straight: the fee was charged"
refuse_licence y
unpaid="$now_have"
echo "ok: refused and gone straight: the report, the fee unpaid"
# (the cash is a single-precision number of thousands: a dollar either way)
fee=$((unpaid - paid))
((fee >= 999999 && fee <= 1000001)) || fail "the fee took $((unpaid - paid)) dollars: $unpaid unpaid, $paid paid"
echo "ok: the fee is one million dollars"
