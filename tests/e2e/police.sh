#!/usr/bin/env bash
# The space pigs on a jump with cargo aboard: the warning spoken alone and
# with its question, then the three ways it goes. Yes flees: the list comes
# back measured from the new planet, the jump cannot be refused in flight,
# and the next docking charges both flights with the cargo still aboard. No
# is a fifty-fifty: the police let the ship pass to the docking question, or
# the bust notice (F2 says it again) takes the cargo and 30 days, once.
#
# Every voyage starts from the same saved game at Weibbotz with the police
# die at its smallest, 5, and two lots aboard; the seed fixes what the pigs
# do on the jump to Orchem (12.2 days): seed 23 meets them and, staying, is
# busted; seed 3 meets them and is let go.
source "$(dirname "$0")/lib.bash"
binary="$1"

bust_texts=(
    8 27 " YOUR BUSTED ASSHOLE"
    10 24 " YOUR STUFF HAS BEEN CONFISCATED"
    12 25 " After 30 days in the local jail"
    14 25 " YOU HAVE BEEN ASKED TO LEAVE this planet"
)

# The row of planet NAME in the destination list.
list_row() {
    printf '%-29s%-20s%4s' " $1" "$2" "$3"
}

expect_docked() {
    local day="$1" holds="$2" crew="$3"
    wait_for_text " Quit"
    expect_row 1 "$(docked_header "${@:4}" "$day")"
    expect_row 3 " Trip costs"
    expect_row 5 " Crew Dibbs     $(printf "%5s" "$crew") Thousand Dollars"
    expect_row 12 " There Be $holds Empty Cargo Holds"
}

meet_the_pigs() {
    local seed="$1"
    new_run
    write_saved_game pigs.zpk cash=5000 day=100 currentPlanet=3 pigOdds=5 cargo="1:18 24:29" holds=20
    start_game_with_transcript "$binary" --seed="$seed"
    resume_game pigs
    cruise_down 1
    send_keys y
    wait_for_text "WARNING space PIGS on radar Do you wanna split"
    expect_row 16 " WARNING space PIGS on radar Do you wanna split"
    # with the sound off the warning is said alone, then with the question
    expect_said " Oh Fuck WARNING space PIGS on radar WARNING space PIGS on radar Do you wanna split"
}

flee() {
    send_keys y
    wait_for_text "So Like Where We Cruisin To Captain"
    expect_row 1 " Captain We Be Docked Orbitin"
    expect_row 9 "$(list_row Orchem M-I 0.0)"
    expect_row 10 "$(list_row Bukyf A 5.5)"
    # in flight the warp question cannot send the ship back to a dock
    choose_destination 1
    send_keys n
    wait_for_text "So Like Where We Cruisin To Captain"
    choose_destination 1
    send_keys y
    wait_for_text "Captain can I pull the ship into the space dock here at Bukyf"
    send_keys y
    # 12.2 and 5.5 days; the crew's pay of both flights: 30.7 and 14.9
    expect_docked 118 20 45.5 Bukyf A
}

bust() {
    send_keys n
    local i
    for ((i = 0; i < ${#bust_texts[@]}; i += 3)); do
        wait_for_row "${bust_texts[i]}" "$(printf "%$((bust_texts[i + 1] - 1))s%s" '' "${bust_texts[i + 2]}")"
    done
    expect_row 16 " press any key to continue"
    send_key_and_hear F2 " press any key to continue"
    send_key_and_hear F2 " press any key to continue"
    for ((i = 2; i < ${#bust_texts[@]}; i += 3)); do expect_spoken "${bust_texts[i]}" 3; done
    send_keys x
    wait_for_text "So Like Where We Cruisin To Captain"
    expect_row 9 "$(list_row Orchem M-I 0.0)"
    choose_destination 1
    send_keys y
    wait_for_text "Captain can I pull the ship into the space dock here at Bukyf"
    send_keys y
    # 100 + 12.2 + 30 + 5.5 = 147.7: the 30 days once, however often F2
    # was pressed; the holds empty
    expect_docked 148 22 48.0 Bukyf A
}

let_go() {
    send_keys n
    wait_for_text "Captain can I pull the ship into the space dock here at Orchem"
    send_keys y
    expect_docked 112 20 30.7 Orchem M-I
}

cases=(
    "23 flee"
    "23 bust"
    "3 let_go"
)
for case in "${cases[@]}"; do
    read -r seed outcome <<< "$case"
    meet_the_pigs "$seed"
    "$outcome"
    send_keys C-c
    [[ "$(wait_for_exit)" == 0 ]] || fail "$outcome: Ctrl-C did not end the game with status 0"
    echo "ok: seed $seed, $outcome"
done
