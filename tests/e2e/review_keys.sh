#!/usr/bin/env bash
# The review keys of a captain who listens: on every screen that has one, a
# key says again what it should, and nothing else; ; < = > ? do what F1 to
# F5 do. One short voyage: the instructions page, the first docked menu, a
# merchant's offer and a purchase, the manifest, the destination list, a
# trip and the docked menu after it.
source "$(dirname "$0")/lib.bash"
binary="$1"

# Sends each key and fails if anything at all is said: for keys that have
# nothing to review where they are pressed. Nothing can show that such a
# key has been taken, so each gets a moment in which the game would have
# answered; F1 then shows that the wait went on (sent again should it come
# while the key was still being taken, when the game throws it away). Only
# the message line may have been said since.
expect_nothing_said() {
    local message="$1" key before deadline
    shift
    before="$(spoken_lines)"
    for key; do
        send_keys "$key"
        sleep 0.2
    done
    deadline=$((SECONDS + 10))
    until (($(spoken_lines) > before)); do
        ((SECONDS < deadline)) || fail "F1 said nothing after $*"
        send_keys F1
        sleep 0.5
    done
    tail -n +"$((before + 1))" "$E2E_SAID" | grep -vxF -- "$message" >&2 && fail "$* said more than nothing"
    return 0
}

start_game_with_transcript "$binary" --seed=4

# --- The instructions page: F2 and < say the page again, drawn over
# itself in its place ---
wait_for_text "Would you like to read the instructions"
send_keys y
wait_for_text "press any key to continue"
first_line="         So like you just got your star craft Operators license."
last_line="         The T key will toggle the speaking of some repeat information"
expect_row 3 "$first_line"
expect_row 23 "$last_line"
expect_row 25 "           press any key to continue"
page="$(pane_text)"
send_key_and_hear F2 "           press any key to continue"
send_key_and_hear '<' "           press any key to continue"
expect_spoken "$first_line" 3
expect_spoken "$last_line" 3
[[ "$(pane_text)" == "$page" ]] || fail "the instructions page was not drawn again in its place"
send_keys x
wait_for_text "Captain is this to be the start of a new voyage"
send_keys y
wait_for_text " Quit"

# --- The first docked menu: F1 ;, F2 <, F3 =; F4 and F5 have nothing ---
header=" Captain We Be Docked orbetting planet Yiaodob A-I Day 1"
crew_question="$(pane_row 16)"
send_key_and_hear F1 "$crew_question"
send_key_and_hear '\;' "$crew_question"
expect_spoken "$crew_question" 3
send_key_and_hear F2 "$header"
send_key_and_hear '<' "$header"
expect_spoken "$header" 3
send_key_and_hear F3 " We Got 50.0 Thousand Dollars"
send_key_and_hear = " We Got 50.0 Thousand Dollars"
expect_spoken " There Be 22 Empty Cargo Holds " 3
expect_nothing_said "$crew_question" F4 F5 F10
expect_row 18 " Buy"
expect_row 1 "$(docked_header Yiaodob A-I 1)"

# --- A merchant's offer: F4 > say it again without the hint, F5 ? say
# the hint, which is only shown with the offer ---
send_keys b
wait_for_text " merchant # 1  is offering"
expect_row 3 " merchant # 1  is offering"
expect_row 5 " 1 case of Ancient Wine for  24.5 Thousand Dollars"
expect_row 7 " price index = 29  percent"
hint=(" To make the best profit with Ancient Wine" " Buy it at A Cultural Planet Sell it at An Industrial Planet")
expect_row 9 "${hint[0]}"
expect_row 10 "${hint[1]}"
expect_spoken "${hint[0]}" 0
send_key_and_hear F4 " price index = 29 percent"
send_key_and_hear '>' " price index = 29 percent"
expect_spoken " merchant # 1 is offering" 3
expect_spoken " 1 case of Ancient Wine for 24.5 Thousand Dollars" 3
expect_spoken "${hint[0]}" 0
send_key_and_hear F5 "${hint[1]}"
send_key_and_hear '?' "${hint[1]}"
expect_spoken "${hint[0]}" 2
send_keys y
wait_for_text "I got the stuff stashed Captain press any key to continue"
expect_row 12 " There Be 21 Empty Cargo Holds"
expect_row 14 " We Got  25.5 Thousand Dollars"
send_keys x
wait_for_text " merchant # 2  is offering"
send_keys e
wait_for_text " Quit"

# --- The manifest entry: > and ? as F4 and F5 ---
send_keys s
wait_for_text " CARGO manifest # 1  is"
# bought here and not carried anywhere: offered at what was paid
expect_row 5 " 1 case of Ancient Wine We are being offerd  24.5 Thousand Dollars"
expect_row 7 " price index = 29 percent we bought it at 29 percent"
send_key_and_hear '>' " price index = 29 percent we bought it at 29 percent"
expect_spoken " CARGO manifest # 1 is" 2
expect_spoken "${hint[0]}" 2
send_key_and_hear '?' "${hint[1]}"
expect_spoken "${hint[0]}" 3
send_keys e
wait_for_text " Quit"

# --- The destination list: F2 says the heading too and puts the
# highlight back on the planet of the ship; so does a key it does not use ---
table_header=" Planets                     Type                Distance to Planets in Days"
send_keys c
wait_for_text "So Like Where We Cruisin To Captain"
expect_row 4 "$table_header"
expect_spoken "$table_header" 0
press_and_hear Down
expect_spoken " Ewdiggit 174 M 4.6" 1
send_key_and_hear F2 "  So Like Where We Cruisin To Captain "
expect_spoken "$table_header" 1
expect_spoken " Captain We Be Docked Orbitin " 2
expect_spoken " Yiaodob A-I 0.0" 2
expect_nothing_said "  So Like Where We Cruisin To Captain " F4 F5
send_key_and_hear x "  So Like Where We Cruisin To Captain "
expect_spoken "$table_header" 2
expect_spoken " Yiaodob A-I 0.0" 3
choose_destination 1
send_keys y
wait_for_text "Captain can I pull the ship into the space dock here at Ewdiggit 174"
send_keys y
wait_for_text " Quit"

# --- After the trip: F4 says the bill again ---
bill=(" Trip costs" " Crew Dibbs 4.8 Thousand Dollars " " Docking Payoffs 2.1 Thousand Dollars "
    " Fuel Costes 4.8 Thousand Dollars")
expect_row 1 "$(docked_header "Ewdiggit 174" M 8)"
for line in "${bill[@]}"; do expect_spoken "$line" 1; done
send_key_and_hear F4 "${bill[3]}"
send_key_and_hear '>' "${bill[3]}"
for line in "${bill[@]}"; do expect_spoken "$line" 3; done
expect_row 3 " Trip costs"
expect_row 5 " Crew Dibbs       4.8 Thousand Dollars"

# Only the highlighted item of a menu is ever spoken.
for silent in " No" " Exit" " Sell" " Cruise" " Quit"; do expect_spoken "$silent" 0; done
send_keys C-c
[[ "$(wait_for_exit)" == 0 ]] || fail "Ctrl-C did not end the game with status 0"
echo "ok: every review key said what it should and no more"
