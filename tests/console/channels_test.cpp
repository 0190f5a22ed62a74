// The two output channels on one screen, the colour sequences, the
// utterances the speech receives and the message line.
#include <gtest/gtest.h>

#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

using platform::Rendition;

// Each test writes through h.con.out and reads the result back from two sides: the cells of the
// screen, which can be told apart by the channel that wrote them, and h.speech.utterances. Console
// words are held back until something ends the utterance, so a test calls present() before it
// looks at the last one. gtest builds a new fixture for each test, and the tests that run a table
// of cases build a Headless per case, so no cursor, colour or pending words carry over.
class Channels : public ::testing::Test {
protected:
    Headless h;
};

TEST_F(Channels, DirectTextIsSeenButNeverSpoken) {
    h.con.out.moveCursor(5, 3);
    h.con.out.writeDirect(" Buy", true);
    // Without this flush an empty utterance list would prove little, as console words could still
    // be pending.
    h.con.out.present();
    EXPECT_EQ(h.text(5, 3, 4), " Buy");
    EXPECT_TRUE(h.directCells(5, 3, 4));
    EXPECT_TRUE(h.speech.utterances.empty());
    // The line end asked for with `true` took the cursor from row 5 to the start of row 6.
    EXPECT_EQ(h.screen.cursorRow(), 6);
    EXPECT_EQ(h.screen.cursorColumn(), 1);
}

TEST_F(Channels, AnUtteranceEndsWhereTheNextRowIsWrittenOrAtTheWait) {
    h.con.out.moveCursor(12, 1);
    h.con.out.writeConsole(" There Be");
    h.con.out.writeConsole(" 22 ");
    h.con.out.writeConsole("Empty Cargo Holds ", true);
    // The line end above put the cursor on row 13, so this write closes the utterance of row 12.
    // Its own words stay pending, which is why the next check finds one utterance only.
    h.con.out.writeConsole(" next");
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" There Be 22 Empty Cargo Holds "}));
    h.con.out.present();  // a key wait, sound or pause ends the utterance too
    EXPECT_EQ(h.speech.utterances.back(), " next");
    // The three pieces fill 9 + 4 + 18 = 31 columns of row 12.
    EXPECT_TRUE(h.consoleCells(12, 1, 31));
}

TEST_F(Channels, WhatIsWrittenOnOneRowBeforeTheWaitIsOneUtterance) {
    struct Piece {
        int row, column;  // 0 0: where the cursor stands
        std::string_view text;
        bool lineEnd;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<std::string> heard;
    };
    // A line end does not close an utterance by itself; going to another row or back to the left
    // does. A gap between two pieces is heard as one blank, and a run of blanks shrinks to one. "
    // M-I" ends at column 32 and "12.2" starts at 50, so a blank is put between them, while "
    // Cruisin For 2 Year" ends at column 19 and the "s" at 20 joins it.
    const Case cases[] = {
        {"the docked header, each piece ending its line",
         {{1, 1, " Captain We Be Docked orbetting planet ", false}, {0, 0, "Orchem", false}, {0, 0, "  ", false},
          {0, 0, "M-I", true}, {1, 68, " Day", true}, {1, 73, "    1", true}},
         {" Captain We Be Docked orbetting planet Orchem M-I Day 1"}},
        {"a highlighted destination in its three columns",
         {{9, 1, " Orchem", false}, {9, 29, " M-I", false}, {9, 50, "12.2", false}},
         {" Orchem M-I 12.2"}},
        {"a word in two pieces stays one word",
         {{9, 1, " Cruisin For 2 Year", false}, {9, 20, "s", false}},
         {" Cruisin For 2 Years"}},
        {"another row is another utterance",
         {{3, 1, " Trip costs", true}, {4, 1, " ", true}, {5, 1, " Crew Dibbs     ", false}, {5, 17, " 12.4", false}},
         {" Trip costs", " Crew Dibbs 12.4"}},
        {"writing back over the row starts anew",
         {{7, 10, " later", false}, {7, 1, " earlier", false}},
         {" later", " earlier"}},
        {"blanks alone are never sent", {{4, 1, " ", true}, {6, 1, "    ", false}}, {}},
    };
    for (const Case& c : cases) {
        Headless fresh;
        for (const Piece& piece : c.pieces) {
            if (piece.row != 0) fresh.con.out.moveCursor(piece.row, piece.column);
            fresh.con.out.writeConsole(piece.text, piece.lineEnd);
        }
        fresh.con.out.present();
        EXPECT_EQ(fresh.speech.utterances, c.heard) << c.name;
    }
}

TEST_F(Channels, EveryMessageIsAnUtteranceOfItsOwn) {
    // No present() runs between the two messages, and both go to the same row, yet they must not
    // melt into one utterance.
    for (const char* message : {"Oh Fuck", "WARNING space PIGS on radar"}) {
        h.con.out.speakMessage(message);
    }
    h.con.out.present();
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" Oh Fuck", " WARNING space PIGS on radar"}));
}

