/*
 * Checks the warp jump from the captain's answer to the arrival: how it can end, what it costs in
 * days and cargo, what the police do and what is heard. A ship is built from a fixed seed and its
 * answers are queued. The jump then gives back the next screen, or nothing when the keys run out.
 * A seed replays the same trip, so a helper tries seeds until the police behave as wanted and the
 * test repeats that trip. Charging the costs is left to the arrival screen, so cash is checked
 * before that screen is run.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "voyage_fixture.h"
#include "support/game_marks.h"
#include "support/witness_speaker.h"

namespace quarnvol::testing {
namespace {

constexpr float tripDays = 12.3f;  // planet 1 to planet 3
// Also the beginning of the police question, so counting it in the transcript counts the question
// too.
constexpr std::string_view warning = " WARNING space PIGS on radar";

// Present is something to ask seedWhere for, meaning police of either temper. A finished trip is
// reported as one of the other three.
enum class Police { Absent, Present, LetPass, Bust };

// What the police do on a trip with cargo from this seed, seen by staying.
Police policeOnTripWithCargo(std::uint64_t seed) {
    JumpShip ship(seed);
    ship.loadCargo();
    // The y engages the warp. The n means stay if there are police, and refuses the dock if there
    // are none, so the same keys serve both kinds of trip.
    ship.h.keys.type("yn");
    ship.jump();
    if (!ship.h.spokeSomethingContaining("Oh Fuck")) return Police::Absent;
    // When the police let the ship pass, the jump runs out of keys at the docking question. That
    // does no harm, since only the speech is looked at.
    return ship.h.spokeSomethingContaining("YOUR BUSTED ASSHOLE") ? Police::Bust : Police::LetPass;
}

// Gives back the first seed that fits. The answer holds for a new ship with the same seed and the
// same cargo loaded, whose dice fall the same way. When nothing fits, the test is marked as failed
// and 0 is returned.
std::uint64_t seedWhere(Police wanted) {
    for (std::uint64_t seed = 1; seed < 5000; ++seed) {
        const Police met = policeOnTripWithCargo(seed);
        if (met == wanted || (wanted == Police::Present && met != Police::Absent)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Whether the ship is out in space: a jump declined there cannot leave it
// docked, so the destination list comes back.
bool inFlight(JumpShip& ship) {
    // Finds out by trying another jump and declining it, so it uses up a key and changes the
    // screen. It belongs at the end of a test.
    ship.h.keys.type("n");
    return ship.jump() == ScreenId::ChooseDestination;
}

// Whether the arrival the jump handed back shows the trip costs: not after
// a jump declined while docked, nor at the arrival that starts a voyage.
bool arrivalShowsTripCosts(JumpShip& ship, ScreenId arrival) {
    // Runs the arrival screen for real, and settleArrival takes the costs from the cash. Any check
    // of the cash after the jump alone has to come first.
    const ScreenId next = arrival == ScreenId::SettleArrival ? settleArrival(ship.h.con, ship.h.g.voyage, ship.h.g.tables) : dockWithoutTrip(ship.h.con, ship.h.g.voyage, ship.h.g.tables);
    EXPECT_EQ(next, ScreenId::DockedLoop);
    return ship.h.text(3, 1, 11) == " Trip costs";
}

// The defaults describe a docked ship with 50 in cash, no cargo and nothing changed by the jump,
// so a case names just what differs.
struct Outcome {
    const char* name;
    // the ship before the jump, and the keys the captain presses
    Departure from = Departure::Docked;
    float cash = 50;
    bool cargo = false;
    Police police = Police::Absent;  // Absent: any seed will do
    const char* keys = "";
    // what the jump leaves
    std::optional<ScreenId> next;
    bool moved = false;  // to the destination, the costs accrued and the days gone by
    float jailDays = 0;
    bool inFlightAfter = false;
    bool cargoAboard = false;
    bool policeChecked = false;
    bool offersDrawn = false;
};

TEST(MakeJump, EveryWayAJumpCanEnd) {
    using enum ScreenId;
    // Debt means below zero: -0.1 brings the mutiny, exactly 0 does not. The mutiny still comes
    // after the trip, with days and costs counted, but before the police check and the new offers.
    const Outcome cases[] = {
        {.name = "declined while docked", .keys = "n", .next = DockWithoutTrip},
        {.name = "declined in flight", .from = Departure::InFlight, .keys = "e", .next = ChooseDestination,
         .inFlightAfter = true},
        {.name = "broke at departure", .cash = -0.1f, .cargo = true, .keys = "y", .next = MutinyEnding,
         .moved = true, .cargoAboard = true},
        {.name = "cash exactly 0", .cash = 0, .keys = "yy", .next = SettleArrival, .moved = true,
         .offersDrawn = true},
        {.name = "fled from police", .cargo = true, .police = Police::Present, .keys = "yy",
         .next = ChooseDestination, .moved = true, .inFlightAfter = true, .cargoAboard = true,
         .policeChecked = true},
        {.name = "let pass by police", .cargo = true, .police = Police::LetPass, .keys = "yny",
         .next = SettleArrival, .moved = true, .cargoAboard = true, .policeChecked = true, .offersDrawn = true},
        {.name = "bust", .cargo = true, .police = Police::Bust, .keys = "ynx", .next = ChooseDestination,
         .moved = true, .jailDays = 30, .inFlightAfter = true, .policeChecked = true},
        {.name = "refused to dock", .keys = "yn", .next = ChooseDestination, .moved = true, .inFlightAfter = true,
         .offersDrawn = true},
        {.name = "docked", .keys = "yy", .next = SettleArrival, .moved = true, .offersDrawn = true},
        {.name = "start-up arrival", .from = Departure::NewVoyage, .next = DockWithoutTrip, .offersDrawn = true},
        {.name = "start-up arrival of a loaded game", .from = Departure::LoadedGame, .cargo = true,
         .next = DockWithoutTrip, .cargoAboard = true, .offersDrawn = true},
    };
    for (const Outcome& c : cases) {
        // Seed 1 will do where no police are asked for, as those trips end the same way whatever
        // the dice say.
        JumpShip ship(c.police == Police::Absent ? 1 : seedWhere(c.police));
        GameState& g = ship.g;
        ship.from = c.from;
        g.voyage.cash = c.cash;
        const bool startUp = c.from == Departure::NewVoyage || c.from == Departure::LoadedGame;
        // Zeroed so that the distances checked below can only have been measured by the jump
        // itself.
        if (startUp) g.galaxy.travelDays = {};  // a fresh program has measured nothing yet
        if (c.cargo) ship.loadCargo();
        ship.h.keys.type(c.keys);

        EXPECT_EQ(ship.jump(), c.next) << c.name;
        EXPECT_EQ(g.voyage.currentPlanet, c.moved ? 3 : 1) << c.name;
        // A trip brings day 1 to 13.3, and the thirty days in jail bring it to 43.3.
        EXPECT_EQ(g.voyage.day, (c.moved ? 1 + tripDays : 1) + c.jailDays) << c.name;
        EXPECT_EQ(g.voyage.crewCost > 0, c.moved) << c.name;
        EXPECT_EQ(g.voyage.fuelCost > 0, c.moved) << c.name;
        EXPECT_EQ(g.hold.cargoCount, c.cargoAboard ? 1 : 0) << c.name;
        // The jump adds up costs but does not take them from the cash.
        EXPECT_EQ(g.voyage.cash, c.cash) << c.name;
        // The odds drop from 20 to 19.8 when the police check is reached with cargo aboard. Trips
        // without cargo, and the mutiny, leave them alone.
        EXPECT_EQ(g.voyage.pigOdds, c.policeChecked ? 19.8f : 20.0f) << c.name;
        // An offer with goods number 0 has not been drawn. The same sign is used for the price
        // offered on cargo aboard.
        EXPECT_EQ(g.hold.offers[1].goodsNumber != 0, c.offersDrawn) << c.name;
        if (c.cargoAboard) {
            EXPECT_EQ(g.hold.cargo[1].offeredIndex != 0, c.offersDrawn) << c.name << ": re-priced";
        }
        const int here = tableIndex(g.voyage.currentPlanet);
        EXPECT_EQ(g.galaxy.travelDays[here], 0.0f) << c.name << ": measured from where the ship is";
        // The ship is at planet 1 or 3, and the other of the two is the same 12.3 days away from
        // either end.
        EXPECT_EQ(g.galaxy.travelDays[here == 3 ? 1 : 3], tripDays) << c.name;
        EXPECT_TRUE(ship.h.speaker.sounds.empty()) << c.name << ": the sound is off";
        EXPECT_EQ(ship.h.spokeSomethingContaining("Engage the Warp Drives"), !startUp) << c.name;
        if (c.next == SettleArrival || c.next == DockWithoutTrip) {
            // Comes after the cash check because the arrival charges the costs, and before the
            // inFlight check because that makes another jump.
            EXPECT_EQ(arrivalShowsTripCosts(ship, *c.next), c.moved) << c.name;
        }
        EXPECT_EQ(inFlight(ship), c.inFlightAfter) << c.name;
    }
}

// The one key engages the warp. The docking question then finds no key, so the jump hands back
// nothing and the question is still on the screen.
TEST(MakeJump, TheDockingQuestionNamesThePlanetOnRow16) {
    JumpShip ship;
    ship.h.keys.type("y");
    EXPECT_EQ(ship.jump(), std::nullopt);
    EXPECT_EQ(ship.h.trimmedRow(16), " Captain can I pull the ship into the space dock here at Weibbotz");
    EXPECT_TRUE(ship.h.consoleCells(16, 1, 60));
}

std::vector<double> pitches(const Headless& h) {
    std::vector<double> heard;
    for (const auto& s : h.speaker.sounds) heard.push_back(s.hertz);
    return heard;
}

// The two tones heard while a question waits with the sound on.
std::vector<double> engineHum() { return {38, 58}; }
// An opening tone and then pairs 500 apart, from 38 up to 2238 in steps of 25. That is 89 pairs
// and 179 tones in all.
std::vector<double> warpIn() {
    std::vector<double> sweep{88};
    for (int f = 38; f <= 2238; f += 25) sweep.insert(sweep.end(), {double(f), double(f + 500)});
    return sweep;
}
// The way down takes steps of 50, so it has 45 pairs, 90 tones, and ends on 38 and 538.
std::vector<double> warpOut() {
    std::vector<double> sweep;
    for (int f = 2238; f >= 38; f -= 50) sweep.insert(sweep.end(), {double(f), double(f + 500)});
    return sweep;
}
// The one-second pause out of warp is silence after the warp sweep.
std::vector<double> pauseOutOfWarp() { return {0}; }
std::vector<double> joined(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Docking hums twice, once for the warp question and once for the docking question. A ship in debt
// hears the first hum and the warp sweep and then nothing, as the mutiny comes before the pause.
TEST(MakeJump, WithTheSoundOnTheQuestionsHumAndTheWarpSoundsPlay) {
    struct Case {
        const char* name;
        float cash;
        const char* keys;
        ScreenId next;
        std::vector<double> heard;
    };
    const Case cases[] = {
        {"docked", 50, "yy", ScreenId::SettleArrival,
         joined({engineHum(), warpIn(), pauseOutOfWarp(), warpOut(), engineHum()})},
        {"left in debt", -0.1f, "y", ScreenId::MutinyEnding, joined({engineHum(), warpIn()})},
    };
    for (const Case& c : cases) {
        JumpShip ship;
        ship.h.con.settings.soundMode = SoundMode::On;
        ship.g.voyage.cash = c.cash;
        ship.h.keys.type(c.keys);
        const double start = ship.h.clock.now();
        EXPECT_EQ(ship.jump(), c.next) << c.name;
        EXPECT_EQ(pitches(ship.h), c.heard) << c.name;
        EXPECT_EQ(ship.h.con.settings.soundMode, SoundMode::On) << c.name << ": the hum is off again";
        EXPECT_EQ(ship.g.voyage.day, 1 + tripDays) << c.name;
        if (c.next == ScreenId::SettleArrival) {
            // The pause follows the 2 tones of the hum and the 179 of the sweep, so it is at index
            // 181.
            const auto& pause = ship.h.speaker.sounds[engineHum().size() + warpIn().size()];
            EXPECT_EQ(pause.seconds, 1.0) << "the pause out of warp";
            // The pause has to be waited out and not merely queued as silence.
            EXPECT_GE(ship.h.clock.now() - start, 1.0) << "the pause out of warp";
        }
    }
}

// The debt is judged at the jump that is really made. A jump declined at the dock must leave
// nothing behind that would still bring the mutiny once the cash is 5.
TEST(MakeJump, ADebtPaidOffAfterAJumpDeclinedWhileDockedBringsNoMutiny) {
    JumpShip ship;
    GameState& g = ship.g;
    g.voyage.cash = -1;
    ship.h.keys.type("n");
    EXPECT_EQ(ship.jump(), ScreenId::DockWithoutTrip);
    EXPECT_FALSE(arrivalShowsTripCosts(ship, ScreenId::DockWithoutTrip));
    EXPECT_EQ(g.voyage.cash, -1) << "nothing charged";

    g.voyage.cash = 5;  // paid off meanwhile: no mutiny, and the next arrival is charged
    ship.h.keys.type("yy");
    EXPECT_EQ(ship.jump(), ScreenId::SettleArrival);
    EXPECT_TRUE(arrivalShowsTripCosts(ship, ScreenId::SettleArrival));
    EXPECT_LT(g.voyage.cash, 5);
}

// Both answers are queued at once: the first jump takes the n and leaves the y for the second.
// Declining in flight does not clear the debt the ship left with.
TEST(MakeJump, ADebtAtDepartureStillBringsTheMutinyAfterAJumpDeclinedInFlight) {
    JumpShip ship;
    ship.g.voyage.cash = -1;
    ship.from = Departure::InFlight;
    ship.h.keys.type("ny");
    EXPECT_EQ(ship.jump(), ScreenId::ChooseDestination);
    EXPECT_EQ(ship.jump(), ScreenId::MutinyEnding);
}

TEST(MakeJump, TheGeneratorIsSeededAfreshOnArrival) {
    const auto offersAfterJump = [](int drawsBefore) {
        JumpShip ship(7);
        // Moves the dice on by a few draws. Without fresh seeding on arrival, the offers after
        // three draws would differ from those after none.
        for (int i = 0; i < drawsBefore; ++i) ship.h.con.dice.rnd();
        ship.h.keys.type("yy");
        EXPECT_EQ(ship.jump(), ScreenId::SettleArrival);
        std::vector<float> drawn;
        for (int m = 1; m <= 5; ++m) drawn.insert(drawn.end(), {ship.g.hold.offers[m].goodsNumber, ship.g.hold.offers[m].priceIndex});
        return drawn;
    };
    EXPECT_EQ(offersAfterJump(0), offersAfterJump(3));
}

// The odds start at 20 and lose 0.2 a trip, so 75 trips take off 15. Rounding in single precision
// leaves 4.999996 instead of 5, and as that is not above 5, trip 76 changes nothing.
TEST(PoliceOdds, ShrinkWithEveryTripWithCargoAndSettleJustBelowFive) {
    JumpShip ship;
    ship.loadCargo();
    for (int trip = 1; trip <= 76; ++trip) {
        // Two keys are used up with or without police, so none are left over for the next trip.
        // The captain never stays, so the cargo is never lost and each trip counts.
        ship.h.keys.type("yy");  // engage, then flee the police or dock
        ASSERT_TRUE(ship.jump().has_value()) << trip;
        // Turns the ship round between planets 1 and 3, so that the next jump has a distance to
        // cover.
        ship.g.voyage.destination = ship.g.voyage.currentPlanet == 3 ? 1 : 3;
        if (trip == 74) {
            EXPECT_GT(ship.g.voyage.pigOdds, 5.0f);
        }
        if (trip == 75) {
            EXPECT_EQ(ship.g.voyage.pigOdds, 4.999996f);
        }
    }
    EXPECT_EQ(ship.g.voyage.pigOdds, 4.999996f);
}

// At odds of 5 about one trip in five meets a patrol, 200 in 1000. The margin of 40 is about three
// times the usual spread of such a count.
TEST(PoliceOdds, ThePolicePatrolOneTripWithCargoInPigOdds) {
    JumpShip ship;
    ship.loadCargo();
    ship.g.voyage.pigOdds = 5;  // not above 5: it shrinks no more
    const int trips = 1000;
    int patrols = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        ship.h.keys.type("yy");
        ASSERT_TRUE(ship.jump().has_value()) << trip;
        ship.g.voyage.destination = ship.g.voyage.currentPlanet == 3 ? 1 : 3;
        if (ship.h.spokeSomethingContaining("Oh Fuck")) ++patrols;
        // Empties the transcript after each trip. Otherwise one patrol would be counted again on
        // all the trips after it.
        ship.h.takeSpeech();
    }
    EXPECT_EQ(ship.g.voyage.pigOdds, 5.0f);
    EXPECT_NEAR(patrols, trips / 5, 40);
}

TEST(PoliceEncounter, WithTheSoundOnTheSirenSpeaksTheWarningOnceInItsFirstCycle) {
    const std::uint64_t seed = seedWhere(Police::Present);
    JumpShip ship(seed);
    Headless& h = ship.h;
    WitnessSpeaker witness(h.speaker, h.speech);
    Console con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, h.speech, witness, h.clock, h.files}, h.dice);
    // Starts the dice at the seed that was found, so that the jump on this console meets the
    // police as the search did.
    con.dice.fixSeed(seed);
    ship.loadCargo();
    con.settings.soundMode = SoundMode::On;
    h.keys.type("yy");
    // Called directly, because the jump has to run on the console with the witness speaker.
    EXPECT_EQ(makeJump(con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, Departure::Docked), ScreenId::ChooseDestination);

    const auto& u = h.speech.utterances;
    // Looks for an utterance equal to the warning, which passes over the longer one that ends in
    // the question.
    const auto alone = std::find(u.begin(), u.end(), warning);
    ASSERT_NE(alone, u.end());
    const auto warningIndex = static_cast<std::size_t>(alone - u.begin());
    const std::size_t sirenStart = 2 + warpIn().size();  // after the hum and the warp sweep
    // Hum and warp sweep make 181 tones and the siren 540, 721 in all. A hum at the police
    // question would add to that.
    ASSERT_EQ(witness.spokenBefore.size(), sirenStart + 5 * 4 * 27) << "no hum at the police question";
    std::size_t tonesBeforeWarning = 0;
    for (std::size_t i = sirenStart; i < witness.spokenBefore.size(); ++i) {
        // The number kept for a tone is how many utterances came before it. The warning at index n
        // has been said once that number is above n, so n or less means the tone came first.
        if (witness.spokenBefore[i] <= warningIndex) ++tonesBeforeWarning;
    }
    EXPECT_EQ(tonesBeforeWarning, 2 * 27u) << "one rise and one fall";
    EXPECT_EQ(occurrences(h.transcript(), warning), 2);
    EXPECT_EQ(occurrences(h.transcript(), " WARNING space PIGS on radar Do you wanna split"), 1);
    EXPECT_TRUE(h.spoke(" Oh Fuck"));
    EXPECT_EQ(h.trimmedRow(16), " WARNING space PIGS on radar Do you wanna split");
}

// With no siren to carry it, the warning is still said by itself, straight after the exclamation
// and before the question that repeats it.
TEST(PoliceEncounter, WithTheSoundOffTheWarningIsSpokenAloneAndThenWithTheQuestion) {
    JumpShip ship(seedWhere(Police::Present));
    ship.loadCargo();
    ship.h.keys.type("yy");
    EXPECT_EQ(ship.jump(), ScreenId::ChooseDestination);
    const std::string said = ship.h.transcript();
    EXPECT_NE(said.find(" Oh Fuck\n WARNING space PIGS on radar\n WARNING space PIGS on radar Do you wanna split"),
              std::string::npos)
        << said;
    EXPECT_EQ(occurrences(said, warning), 2);
    EXPECT_TRUE(ship.h.speaker.sounds.empty());
}

// At odds near 20 some 500 of the 10000 seeds meet police. The floor of 300 makes sure the share
// rests on enough encounters for a margin of 0.08.
TEST(PoliceEncounter, StayingIsAFiftyFiftyChanceOfABust) {
    int busts = 0;
    int passes = 0;
    for (std::uint64_t seed = 1; seed <= 10000; ++seed) {
        const Police met = policeOnTripWithCargo(seed);
        busts += met == Police::Bust;
        passes += met == Police::LetPass;
    }
    ASSERT_GT(busts + passes, 300);
    EXPECT_NEAR(static_cast<double>(busts) / (busts + passes), 0.5, 0.08) << busts << " busts, " << passes << " passes";
}

TEST(BustCaptain, TakesTheCargoAndThirtyDaysOnceHoweverOftenF2ShowsTheNotice) {
    JumpShip ship(seedWhere(Police::Bust));
    GameState& g = ship.g;
    ship.loadCargo();
    // A second lot, so that the checks below see more than the first slot emptied.
    addCargo(g, 5, 12);
    // Two F2 presses show the notice twice more, three times in all, and the x ends the wait.
    ship.h.keys.type("yn").press(key::f(2)).press(key::f(2)).type("x");
    EXPECT_EQ(ship.jump(), ScreenId::ChooseDestination);

    // Taken once: 1 + 12.3 + 30 is day 43.3, where a penalty repeated with each showing would make
    // it 103.3.
    EXPECT_EQ(g.voyage.day, 1 + tripDays + 30);
    EXPECT_EQ(g.voyage.cash, 50);
    EXPECT_EQ(g.hold.cargoCount, 0);
    // All 22 holds are free again, and the slots themselves are zeroed, not just the count.
    EXPECT_EQ(g.hold.emptyHolds, 22);
    EXPECT_EQ(g.hold.cargo[1].goodsNumber, 0);
    EXPECT_EQ(g.hold.cargo[2].boughtIndex, 0);

    struct Line {
        int row, column;
        std::string_view text;
    };
    const Line lines[] = {
        {8, 27, " YOUR BUSTED ASSHOLE"},
        {10, 24, " YOUR STUFF HAS BEEN CONFISCATED"},
        {12, 25, " After 30 days in the local jail"},
        {14, 25, " YOU HAVE BEEN ASKED TO LEAVE this planet"},
    };
    for (const Line& line : lines) {
        const int length = static_cast<int>(line.text.size());
        EXPECT_EQ(ship.h.text(line.row, line.column, length), line.text);
        EXPECT_TRUE(ship.h.consoleCells(line.row, line.column, length));
        EXPECT_EQ(ship.h.utterancesEqualTo(line.text), 3) << line.text;
    }
    EXPECT_EQ(occurrences(ship.h.transcript(), "press any key to continue"), 3);
    EXPECT_EQ(ship.h.trimmedRow(16), " press any key to continue");
    // Left to the end, because it makes one more jump and draws over the notice.
    EXPECT_TRUE(inFlight(ship)) << "thrown off the planet";
}

}  // namespace
}  // namespace quarnvol::testing
