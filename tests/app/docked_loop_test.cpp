// The docked menu: its rows and channels, the keys that choose and walk it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/dispatcher.h"
#include "support/game_marks.h"
#include "support/headless.h"
#include "support/new_voyage.h"

namespace quarnvol::testing {
namespace {

using platform::InputClosed;

// Each test gets its own headless game with a new voyage. The scripted keys are pressed first,
// then run() enters the docked menu and returns the screen a command leads to. If the keys run out
// before a command is chosen, the wait throws InputClosed, so tests of rows and speech expect that
// throw and then read what the menu left behind.
class DockedLoop : public ::testing::Test {
protected:
    DockedLoop() { setNewVoyage(h, 3); }
    ScreenId run() { return enterScreen(h.con, h.g, ScreenId::DockedLoop); }
    Headless h;
};

TEST_F(DockedLoop, EnterAndFirstLettersCarryOutTheirCommands) {
    struct Case {
        std::vector<platform::KeyPress> keys;
        ScreenId next;
    };
    const Case cases[] = {
        {{key::enter}, ScreenId::Buying},
        {{key::ch('s')}, ScreenId::Selling},
        {{key::down, key::down, key::ch('Q')}, ScreenId::ConfirmGoStraight},
        {{key::ch('C')}, ScreenId::ChooseDestination},
        {{key::tab, key::enter}, ScreenId::Selling},
        {{key::up, key::enter}, ScreenId::ConfirmGoStraight},      // up from Buy is Quit
        {{key::up, key::down, key::enter}, ScreenId::Buying},      // down from Quit is Buy
        {{key::ch('`'), key::ch('H'), key::enter}, ScreenId::ChooseDestination},
        {{key::down, key::ch('5'), key::enter}, ScreenId::Selling},  // an unrelated key keeps the highlight
    };
    // All the cases share one game, so each must use up its own keys: one left over would be read
    // by the next case. The highlight has to start at Buy on every entry, or the cases that walk
    // with the arrows would end elsewhere.
    for (const Case& c : cases) {
        for (const auto& k : c.keys) h.keys.press(k);
        EXPECT_EQ(run(), c.next);
    }
}

TEST_F(DockedLoop, TheScreenRowsAndWhatIsSpoken) {
    EXPECT_THROW(run(), InputClosed);
    EXPECT_EQ(h.trimmedRow(12), " There Be 22 Empty Cargo Holds");
    EXPECT_EQ(h.trimmedRow(14), " We Got  50.0 Thousand Dollars");
    const std::string question = h.con.settings.message;
    EXPECT_EQ(h.trimmedRow(16), " " + question);
    EXPECT_EQ(h.trimmedRow(18), " Buy");
    EXPECT_EQ(h.trimmedRow(19), " Sell");
    EXPECT_EQ(h.trimmedRow(20), " Cruise");
    EXPECT_EQ(h.trimmedRow(21), " Quit");
    // The highlighted row is written through the console, the other rows directly to the screen;
    // the widths are those of " Buy" (4) and " Sell" (5).
    EXPECT_TRUE(h.consoleCells(18, 1, 4));
    EXPECT_TRUE(h.directCells(19, 1, 5));
    // Of the four commands only the highlighted one is spoken. Speech also closes up the two
    // blanks that the screen shows before 50.0.
    EXPECT_EQ(h.speech.utterances,
              (std::vector<std::string>{" There Be 22 Empty Cargo Holds ", " We Got 50.0 Thousand Dollars",
                                        " " + question, " Buy"}));
    EXPECT_EQ(h.functionKeySays(2).at(0), " Captain We Be Docked orbetting planet Weibbotz I Day 1");
}

TEST_F(DockedLoop, WithRepeatInformationQuietOnlyTheHighlightIsSpokenUntilAnUnrelatedKey) {
    keepRepeatInformationQuiet(h.con.settings);
    h.keys.type("7");
    EXPECT_THROW(run(), InputClosed);
    const std::string question = h.con.settings.message;
    // The first " Buy" comes with the menu; the 7 then brings the question and the highlighted row
    // again, but not the holds or the cash.
    EXPECT_EQ(h.speech.utterances,
              (std::vector<std::string>{" Buy", " " + question, " Buy"}));
}

TEST_F(DockedLoop, TheCrewQuestionIsPickedOncePerEntry) {
    h.keys.press(key::down).type("9").press(key::down);
    EXPECT_THROW(run(), InputClosed);
    const std::string question = h.con.settings.message;
    EXPECT_EQ(h.trimmedRow(16), " " + question);
    EXPECT_EQ(h.utterancesEqualTo(" " + question), 2);  // shown, then said again for the 9
    for (const std::string& said : h.speech.utterances) {
        // Spoken lines begin with a blank that the prompts in the table lack. substr(1) drops it,
        // and would throw on an empty utterance.
        const bool isAQuestion = std::find(h.g.tables.dockedPrompts.begin(), h.g.tables.dockedPrompts.end(),
                                           said.substr(1)) != h.g.tables.dockedPrompts.end();
        if (isAQuestion) {
            EXPECT_EQ(said, " " + question);
        }
    }
    // Down, 9, down goes from Buy to Sell, stays there for the 9, and ends on Cruise.
    EXPECT_TRUE(h.consoleCells(20, 1, 7));
}

}  // namespace
}  // namespace quarnvol::testing