TEST_F(Channels, AWriteWithoutLineEndLeavesTheCursorForTheOtherChannel) {
    h.con.out.moveCursor(3, 1);
    h.con.out.writeConsole("abc");
    // Both channels share one cursor: "abc" leaves it at column 4, and the direct text starts
    // there.
    h.con.out.writeDirect("def");
    EXPECT_EQ(h.text(3, 1, 6), "abcdef");
    EXPECT_TRUE(h.consoleCells(3, 1, 3));
    EXPECT_TRUE(h.directCells(3, 4, 3));
}

TEST_F(Channels, ColourSequencesColourWhatFollowsAndAreNeitherDrawnNorSpoken) {
    struct Case {
        std::string_view sequence;
        Rendition rendition;
    };
    const Case cases[] = {{colour::brightGreen, Rendition::BrightGreen},
                          {colour::normalWhite, Rendition::White},
                          {colour::brightBlue, Rendition::BrightBlue},
                          {colour::blinkingWhite, Rendition::BlinkWhite}};
    for (const Case& c : cases) {
        Headless fresh;
        fresh.con.out.moveCursor(2, 1);
        fresh.con.out.setConsoleColour(c.sequence);
        // the sequence is a line of its own: its line end moves the cursor down
        EXPECT_EQ(fresh.screen.cursorRow(), 3);
        // A row still made of 80 blanks shows that the sequence took up no cells.
        EXPECT_EQ(fresh.row(2), std::string(80, ' '));
        fresh.con.out.writeConsole("x", true);
        fresh.con.out.present();
        EXPECT_EQ(fresh.screen.at(3, 1).rendition, c.rendition) << c.sequence;
        EXPECT_EQ(fresh.speech.utterances, (std::vector<std::string>{"x"}));
    }
}

TEST_F(Channels, WhatWasSaidBeforeAColourChangeReachesTheSpeechBeforeIt) {
    // a sink that keeps the order of words and colours, as the stream mode shows them
    struct OrderedSink final : platform::SpeechSink {
        // The prefix ends in a blank and the utterance may start with one, hence the two blanks
        // after "say" in the expected events.
        void speak(std::string_view utterance) override { events.push_back("say " + std::string(utterance)); }
        void colour(std::string_view sequence) override { events.push_back("colour " + std::string(sequence)); }
        std::vector<std::string> events;
    } sink;
    // A second console over the same game, screen and devices; only the speech sink differs, so
    // the screen can still be read through `h`.
    Console con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, sink, h.speaker, h.clock, h.files}, h.dice);
    con.out.writeConsole(" Captain are you sure");
    // The question is still pending here. It has to be sent before the colour, or the listener's
    // stream would show the old words in the new colour.
    con.out.setConsoleColour(colour::normalWhite);
    con.out.writeConsole(" Yes", true);
    con.out.present();
    EXPECT_EQ(sink.events, (std::vector<std::string>{"say  Captain are you sure", "colour [0;37;40m", "say  Yes"}));
}

// Text is only text, whatever it holds: an escape in a name from a file
// neither changes the colour nor reaches the speech as a sequence.
TEST_F(Channels, OnlyTheGamesOwnColourSequencesActAsColours) {
    struct ColourSink final : platform::SpeechSink {
        void speak(std::string_view utterance) override { said.emplace_back(utterance); }
        void colour(std::string_view sequence) override { colours.emplace_back(sequence); }
        std::vector<std::string> said, colours;
    } sink;
    Console con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, sink, h.speaker, h.clock, h.files}, h.dice);
    con.out.setConsoleColour(colour::brightBlue);
    con.out.moveCursor(14, 1);
    // Each control character takes one cell like any other, so the text fills 26 columns. A hex
    // escape in C++ swallows every hex digit after it, so keep a character other than 0-9 or a-f
    // right behind \x1b and \x07.
    const std::string hostile = " a\x1b]2;PWNED\x07m \x1b[5;37;40m x";
    con.out.writeConsole(hostile, true);
    con.out.present();
    EXPECT_EQ(sink.colours, std::vector<std::string>{std::string(colour::brightBlue)});
    EXPECT_EQ(sink.said, std::vector<std::string>{hostile});
    EXPECT_EQ(h.text(14, 1, static_cast<int>(hostile.size())), hostile);
    // The last cell, the "x" in column 26, comes after the embedded blinking white sequence and
    // still has the blue set through setConsoleColour.
    EXPECT_EQ(h.screen.at(14, static_cast<int>(hostile.size())).rendition, Rendition::BrightBlue);
}

