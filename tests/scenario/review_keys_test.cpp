// What F2, F3, F4 and F5 show again at every kind of wait of the screen
// flow, reached the way a captain reaches it: each case plays the screens
// from where they start up to one wait, presses one review key there and
// records what the game says for it before it waits again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "voyage/voyage_fixture.h"

namespace quarnvol::testing {
namespace {

// The keys a case types: '\n' is Enter, '_' the down arrow, any other
// character itself.
std::vector<platform::KeyPress> keysOf(std::string_view typed) {
    std::vector<platform::KeyPress> keys;
    for (const char c : typed) keys.push_back(c == '\n' ? key::enter : c == '_' ? key::down : key::ch(c));
    return keys;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

// What the wait the keys lead to showed, and what function key `n` said there.
struct Heard {
    std::string screen;  // the rows when the review key was taken
    std::string said;    // every utterance from the review key to the next wait
};

using Start = std::function<void(Headless&)>;

// Plays `start` with `typed` and then function key n; when the screens end
// before the keys run out, the keys go on to a plain key wait, as the
// browser page's offer of a new voyage.
Heard press(std::uint64_t seed, const Start& setUp, const Start& run, std::string_view typed, int n) {
    Headless h(seed);
    setUp(h);
    for (const platform::KeyPress& k : keysOf(typed)) h.keys.press(k);
    h.keys.press(key::f(n));
    Heard heard;
    std::size_t said = 0;
    std::size_t taken = 0;
    const std::size_t all = typed.size() + 1;
    h.keys.beforeKey = [&](const platform::KeyPress&) {
        if (++taken < all) return;
        for (int r = 1; r <= 25; ++r) heard.screen += h.trimmedRow(r) + "\n";
        said = h.speech.utterances.size();
    };
    try {
        run(h);
        h.con.keys.setReview(h.review);  // the program's own went with it
        for (;;) h.con.keys.readKey();
    } catch (const platform::InputClosed&) {
    }
    EXPECT_EQ(taken, all) << "the keys ran out of waits";
    heard.said = joined(h.speech.utterances, said);
    return heard;
}

// A new voyage docked at Marf, every merchant offering a pound of Brown Pot
// at 25 percent.
void docked(Headless& h) {
    startVoyage(h);
    for (int m = 1; m <= merchantCount; ++m) h.g.hold.offers[m] = {1, 25, false};
}
// The ship has just docked on day 10: the arrival's bill comes first.
void arrived(Headless& h) {
    docked(h);
    h.g.voyage.day = 10;
}
void arrivedWithCargo(Headless& h) {
    arrived(h);
    addCargo(h.g, 1, 10);
}
void arrivedWithTwoLots(Headless& h) {
    arrivedWithCargo(h);
    addCargo(h.g, 2, 10);
}
void arrivedPenniless(Headless& h) {
    arrived(h);
    h.g.voyage.cash = 0;
}
void arrivedEveryMerchantServed(Headless& h) {
    arrived(h);
    for (int m = 1; m <= merchantCount; ++m) h.g.hold.offers[m].served = true;
}
// Docked on the day the first licence year is over.
void licenceDue(Headless& h) {
    arrived(h);
    h.g.voyage.day = 400;
}
// The tenth licence year is over.
void retiring(Headless& h) {
    licenceDue(h);
    h.g.voyage.years = 9;
    addCargo(h.g, 1, 10);
}
// One sale short of the trillion.
void nearlyATrillion(Headless& h) {
    arrivedWithCargo(h);
    h.g.voyage.cash = h.g.tables.trillionMark - 1;
}
void inDebt(Headless& h) {
    docked(h);
    h.g.voyage.cash = -1;
}
void withCargo(Headless& h) {
    docked(h);
    addCargo(h.g, 1, 10);
}
void nothing(Headless&) {}

void fromTheTitle(Headless& h) { runProgram(h.con, h.g); }
Start from(ScreenId first) {
    return [first](Headless& h) { runScreens(h.con, h.g, first); };
}

// What a review key does at a wait: a part of what it says, or "" where it
// says nothing at all.
constexpr std::string_view dockedHeader = " Captain We Be Docked orbetting planet Marf";
constexpr std::string_view statusLines = " Empty Cargo Holds";
constexpr std::string_view tripCosts = " Trip costs";
constexpr std::string_view licenceNotice = " Its Time To Renew Are License";
constexpr std::string_view offer = " merchant #";
constexpr std::string_view entry = " CARGO manifest #";
constexpr std::string_view hint = " To make the best profit with ";
constexpr std::string_view retirement = " It Is Time To Retire";
constexpr std::string_view list = " Captain We Be Docked Orbitin ";
constexpr std::string_view report = " O K Captain After Dealing For ";
constexpr std::string_view mutiny = " Your crew has mutinied.";
constexpr std::string_view bust = " YOUR BUSTED ASSHOLE";
constexpr std::string_view none = "";

struct Wait {
    std::string_view name;
    Start setUp;
    Start run;
    std::string_view typed;
    std::string_view shows;  // on the screen at the wait
    std::array<std::string_view, 4> says;  // F2, F3, F4, F5
    std::uint64_t seed = 1;
};

void expectHeard(const Wait& w) {
    for (int n = 2; n <= 5; ++n) {
        const Heard heard = press(w.seed, w.setUp, w.run, w.typed, n);
        EXPECT_NE(heard.screen.find(w.shows), std::string::npos) << w.name << ", F" << n << ":\n" << heard.screen;
        const std::string_view says = w.says[static_cast<std::size_t>(n - 2)];
        if (says.empty()) {
            EXPECT_EQ(heard.said, "") << w.name << ", F" << n;
        } else {
            EXPECT_NE(heard.said.find(says), std::string::npos) << w.name << ", F" << n << " said:\n" << heard.said;
        }
    }
}

TEST(ReviewKeys, FromTheTitleToTheFirstDocking) {
    const Wait waits[] = {
        {"the title's question", nothing, fromTheTitle, "", "Would you like to read the instructions",
         {none, none, none, none}},
        {"the instructions page", nothing, fromTheTitle, "y", "press any key to continue", {" So like you just got your star craft", none, none, none}},
        {"the new voyage question after the instructions", nothing, fromTheTitle, "yx",
         "Captain is this to be the start of a new voyage", {none, none, none, none}},
        {"the new voyage question without the instructions", nothing, fromTheTitle, "n",
         "Captain is this to be the start of a new voyage", {none, none, none, none}},
        {"the docked menu of a new voyage", nothing, fromTheTitle, "ny", " Cruise",
         {" Captain We Be Docked orbetting planet", statusLines, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

TEST(ReviewKeys, TheDockedMenuKeepsTheTripCostsUntilBuyOrSell) {
    const Start arrival = from(ScreenId::SettleArrival);
    const Wait waits[] = {
        {"the docked menu after an arrival", arrived, arrival, "", " Cruise", {dockedHeader, statusLines, tripCosts, none}},
        {"the go-straight question after an arrival", arrived, arrival, "q", "go straight",
         {dockedHeader, statusLines, tripCosts, none}},
        {"the docked menu after staying on", arrived, arrival, "qn", " Cruise", {dockedHeader, statusLines, tripCosts, none}},
        {"the docked menu after leaving Buy", arrived, arrival, "be", " Cruise", {dockedHeader, statusLines, none, none}},
        {"the docked menu after a Buy of served merchants only", arrivedEveryMerchantServed, arrival, "b", " Cruise",
         {dockedHeader, statusLines, none, none}},
        {"the docked menu after leaving Sell", arrivedWithCargo, arrival, "se", " Cruise",
         {dockedHeader, statusLines, none, none}},
        {"the docked menu after the sold-out notice", arrived, arrival, "sx", " Cruise",
         {dockedHeader, statusLines, none, none}},
        {"the docked menu after declining the warp", arrived, arrival, "c_\nn", " Cruise",
         {dockedHeader, statusLines, none, none}},
        {"the docked menu after the next arrival", arrived, arrival, "c_\nyy", " Cruise",
         {" Captain We Be Docked orbetting planet", statusLines, tripCosts, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

TEST(ReviewKeys, TheMarketRepeatsTheLotOnShowUntilTheDealIsDone) {
    const Start arrival = from(ScreenId::SettleArrival);
    const Wait waits[] = {
        {"an offer", arrived, arrival, "b", " merchant #", {dockedHeader, statusLines, offer, hint}},
        {"a refused purchase", arrivedPenniless, arrival, "by", "Cant Afford", {dockedHeader, statusLines, offer, hint}},
        {"a successful purchase", arrived, arrival, "by", "stashed", {dockedHeader, statusLines, none, none}},
        {"the next offer after a purchase", arrived, arrival, "byx", " merchant #", {dockedHeader, statusLines, offer, hint}},
        {"the sold-out notice of an empty hold", arrived, arrival, "s", "sold all", {dockedHeader, statusLines, none, none}},
        {"a manifest entry", arrivedWithCargo, arrival, "s", " CARGO manifest #", {dockedHeader, statusLines, entry, hint}},
        {"a sale", arrivedWithTwoLots, arrival, "sy", "done deal", {dockedHeader, statusLines, none, none}},
        {"the next entry after a sale", arrivedWithTwoLots, arrival, "syx", " CARGO manifest #",
         {dockedHeader, statusLines, entry, hint}},
        {"the sold-out notice after the last sale", arrivedWithCargo, arrival, "syx", "sold all",
         {dockedHeader, statusLines, none, none}},
        {"the trillion record", nearlyATrillion, arrival, "syab\n", "Trillion", {dockedHeader, statusLines, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

TEST(ReviewKeys, TheLicenceNoticeStaysWithItsQuestionUntilTheFeeIsPaid) {
    const Start arrival = from(ScreenId::SettleArrival);
    const Wait waits[] = {
        {"the licence question", licenceDue, arrival, "", "are we going to pay him",
         {dockedHeader, statusLines, licenceNotice, none}},
        {"the docked menu after paying", licenceDue, arrival, "y", " Cruise", {dockedHeader, statusLines, none, none}},
        {"the go-straight question after refusing", licenceDue, arrival, "n", "go straight",
         {dockedHeader, statusLines, licenceNotice, none}},
        {"the docked menu after refusing and staying on", licenceDue, arrival, "nn", " Cruise",
         {dockedHeader, statusLines, none, none}},
        {"the voyage report after refusing and going straight", licenceDue, arrival, "ny", "save this game",
         {report, none, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

TEST(ReviewKeys, TheJumpQuestionsHaveNothingToShowAgain) {
    const Start toList = from(ScreenId::ChooseDestination);
    const Wait waits[] = {
        {"the destination list", docked, toList, "", "Where We Cruisin", {list, none, none, none}},
        {"the destination list after an unknown key", docked, toList, "x", "Where We Cruisin", {list, none, none, none}},
        {"the warp question", docked, toList, "_\n", "Engage the Warp Drives", {none, none, none, none}},
        {"the docking question", docked, toList, "_\ny", "pull the ship into the space dock", {none, none, none, none}},
        {"the destination list in flight", docked, toList, "_\nyn", "Where We Cruisin", {list, none, none, none}},
        {"the warp question in flight", docked, toList, "_\nyn_\n", "Engage the Warp Drives", {none, none, none, none}},
        {"the mutiny", inDebt, toList, "_\ny", "mutinied", {mutiny, none, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

TEST(ReviewKeys, TheRetirementAndTheReportToTheSavingDialogue) {
    const Start arrival = from(ScreenId::SettleArrival);
    const Wait waits[] = {
        {"the retirement notice", retiring, arrival, "", "Time To Retire", {dockedHeader, statusLines, retirement, hint}},
        {"the voyage report", retiring, arrival, "x", "save this game", {report, none, none, none}},
        {"the voyage report after an unknown key", retiring, arrival, "xx", "save this game", {report, none, none, none}},
        {"the file name question", retiring, arrival, "xyab\n", "O K for the file name", {none, none, none, none}},
        {"the voyage report again after the file name question", retiring, arrival, "xyab\ne", "save this game",
         {report, none, none, none}},
        {"the voyage report after going straight", arrived, from(ScreenId::SettleArrival), "qy", "save this game",
         {report, none, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

// The browser page waits for a key between one voyage and the next: the
// screens of the voyage over leave the review keys nothing.
TEST(ReviewKeys, NothingIsLeftToShowAgainOnceTheScreensEnd) {
    const Wait waits[] = {
        {"after the title's Exit", nothing, fromTheTitle, "e", "", {none, none, none, none}},
        {"after the mutiny", inDebt, from(ScreenId::ChooseDestination), "_\nyx", "", {none, none, none, none}},
        {"after the voyage report", arrived, from(ScreenId::SettleArrival), "qyn", "", {none, none, none, none}},
        {"after a saved game", retiring, from(ScreenId::SettleArrival), "xyab\ny", "", {none, none, none, none}},
    };
    for (const Wait& w : waits) expectHeard(w);
}

// The first seed at which the police meet the ship on its trip, and the
// first at which they then bust a captain who does not split.
std::uint64_t seedWhere(std::string_view part, std::string_view typed) {
    for (std::uint64_t seed = 1; seed < 3000; ++seed) {
        Headless h(seed);
        withCargo(h);
        for (const platform::KeyPress& k : keysOf(typed)) h.keys.press(k);
        try {
            runScreens(h.con, h.g, ScreenId::ChooseDestination);
        } catch (const platform::InputClosed&) {
        }
        if (h.spokeSomethingContaining(part)) return seed;
    }
    ADD_FAILURE() << "no seed for " << part;
    return 1;
}

TEST(ReviewKeys, ThePoliceQuestionHasNothingAndTheBustItsNotice) {
    const Start toList = from(ScreenId::ChooseDestination);
    const std::uint64_t police = seedWhere("Do you wanna split", "_\ny");
    const std::uint64_t busted = seedWhere("YOUR BUSTED", "_\nyn");
    const Wait waits[] = {
        {"the police question", withCargo, toList, "_\ny", "Do you wanna split", {none, none, none, none}, police},
        {"the bust notice", withCargo, toList, "_\nyn", "YOUR BUSTED", {bust, none, none, none}, busted},
        {"the destination list after the bust", withCargo, toList, "_\nynx", "Where We Cruisin", {list, none, none, none},
         busted},
    };
    for (const Wait& w : waits) expectHeard(w);
}

}  // namespace
}  // namespace quarnvol::testing
