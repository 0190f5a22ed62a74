#!/usr/bin/env bash
# The tenth licence year: the docking after the trip shows the bill, then
# the retirement notice, which F4 shows again (and F5 gives the hint of no
# goods yet: the names left empty); a key leads to the closing sale, which
# credits the lot aboard at its base price times the index it was bought
# at, and to the report, with no tenth fee.
source "$(dirname "$0")/lib.bash"
binary="$1"

# Year 9, the tenth licence due on day 3650, five days before; a lot of
# Black Beauties (base price 97) bought at index 29 aboard.
write_saved_game retire.zpk cash=5000000 day=3645 years=9 licenceDueDay=3650 licenceTotal=2025 \
    cargo="24:29" holds=21
start_game_with_transcript "$binary" --seed=4
resume_game retire
cruise_down 1
send_keys y
wait_for_text "Captain can I pull the ship into the space dock here at Fluyl"
send_keys y
wait_for_text " Well Captain you have Been Cruzin For 10 Years"
expect_row 1 "$(docked_header Fluyl C-M 3,651)"
expect_row 3 " Well Captain you have Been Cruzin For 10 Years"
expect_row 5 " It Is Time To Retire"
expect_row 12 " There Be 21 Empty Cargo Holds"
expect_row 16 " press any key to continue"
# the bill was given first, the licence question never
trip_line="$(grep -nxF " Trip costs" "$E2E_SAID" | cut -d: -f1)"
retire_line="$(grep -nxF " Well Captain you have Been Cruzin For 10 Years" "$E2E_SAID" | cut -d: -f1)"
[[ -n "$trip_line" && "$trip_line" -lt "$retire_line" ]] || fail "the bill did not come before the retirement"
grep -qF "Its Time To Renew" "$E2E_SAID" && fail "a tenth licence was asked for"
cash_line="$(pane_row 14)"

send_key_and_hear F4 " press any key to continue"
expect_spoken " Well Captain you have Been Cruzin For 10 Years" 2
expect_spoken " It Is Time To Retire" 2
# (the first time was on the docked screen of the resumed game)
expect_spoken " There Be 21 Empty Cargo Holds " 3
expect_row 14 "$cash_line"
send_key_and_hear F5 " Buy it at  Planet Sell it at  Planet"
expect_spoken " To make the best profit with " 1

send_keys x
wait_for_text "save this game to finish later"
expect_row 1 " O K Captain After Dealing For 3,650.5 Days"
# the nine fees of 2,025 million, in dollars as a single-precision number
expect_row 9 "$(report_row " Total Paid For Licenses" 2,024,999,936)"
# what the bill took, and the lot: 97 x 29 = 2,813 thousand dollars
crew="$(report_amount 3)" docking="$(report_amount 5)" fuel="$(report_amount 7)" now="$(report_amount 11)"
awk -v c="$crew" -v d="$docking" -v f="$fuel" -v n="$now" \
    'BEGIN { want = 5000000000 - c - d - f + 2813000; exit !(n - want < 2000 && want - n < 2000) }' \
    || fail "the cash after the closing sale is $now dollars, not 5,000,000,000 - $crew - $docking - $fuel + 2,813,000"
send_keys n
[[ "$(wait_for_exit)" == 0 ]] || fail "n at the save question did not end the game with status 0"
echo "ok: retired after ten years with the lot sold at its bought index"
