/*
 * Plays arrivals at a planet and checks the bill, the cash and the yearly licence. A jump adds up
 * fuel and crew costs and moves the day; the SettleArrival screen then adds the docking payoff,
 * takes the three from the cash and leads on to the docked screen, the licence question or the
 * retirement ending. Arrivals without a trip go through dockWithoutTrip and cost nothing. Keys are
 * typed ahead, before the screen that reads them runs, so their order must match the questions.
 * Money is counted in thousands, the licence total in millions.
 */
#include <string>

#include "app/dispatcher.h"
#include "voyage_fixture.h"
#include "support/game_marks.h"

namespace quarnvol::testing {
namespace {

TEST(TripCosts, AreAccruedBeforeTheDayMovesAndChargedWithTheDockingPayoff) {
    struct Case {
        const char* name;
        float years, day, units;
        float fuel, crew, dayAfter, docking, tolerance;
    };
    // Ten units make a day, so 123 units take 12.3 days from day 1 to 13.3. Fuel is 12.3 * (1 +
    // 1/92) = 12.4337 and crew 12.3 * (1 + 1/66) = 12.4864, both from the day of departure.
    // Docking is 13.3/75 + 2 = 2.1773, from the day of arrival. In the second case fuel and crew
    // are eleven times what the days alone give: 10 * (1 + 400/92) * 11 = 588.26.
    const Case cases[] = {
        {"first trip of a voyage", 0, 1, 123, 12.4337f, 12.4864f, 13.3f, 2.1773f, 0.00005f},
        {"second year", 1, 400, 100, 588.26f, 776.67f, 410, 12.93f, 0.005f},
    };
    for (const Case& c : cases) {
        JumpShip ship(1, c.units);
        GameState& g = ship.g;
        g.voyage.years = c.years;
        g.voyage.day = c.day;
        // Later than both arrivals, so that no licence question gets in the way of the bill.
        g.voyage.licenceDueDay = 730;
        ship.h.keys.type("yy");
        ASSERT_EQ(ship.jump(), ScreenId::SettleArrival) << c.name;
        EXPECT_EQ(enterScreen(ship.h.con, ship.h.g, ScreenId::SettleArrival), ScreenId::DockedLoop) << c.name;

        EXPECT_NEAR(g.voyage.fuelCost, c.fuel, c.tolerance) << c.name;
        EXPECT_NEAR(g.voyage.crewCost, c.crew, c.tolerance) << c.name;
        EXPECT_NEAR(g.voyage.day, c.dayAfter, 0.0001f) << c.name;
        EXPECT_NEAR(g.voyage.dockingCost, c.docking, c.tolerance) << c.name;
        // Starts from a cash of 50. The tolerance is threefold because three rounded amounts go
        // into the sum; in the second case the cash falls below zero.
        EXPECT_NEAR(g.voyage.cash, 50 - c.fuel - c.crew - c.docking, 3 * c.tolerance) << c.name;
        // On the first trip the totals hold this trip alone, so they must equal its costs exactly.
        EXPECT_EQ(g.voyage.fuelTotal, g.voyage.fuelCost) << c.name;
        EXPECT_EQ(g.voyage.crewTotal, g.voyage.crewCost) << c.name;
        EXPECT_EQ(g.voyage.dockingTotal, g.voyage.dockingCost) << c.name;
        EXPECT_EQ(g.voyage.years, c.years) << c.name << ": no licence due";
    }
}

TEST(TripCosts, TheBillIsSpokenOnRows3To7WhateverTheSpeechToggleSays) {
    JumpShip ship;
    Headless& h = ship.h;
    keepRepeatInformationQuiet(ship.h.con.settings);
    h.keys.type("yy");
    ASSERT_EQ(ship.jump(), ScreenId::SettleArrival);
    h.takeSpeech();
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::SettleArrival), ScreenId::DockedLoop);
    h.con.out.present();