TEST_F(Channels, RepeatInformationFollowsTheSpeechToggleUnlessSpokenAllTheSame) {
    struct Case {
        int quiet;
        Channel channel;
        bool spoken;
    };
    // Only Status depends on the setting: it is spoken at quiet 0 and silent at quiet 1. Spoken is
    // heard even when quiet, and Direct is silent even when not.
    for (const Case c : {Case{0, Channel::Status, true}, Case{1, Channel::Status, false},
                         Case{1, Channel::Spoken, true}, Case{0, Channel::Spoken, true},
                         Case{0, Channel::Direct, false}}) {
        Headless fresh;
        keepRepeatInformationQuiet(fresh.con.settings, c.quiet == 1);
        fresh.con.out.moveCursor(14, 1);
        fresh.con.out.write(" We Got ", c.channel, true);
        fresh.con.out.present();
        EXPECT_EQ(fresh.text(14, 1, 8), " We Got ");
        // Silence comes from the choice of channel: a quiet Status text is drawn as direct cells,
        // so the cells and the speech must agree.
        EXPECT_EQ(fresh.consoleCells(14, 1, 8), c.spoken);
        EXPECT_EQ(fresh.spoke(" We Got "), c.spoken);
    }
}

TEST_F(Channels, TextWrapsAtColumn80AndScrollsOnALineEndAtRow25) {
    h.con.out.moveCursor(24, 78);
    // Columns 78 to 80 take "abc", and "d" wraps to column 1 of row 25.
    h.con.out.writeDirect("abcd");
    EXPECT_EQ(h.text(24, 78, 3), "abc");
    EXPECT_EQ(h.text(25, 1, 1), "d");
    // "e" lands beside "d" in the bottom row; the line end then has no row to go to, so everything
    // moves up one row and the cursor stays on 25.
    h.con.out.writeDirect("e", true);
    EXPECT_EQ(h.text(24, 1, 2), "de");  // row 25 moved up
    EXPECT_EQ(h.text(23, 78, 3), "abc");
    EXPECT_EQ(h.screen.cursorRow(), 25);
}

TEST_F(Channels, SpeakMessageBlanks78ColumnsThenSpeaksBlankAndMessage) {
    h.con.out.moveCursor(16, 1);
    // Filling all 80 columns first makes visible which cells the message wipes and which it
    // leaves.
    h.con.out.writeDirect(std::string(80, 'x'));
    h.con.out.speakMessage("Make a decision Captain");
    h.con.out.present();
    EXPECT_EQ(h.trimmedRow(16).substr(0, 24), " Make a decision Captain");
    // The blank and the 23 characters of the message take 24 columns, so 78 - 24 = 54 blanks
    // follow.
    EXPECT_EQ(h.text(16, 25, 54), std::string(54, ' '));
    EXPECT_EQ(h.text(16, 79, 2), "xx");  // columns 79 and 80 are not touched
    EXPECT_TRUE(h.consoleCells(16, 1, 24));
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" Make a decision Captain"}));
}

// A message longer than its row goes on in the next row from a word on; it
// is still heard once, whole, with one space at the break.
TEST_F(Channels, ALongMessageBreaksAtAWord) {
    // column 80 falls on the "u" of "such"
    const std::string message =
        "Captain the game was not saved cannot create a file in /home/captain/game: No such file or directory";
    h.con.out.speakMessage(message);
    h.con.out.present();
    // With its leading blank the text up to "No" ends at column 78, and "such" no longer fits
    // whole.
    EXPECT_EQ(h.trimmedRow(16), " Captain the game was not saved cannot create a file in /home/captain/game: No");
    EXPECT_EQ(h.trimmedRow(17), "such file or directory");
    // The blank at the break is not drawn at the start of row 17, so the rest takes 22 columns;
    // the utterance below still has it.
    EXPECT_TRUE(h.consoleCells(17, 1, 22));
    EXPECT_EQ(h.speech.utterances, std::vector<std::string>{" " + message});
}

// F1 says the message again on the row it was shown on.
TEST_F(Channels, AMessageShownAtTheBottomIsRepeatedThere) {
    h.con.out.speakMessage("press any key to continue", MessageRow::Bottom);
    EXPECT_EQ(h.text(25, 1, 26), " press any key to continue");
    EXPECT_EQ(h.row(16), std::string(80, ' '));
    h.con.out.moveCursor(25, 1);
    // Wipes the message by hand, so that the check after repeatMessage() can pass only if it was
    // drawn anew.
    h.con.out.writeDirect(std::string(78, ' '));
    h.con.out.repeatMessage();
    EXPECT_EQ(h.text(25, 1, 26), " press any key to continue");
    // Row 16 is where messages go by default; it stays empty because the repeat keeps to the row
    // of the last message.
    EXPECT_EQ(h.row(16), std::string(80, ' '));
}

TEST_F(Channels, ShowMessageIsSilentWhileRepeatInformationIsQuiet) {
    keepRepeatInformationQuiet(h.con.settings);
    h.con.out.showMessage("Buy it");
    h.con.out.present();
    EXPECT_EQ(h.text(16, 1, 7), " Buy it");
    // While quiet, showMessage draws by the direct channel, unlike speakMessage, which leaves
    // console cells.
    EXPECT_TRUE(h.directCells(16, 1, 7));
    EXPECT_TRUE(h.speech.utterances.empty());
}

}  // namespace
}  // namespace quarnvol::testing