    EXPECT_EQ(h.text(1, 1, 50), " Captain We Be Docked orbetting planet Weibbotz  I");
    EXPECT_EQ(h.text(1, 68, 10), " Day    13");
    EXPECT_EQ(h.text(3, 1, 12), " Trip costs ");
    EXPECT_EQ(h.text(4, 1, 2), "  ");
    // The amounts are those of the 123-unit trip rounded to one place: 12.4864, 2.1773 and
    // 12.4337. The screen pads them into columns, while the spoken lines further down have single
    // blanks.
    EXPECT_EQ(h.text(5, 1, 40), " Crew Dibbs      12.5 Thousand Dollars  ");
    EXPECT_EQ(h.text(6, 1, 40), " Docking Payoffs  2.2 Thousand Dollars  ");
    EXPECT_EQ(h.trimmedRow(7), " Fuel Costes     12.4 Thousand Dollars");
    for (int row = 5; row <= 7; ++row) EXPECT_TRUE(h.consoleCells(row, 1, 38)) << row;
    EXPECT_TRUE(h.spoke(" Crew Dibbs 12.5 Thousand Dollars "));
    EXPECT_TRUE(h.spoke(" Docking Payoffs 2.2 Thousand Dollars "));
    EXPECT_TRUE(h.spoke(" Fuel Costes 12.4 Thousand Dollars"));
    EXPECT_TRUE(h.spoke(" Captain We Be Docked orbetting planet Weibbotz I Day 13"));
    const auto again = h.functionKeySays(4);
    EXPECT_NE(std::find(again.begin(), again.end(), " Crew Dibbs 12.5 Thousand Dollars "), again.end())
        << "F4 says the bill again";
}

TEST(TripCosts, TwoFlightsWithoutDockingArePaidAtTheNextDocking) {
    Headless h;
    GameState& g = h.g;
    startVoyage(h);
    g.galaxy.planetX[2] = g.galaxy.planetX[1] + 80;  // 8 days
    g.galaxy.planetX[3] = g.galaxy.planetX[2];
    g.galaxy.planetY[3] = g.galaxy.planetY[2] + 110;  // 11 days on from planet 2
    // The travel days come from the planets' places, so they must be worked out again once the
    // planets have moved.
    computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
    g.voyage.crewCost = 99;  // left from an earlier visit: a docked list clears it
    // planet 2, warp, stay in orbit; then planet 3, warp, dock
    h.keys.press(key::down).press(key::enter).type("yn").press(key::down).press(key::enter).type("yy");
    // Both flights happen inside this one call. Staying in orbit leads back to the list, and
    // docking ends it.
    ASSERT_EQ(chooseDestination(h.con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, h.g.listCursor), ScreenId::SettleArrival);
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::SettleArrival), ScreenId::DockedLoop);

    EXPECT_EQ(g.voyage.currentPlanet, 3);
    EXPECT_EQ(g.voyage.day, 20);
    // The first flight leaves on day 1 and the second on day 9, and each is reckoned from its own
    // day of departure. The costs add up because the list shown in orbit does not clear them.
    EXPECT_NEAR(g.voyage.fuelCost, 8 * (1 + 1 / 92.0) + 11 * (1 + 9 / 92.0), 0.0001);
    EXPECT_NEAR(g.voyage.crewCost, 8 * (1 + 1 / 66.0) + 11 * (1 + 9 / 66.0), 0.0001);
    EXPECT_NEAR(g.voyage.dockingCost, 20 / 75.0 + 2, 0.0001) << "one payoff, from the day of docking";
    EXPECT_NEAR(g.voyage.cash, 50 - 20.16304 - 20.62121 - 2.26667, 0.001);
}

TEST(Arrival, ChargesNothingAfterACancelledJumpOrAtTheStartUpArrival) {
    struct Case {
        const char* name;
        Departure from;
        const char* keys;
        SoundMode soundMode;
    };
    const Case cases[] = {
        {"cancelled jump", Departure::Docked, "n", SoundMode::On},
        {"start-up arrival", Departure::NewVoyage, "", SoundMode::Off},
        {"start-up arrival of a game loaded past its licence day", Departure::LoadedGame, "", SoundMode::On},
    };
    for (const Case& c : cases) {
        Headless h;
        GameState& g = h.g;
        startVoyage(h);
        g.voyage.day = 400;
        // Costs left standing on purpose: the cash must stay at 50 although 11 could be charged.
        g.voyage.crewCost = 5;
        g.voyage.fuelCost = 6;
        g.voyage.destination = 2;
        // Silent during the jump, so that the tones counted below come from the arrival.
        h.con.settings.soundMode = SoundMode::Off;
        h.keys.type(c.keys);
        ASSERT_EQ(makeJump(h.con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, c.from), ScreenId::DockWithoutTrip) << c.name;
        h.con.settings.soundMode = c.soundMode;

        EXPECT_EQ(dockWithoutTrip(h.con, h.g.voyage, h.g.tables), ScreenId::DockedLoop) << c.name;
        h.con.out.present();
        EXPECT_EQ(g.voyage.cash, 50) << c.name;
        EXPECT_EQ(g.voyage.day, 400) << c.name;
        EXPECT_EQ(g.voyage.years, 0) << c.name;
        EXPECT_EQ(g.voyage.crewTotal + g.voyage.fuelTotal + g.voyage.dockingTotal, 0) << c.name;
        EXPECT_EQ(h.trimmedRow(3), "") << c.name << ": no bill";
        EXPECT_TRUE(h.spokeSomethingContaining(" Captain We Be Docked orbetting planet Marf A Day")) << c.name;
        EXPECT_EQ(h.toneCount() > 0, c.soundMode == SoundMode::On) << c.name << ": the arrival music";

        // once only: the next trip, with cargo, meets the police watch, leaves
        // in debt or not as the cash says, and its arrival is charged
        h.con.settings.soundMode = SoundMode::Off;
        // Moved far ahead, since day 400 would otherwise bring up the licence on the next arrival.
        g.voyage.licenceDueDay = 1000;
        g.voyage.destination = 2;
        addCargo(g, 1, 10);
        computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
        h.keys.type("yy");
        EXPECT_EQ(makeJump(h.con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, Departure::Docked), ScreenId::SettleArrival) << c.name;
        EXPECT_EQ(g.voyage.pigOdds, 19.8f) << c.name;
        EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::SettleArrival), ScreenId::DockedLoop) << c.name;
        EXPECT_EQ(h.trimmedRow(3), " Trip costs") << c.name;
    }
}

TEST(Arrival, TheArrivalMusicIsAJingleAndOneMorePhrase) {
    Headless h;
    startVoyage(h);
    h.con.settings.soundMode = SoundMode::On;
    dockWithoutTrip(h.con, h.g.voyage, h.g.tables);
    const int first = h.con.settings.musicIndex;  // the third phrase played

    Headless again;
    startVoyage(again);
    again.con.settings.soundMode = SoundMode::On;
    again.con.sound.playJingle();
    again.con.sound.playNextPhrase();
    // The place reached in the music and the number of tones are both compared, as either could
    // agree by chance.
    EXPECT_EQ(again.con.settings.musicIndex, first);
    EXPECT_EQ(again.toneCount(), h.toneCount());
}

// Docked on the given day with nothing accrued; the licence falls due on day 365.
struct Renewal {
    // The values are set after startVoyage, which prepares the voyage and could overwrite them.
    explicit Renewal(float years, float day = 365) {
        startVoyage(h);
        g.voyage.years = years;
        g.voyage.day = day;
        g.voyage.licenceDueDay = 365;
    }
    // Must stay above g, which refers into it: members are set up in the order they are declared.
    Headless h;
    GameState& g = h.g;
};

TEST(Licence, FallsDueOnTheDueDayItself) {
    // One day just short of the due day and the due day itself. The y is left in the queue when no
    // question comes, which the pending count shows.
    for (const float day : {364.9f, 365.0f}) {
        Renewal r(0, day);
        r.h.keys.type("y");
        const ScreenId next = enterScreen(r.h.con, r.h.g, ScreenId::SettleArrival);
        if (day < 365) {
            EXPECT_EQ(next, ScreenId::DockedLoop);
            EXPECT_EQ(r.g.voyage.years, 0);
            EXPECT_EQ(r.g.voyage.licenceDueDay, 365);
            EXPECT_EQ(r.h.keys.pending(), 1u) << "nothing asked";
        } else {
            EXPECT_EQ(next, ScreenId::PayLicence);
            EXPECT_EQ(r.g.voyage.years, 1);
            EXPECT_EQ(r.g.voyage.licenceDueDay, 730);
        }
    }
}

TEST(Licence, TheRenewalScreenShowsBillCashNoticeAndQuestion) {
    Renewal r(0);
    Headless& h = r.h;
    h.keys.type("y");
    ASSERT_EQ(enterScreen(h.con, h.g, ScreenId::SettleArrival), ScreenId::PayLicence);
    // cash after the payoff of day 365 (6.87), before the fee
    EXPECT_EQ(h.trimmedRow(7), " Fuel Costes      0.0 Thousand Dollars We Got  43.1 Thousand Dollars");
    // Read at a fixed width to catch the blank after "Year", which trimmedRow drops. It stands
    // where the s of "Years" would be.
    EXPECT_EQ(h.text(9, 1, 41), " Well Captain We Been Cruisin For 1 Year ");
    EXPECT_EQ(h.trimmedRow(9), " Well Captain We Been Cruisin For 1 Year");
    EXPECT_EQ(h.trimmedRow(10), " Its Time To Renew Are License");
    EXPECT_EQ(h.trimmedRow(11), " The S O B At The License Burow Says It Will Cost 1 Million Dollars");
    for (int row = 9; row <= 11; ++row) EXPECT_TRUE(h.consoleCells(row, 1, 25)) << row;
    EXPECT_EQ(h.trimmedRow(16), " Captain are we going to pay him");
    EXPECT_EQ(h.trimmedRow(18), " Yes");
    EXPECT_EQ(h.trimmedRow(20), " Exit");
    const auto notice = h.functionKeySays(4);
    EXPECT_NE(std::find(notice.begin(), notice.end(), " Its Time To Renew Are License"), notice.end());
    const auto header = h.functionKeySays(2);
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header[0], " Captain We Be Docked orbetting planet Marf A Day 365");

    // The answer was taken on the screen before; the fee itself is charged here. Paying also
    // removes the notice that F4 repeats.
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::PayLicence), ScreenId::DockedLoop);
    EXPECT_NEAR(r.g.voyage.cash, 50 - (365 / 75.0 + 2) - 1000, 0.001);
    EXPECT_EQ(r.g.voyage.licenceTotal, 1);
    EXPECT_TRUE(h.functionKeySays(4).empty()) << "paid, the notice is gone";
}

TEST(Licence, TheFeeIsTheCubeOfTheYearsInMillions) {
    struct Case {
        float yearsBefore;
        const char* yearsLine;
        const char* costLine;
        float fee;  // thousands
    };
    // The year is counted up before the fee is reckoned: 8 years before make 9, and 9 * 9 * 9 =
    // 729 million. Going from 10 to 11 asks for a fee again, so retirement belongs to reaching
    // year ten, not to later ones.
    const Case cases[] = {
        {0, " Well Captain We Been Cruisin For 1 Year ", " The S O B At The License Burow Says It Will Cost 1 Million Dollars",
         1000},
        {1, " Well Captain We Been Cruisin For 2 Years", " The S O B At The License Burow Says It Will Cost 8 Million Dollars",
         8000},
        {8, " Well Captain We Been Cruisin For 9 Years",
         " The S O B At The License Burow Says It Will Cost 729 Million Dollars", 729000},
        // a game saved from the report after retiring goes on
        {10, " Well Captain We Been Cruisin For 11 Years",
         " The S O B At The License Burow Says It Will Cost 1331 Million Dollars", 1331000},
    };
    for (const Case& c : cases) {
        Renewal r(c.yearsBefore);
        r.h.keys.type("y");
        ASSERT_EQ(enterScreen(r.h.con, r.h.g, ScreenId::SettleArrival), ScreenId::PayLicence) << c.yearsLine;
        EXPECT_EQ(r.h.text(9, 1, static_cast<int>(std::string_view(c.yearsLine).size())), c.yearsLine);
        EXPECT_EQ(r.h.trimmedRow(11), c.costLine);
        // Taken between the two screens, because the first has already charged the docking payoff.
        const float before = r.g.voyage.cash;
        enterScreen(r.h.con, r.h.g, ScreenId::PayLicence);
        EXPECT_EQ(r.g.voyage.cash, before - c.fee) << c.yearsLine;
        // The total counts millions while the cash counts thousands, hence the division.
        EXPECT_EQ(r.g.voyage.licenceTotal, c.fee / 1000) << c.yearsLine;
    }
}

TEST(Licence, F4ShowsTheNoticeAgainWhileTheQuestionWaits) {
    Renewal r(1);
    // F4 comes before the answer, so the question is still open when it is handled. The notice is
    // then spoken twice, once when shown and once for the key.
    r.h.keys.press(key::f(4)).type("y");
    ASSERT_EQ(enterScreen(r.h.con, r.h.g, ScreenId::SettleArrival), ScreenId::PayLicence);
    EXPECT_EQ(r.h.utterancesEqualTo(" Its Time To Renew Are License"), 2);
}

TEST(Licence, RefusingTheFeeLeadsToTheGoStraightQuestionUnpaid) {
    // No and Exit count alike as a refusal. The year has gone up by then, though nothing was paid,
    // and F4 still gives the notice.
    for (const char* answer : {"n", "e"}) {
        Renewal r(0);
        r.h.keys.type(answer);
        EXPECT_EQ(enterScreen(r.h.con, r.h.g, ScreenId::SettleArrival), ScreenId::RefuseLicence) << answer;
        const auto notice = r.h.functionKeySays(4);
        EXPECT_NE(std::find(notice.begin(), notice.end(), " Its Time To Renew Are License"), notice.end()) << answer;
        EXPECT_EQ(r.g.voyage.licenceTotal, 0) << answer;
        EXPECT_GT(r.g.voyage.cash, 0) << answer;
        EXPECT_EQ(r.g.voyage.years, 1) << answer;
    }
}

TEST(Licence, TheTenthYearShowsTheBillAndRetiresWithoutAFee) {
    // No key is typed, since retiring asks nothing. The due day is set again below because Renewal
    // puts it at 365.
    Renewal r(9, 3650);
    GameState& g = r.g;
    g.voyage.licenceDueDay = 3650;
    g.voyage.crewCost = 100;
    g.voyage.fuelCost = 50;
    EXPECT_EQ(enterScreen(r.h.con, r.h.g, ScreenId::SettleArrival), ScreenId::RetirementEnding);
    EXPECT_EQ(g.voyage.years, 10);
    EXPECT_EQ(g.voyage.licenceDueDay, 3650);
    EXPECT_EQ(g.voyage.licenceTotal, 0);
    // The payoff is reckoned before the year goes up: 9 cubed plus 1 is 730, times 3650/75, plus
    // 2, makes 35528.67. With year 10 the factor would be 1001.
    EXPECT_NEAR(g.voyage.cash, 50 - 100 - 50 - ((729 + 1) * 3650 / 75.0 + 2), 0.01) << "the payoff of year 9";
    EXPECT_EQ(r.h.trimmedRow(3), " Trip costs");
    EXPECT_EQ(r.h.trimmedRow(7), " Fuel Costes     50.0 Thousand Dollars");
    // Row 9 would hold the renewal notice, so an empty row shows that it was left out.
    EXPECT_EQ(r.h.trimmedRow(9), "");
    const auto again = r.h.functionKeySays(4);
    EXPECT_NE(std::find(again.begin(), again.end(), " Fuel Costes 50.0 Thousand Dollars"), again.end())
        << "F4 says the bill again";
}

}  // namespace
}  // namespace quarnvol::testing
