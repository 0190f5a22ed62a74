// The Yes/No/Exit prompt and the key routine: every test of the review keys
// in its order, the keys that are ignored, and the M, T and P toggles.
#include <gtest/gtest.h>

#include <functional>

#include "console/status_lines.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// Remembers each redraw the key routine asks for.
class RecordingReview final : public ReviewScreens {
public:
    void redrawInstructions() override { note("instructions"); }
    void repeatDockedHeader() override { note("header"); }
    void repeatMutiny() override { note("mutiny"); }
    void repeatDestinationList() override { note("list"); }
    void redrawVoyageReport() override { note("report"); }
    void repeatBust() override { note("bust"); }
    void repeatStatusLines() override { note("status"); }
    void showTripCosts() override { note("costs"); }
    void showLicenceNotice() override { note("licence"); }
    void repeatOffer() override { note("offer"); }
    void repeatManifestEntry() override { note("manifest"); }
    void repeatRetirement() override { note("retirement"); }
    void speakProfitHint() override { note("hint"); }
    [[nodiscard]] std::vector<std::string> shipStatusLines() const override { return {" the ship"}; }

    std::vector<std::string> calls;

private:
    void note(std::string what) { calls.push_back(std::move(what)); }
};

class Keys : public ::testing::Test {
protected:
    Keys() { h.con.keys.setReview(review); }

    // Presses `first`, then x; returns the key that reached the caller.
    std::string pressThenX(const platform::KeyPress& first) {
        h.keys.press(first).type("x");
        return h.con.keys.readKey().keyText;
    }

    Headless h;
    RecordingReview review;
};

TEST_F(Keys, AKeyReachesTheCallerWithItsCodes) {
    struct Case {
        platform::KeyPress key;
        std::string text;
        int code, first;
    };
    const int enter = platform::keyCode(platform::KeyChar::Enter);
    const int down = platform::keyCode(platform::ScanCode::Down);
    const Case cases[] = {
        {key::ch('Y'), "y", 'Y', 'Y'},
        {key::enter, "\r", enter, enter},
        {key::down, std::string{'\0', 'p'}, down, 0},  // the scan code is lower-cased too
        {key::ch('H'), "h", 'H', 'H'},  // the code of the Up arrow
    };
    for (const Case& c : cases) {
        h.keys.press(c.key);
        const Key taken = h.con.keys.readKey();
        EXPECT_EQ(taken.keyText, c.text);
        EXPECT_EQ(taken.keyCode, c.code);
        EXPECT_EQ(taken.firstKeyCode, c.first);
    }
}

// Keys typed during a sound or pause before a question are not meant for
// it; keys typed with nothing between are the next answers, in turn.
TEST(KeysTypedEarly, AreThrownAwayOnlyAfterASoundOrPause) {
    struct Case {
        const char* before;
        std::function<void(Console&)> play;
        std::string taken;
    };
    const Case cases[] = {
        {"nothing", [](Console&) {}, "y"},
        {"a screen drawn", [](Console& con) { con.out.clearScreen(); }, "y"},
        {"a tone", [](Console& con) { con.sound.playTone(440, 1); }, "e"},
        {"a beep", [](Console& con) { con.sound.beep(); }, "e"},
        {"a pause", [](Console& con) { con.sound.pause(0.2); }, "e"},
        {"the pause out of warp", [](Console& con) { con.sound.pauseOneSecond(); }, "e"},
        {"the arrival music", [](Console& con) { con.sound.playJingle(); }, "e"},
        {"the jingle after a deal", [](Console& con) { con.sound.startJingle(); }, "y"},
    };
    for (const Case& c : cases) {
        Headless h;
        h.keys.typeAhead(key::ch('y')).typeAhead(key::ch('n')).type("e");
        c.play(h.con);
        EXPECT_EQ(h.con.keys.readKey().keyText, c.taken) << c.before;
        if (c.taken == "y") {
            EXPECT_EQ(h.con.keys.readKey().keyText, "n") << c.before << ": the next key of the burst";
        }
    }
}

TEST(KeysTypedEarly, AreThrownAwayOnceAfterTheSound) {
    Headless h;
    h.con.sound.beep();
    h.keys.typeAhead(key::ch('y')).type("e").typeAhead(key::ch('n'));
    EXPECT_EQ(h.con.keys.readKey().keyText, "e");
    EXPECT_EQ(h.con.keys.readKey().keyText, "n");
}

TEST_F(Keys, EachReviewKeyReachesTheOwnerOfWhatIsOnShow) {
    struct Case {
        int keyNumber;
        ReviewScreen screen;
        ReviewInfo info;
        std::string owner;
    };
    using S = ReviewScreen;
    using I = ReviewInfo;
    const Case cases[] = {
        {2, S::Docked, I::None, "header"},
        {2, S::Mutiny, I::None, "mutiny"},
        {2, S::DestinationList, I::None, "list"},
        {2, S::VoyageReport, I::None, "report"},
        {2, S::Bust, I::None, "bust"},
        {3, S::Docked, I::None, "status"},
        {4, S::None, I::TripCosts, "costs"},
        {4, S::None, I::LicenceNotice, "licence"},
        {4, S::None, I::Offer, "offer"},
        {4, S::None, I::ManifestEntry, "manifest"},
        {4, S::None, I::Retirement, "retirement"},
        {5, S::None, I::Offer, "hint"},
        {5, S::None, I::ManifestEntry, "hint"},
        {5, S::None, I::Retirement, "hint"},
    };
    for (const Case& c : cases) {
        review.calls.clear();
        showForReview(h.con, c.screen, c.info);
        EXPECT_EQ(pressThenX(key::f(c.keyNumber)), "x") << c.owner;
        EXPECT_EQ(review.calls, std::vector<std::string>{c.owner});
    }
}

// The instructions page, on show, is what F2 draws again, even over a
// screen F2 would say again otherwise.
TEST_F(Keys, TheInstructionsPageWinsOverTheScreenReview) {
    for (const ReviewScreen screen : {ReviewScreen::None, ReviewScreen::DestinationList}) {
        review.calls.clear();
        showInstructionsPage(h.con);
        showForReview(h.con, screen);
        EXPECT_EQ(pressThenX(key::f(2)), "x");
        EXPECT_EQ(review.calls, std::vector<std::string>{"instructions"});
    }
}

TEST_F(Keys, FunctionKeysWithNothingToShowAreIgnoredAndTheWaitGoesOn) {
    showForReview(h.con, ReviewScreen::None, ReviewInfo::LicenceNotice);  // F5 hints only beside an offer, an entry or the retirement
    // F8 too, while the voyage has no planet yet
    for (int n : {2, 3, 4, 8, 10}) {
        if (n == 4) {
            showForReview(h.con, ReviewScreen::Docked);
        } else {
            showForReview(h.con, ReviewScreen::None, ReviewInfo::LicenceNotice);
        }
        EXPECT_EQ(pressThenX(key::f(n)), "x") << "F" << n;
    }
    EXPECT_EQ(pressThenX(key::f(5)), "x");
    EXPECT_TRUE(review.calls.empty());
}

TEST_F(Keys, F1SaysTheMessageAgainAlsoWhenItWasShownSilently) {
    keepRepeatInformationQuiet(h.con.settings);
    h.con.out.showMessage("Command me oh great Captain");
    pressThenX(key::f(1));
    EXPECT_TRUE(h.spoke(" Command me oh great Captain"));
    EXPECT_TRUE(h.consoleCells(16, 1, 28));
}

TEST_F(Keys, F2AndF3InTheDockedMenuSpeakTheHeaderAndTheStatusLines) {
    h.con.keys.setReview(h.review);
    showForReview(h.con, ReviewScreen::Docked);
    h.g.voyage.currentPlanet = 1;
    h.g.voyage.day = 1;
    h.g.voyage.cash = 50;
    h.g.hold.emptyHolds = 22;
    keepRepeatInformationQuiet(h.con.settings);
    pressThenX(key::f(2));
    EXPECT_TRUE(h.spoke(" Captain We Be Docked orbetting planet Marf A Day 1"));
    pressThenX(key::f(3));
    EXPECT_TRUE(h.spoke(" There Be 22 Empty Cargo Holds "));
    EXPECT_TRUE(h.spoke(" We Got 50.0 Thousand Dollars"));
    // the lines are spoken for F3 alone: drawn again they are quiet
    h.takeSpeech();
    printStatusLines(h.con, h.g.voyage, h.g.hold);
    h.con.out.present();
    EXPECT_TRUE(h.speech.utterances.empty());
}

// F6 and [ step back, F7 and ] forward, F8 and \ say the ship's status:
// heard only, the screen as it was, and the wait goes on.
TEST_F(Keys, TheListeningKeysAreHeardOnlyAndTheWaitGoesOn) {
    struct Case {
        platform::KeyPress key;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> status{" Planet Marf, Agricultural", " Day 1, Year 1", " We Got 50.0 Thousand Dollars",
                                          " No cargo aboard", " License due in 364 days, 1 Million Dollars"};
    const Case cases[] = {
        {key::f(6), {" Buy it"}},          {key::ch('['), {" Buy it"}},
        {key::f(7), {"last message"}},     {key::ch(']'), {"last message"}},
        {key::f(8), status},               {key::ch('\\'), status},
    };
    for (const Case& c : cases) {
        Headless fresh;
        GameState& g = fresh.g;
        g.voyage.currentPlanet = 1;
        g.voyage.day = 1;
        g.voyage.licenceDueDay = 365;
        g.voyage.cash = 50;
        fresh.con.out.speakMessage("Buy it");
        fresh.con.out.present();
        fresh.takeSpeech();
        std::vector<std::string> screenBefore;
        for (int r = 1; r <= 25; ++r) screenBefore.push_back(fresh.row(r));
        fresh.keys.press(c.key).type("x");
        EXPECT_EQ(fresh.con.keys.readKey().keyText, "x") << c.key.text;
        EXPECT_EQ(fresh.speech.utterances, c.heard) << c.key.text;
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(fresh.row(r), screenBefore[r - 1]) << c.key.text << " row " << r;
        EXPECT_EQ(fresh.screen.cursorRow(), 16);
        EXPECT_EQ(fresh.screen.cursorColumn(), 8);
    }
}

// What F8 says is said like anything else: F6 then steps back through it,
// and its own replays leave the step where it is.
TEST_F(Keys, TheStatusLinesCanBeSteppedThroughLikeAnythingSaid) {
    h.con.keys.setReview(h.review);  // the voyage's own status lines
    h.g.voyage.currentPlanet = 1;
    h.g.voyage.day = 1;
    h.g.voyage.licenceDueDay = 365;
    h.g.voyage.cash = 50;
    h.keys.press(key::f(8)).press(key::f(6)).press(key::f(6)).press(key::f(7)).press(key::f(7)).type("x");
    h.con.keys.readKey();
    const std::vector<std::string> heard(h.speech.utterances.end() - 4, h.speech.utterances.end());
    EXPECT_EQ(heard, (std::vector<std::string>{" License due in 364 days, 1 Million Dollars", " No cargo aboard",
                                               " License due in 364 days, 1 Million Dollars", "last message"}));
}

// A voice that has fallen silent is told of once, at the next key wait: on
// the message line and through the captain's other channels, never through
// the voice itself; the cursor stays where the screen had it, and stepping
// back through what was said does not meet the line.
TEST_F(Keys, ALostVoiceIsToldOnceOnTheMessageLineAndTheOtherChannels) {
    struct LostVoice final : platform::SpeechSink {
        void speak(std::string_view utterance) override { said.emplace_back(utterance); }
        std::string takeNotice() override { return std::exchange(line, {}); }
        void showNotice(std::string_view) override {}
        std::string line = "The voice is lost: speech-dispatcher went away";
        std::vector<std::string> said;
    } voice;
    platform::SpeechFanOut speech;
    speech.add(voice);
    speech.add(h.speech);
    Console con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, speech, h.speaker, h.clock, h.files}, h.dice);
    con.out.speakMessage("Buy it");
    h.keys.press(key::f(6)).type("y");
    EXPECT_EQ(askYesNoExit(con), Answer::Yes);
    const std::string line = " The voice is lost: speech-dispatcher went away";
    EXPECT_EQ(h.trimmedRow(16), line);
    EXPECT_TRUE(h.directCells(16, 1, static_cast<int>(line.size())));
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" Buy it", " Yes", line, " Yes"}));
    EXPECT_EQ(voice.said, (std::vector<std::string>{" Buy it", " Yes", " Yes"}));
    EXPECT_EQ(h.screen.cursorRow(), 18);
    EXPECT_EQ(h.screen.cursorColumn(), 5);
}

TEST_F(Keys, PrintableKeysWithTheCodesOfF1ToF5ActAsThemWhereTheyHaveAnEffect) {
    h.con.settings.message = "Buy it";
    EXPECT_EQ(pressThenX(key::ch(';')), "x");
    EXPECT_TRUE(h.spoke(" Buy it"));
    showForReview(h.con, ReviewScreen::None, ReviewInfo::Offer);
    EXPECT_EQ(pressThenX(key::ch('>')), "x");
    EXPECT_EQ(pressThenX(key::ch('?')), "x");
    ASSERT_EQ(review.calls.size(), 2u);
    EXPECT_EQ(review.calls[0], "offer");
    EXPECT_EQ(review.calls[1], "hint");
    // without a review context a printable "<" is an ordinary key
    h.keys.press(key::ch('<'));
    EXPECT_EQ(h.con.keys.readKey().keyText, "<");
}

// Only the stand-ins act as F6 to F10: a character whose code is one of
// theirs is an ordinary key, heard as nothing; the extended keys of the
// codes up to Home are ignored, Home itself reaches the caller.
TEST_F(Keys, CharactersWithTheCodesOfF6ToF10AreOrdinaryKeys) {
    h.g.voyage.currentPlanet = 1;  // F8 has the ship's status to tell
    h.con.out.speakMessage("Buy it");
    h.con.out.present();
    h.takeSpeech();
    const std::pair<char, std::string> cases[] = {{'@', "@"}, {'A', "a"}, {'B', "b"}, {'C', "c"}, {'D', "d"}};
    for (const auto& [typed, taken] : cases) {
        h.keys.press(key::ch(typed));
        EXPECT_EQ(h.con.keys.readKey().keyText, taken) << typed;
    }
    h.con.out.present();
    EXPECT_TRUE(h.speech.utterances.empty());
    for (const int code : {69, 70}) {
        EXPECT_EQ(pressThenX(platform::KeyPress::extended(static_cast<platform::ScanCode>(code))), "x") << code;
    }
    h.keys.press(platform::KeyPress::extended(platform::ScanCode::Home));
    EXPECT_EQ(h.con.keys.readKey().keyCode, platform::keyCode(platform::ScanCode::Home));
}

TEST_F(Keys, TheSoundToggleSaysItsWordAndShowsTheMessageAgain) {
    h.con.settings.message = "Make a decision Captain";
    h.con.settings.soundMode = SoundMode::EngineHum;
    playMusic(h.con.settings);
    pressThenX(key::ch('M'));
    EXPECT_EQ(h.con.settings.soundMode, SoundMode::Off);
    EXPECT_EQ(h.con.settings.message, "Make a decision Captain");
    pressThenX(key::ch('m'));
    EXPECT_EQ(h.con.settings.soundMode, SoundMode::On);
    const std::vector<std::string> expected{" No Sound", " Make a decision Captain", " Sound On",
                                            " Make a decision Captain"};
    EXPECT_EQ(h.speech.utterances, expected);
    EXPECT_FALSE(musicPlaysInWait(h)) << "the music does not come back";
}

TEST_F(Keys, TheSpeechToggleRepeatsTheMessageOnlyWhenRepeatInformationIsNowSpoken) {
    h.con.settings.message = "Buy it";
    pressThenX(key::ch('t'));
    EXPECT_EQ(h.takeSpeech(), std::vector<std::string>{" speech toggled"});
    EXPECT_EQ(h.text(16, 1, 7), " Buy it");
    EXPECT_FALSE(repeatInformationSpoken(h));
    pressThenX(key::ch('T'));
    EXPECT_EQ(h.takeSpeech(), (std::vector<std::string>{" speech toggled", " Buy it"}));
    EXPECT_TRUE(repeatInformationSpoken(h));
}

TEST_F(Keys, TheMusicToggleWorksWhateverTheSoundAndRestartsTheTune) {
    h.con.settings.soundMode = SoundMode::Off;
    h.con.settings.musicIndex = 40;
    h.keys.type("p");
    h.keys.type("x");
    h.con.keys.readKey();
    // the poll that found x played the first phrase of the tune
    EXPECT_EQ(h.con.settings.musicIndex, 1);
    EXPECT_GT(h.toneCount(), 0u);
    EXPECT_TRUE(h.speech.utterances.empty());  // nothing is said
    EXPECT_TRUE(musicPlaysInWait(h));
    pressThenX(key::ch('P'));
    EXPECT_EQ(h.con.settings.musicIndex, 0);
    EXPECT_FALSE(musicPlaysInWait(h));
}

TEST_F(Keys, TheEngineHumSoundsAroundEveryPoll) {
    h.con.settings.soundMode = SoundMode::EngineHum;
    h.keys.type("x");
    h.con.keys.readKey();
    ASSERT_EQ(h.speaker.sounds.size(), 2u);
    EXPECT_EQ(h.speaker.sounds[0].hertz, 38);
    EXPECT_NEAR(h.speaker.sounds[0].seconds, 0.1 / 18.2, 1e-9);
    EXPECT_EQ(h.speaker.sounds[1].hertz, 58);
    EXPECT_NEAR(h.speaker.sounds[1].seconds, 1 / 18.2, 1e-9);
}

TEST_F(Keys, WithNothingToPlayTheWaitSoundsNothingAndTakesNoTime) {
    const double before = h.clock.now();
    h.keys.type("x");
    h.con.keys.readKey();
    EXPECT_TRUE(h.speaker.sounds.empty());
    EXPECT_EQ(h.clock.now(), before);
}

class Prompt : public Keys {
protected:
    Answer ask() {
        h.con.settings.message = "Buy it";
        return askYesNoExit(h.con);
    }
};

TEST_F(Prompt, EnterChoosesTheHighlightedItemAfterAWalk) {
    struct Case {
        std::vector<platform::KeyPress> keys;
        Answer answer;
    };
    const Case cases[] = {
        {{key::enter}, Answer::Yes},
        {{key::down, key::enter}, Answer::No},
        {{key::tab, key::right, key::enter}, Answer::Exit},
        {{key::down, key::down, key::down, key::enter}, Answer::Yes},  // wraps to Yes
        {{key::up, key::enter}, Answer::Exit},                          // wraps to Exit
        {{key::ch('H'), key::enter}, Answer::Exit},                     // upper-case H is the up arrow
        {{key::ch('`'), key::ch('K'), key::enter}, Answer::No},
        {{key::ch('N')}, Answer::No},
        {{key::down, key::ch('y')}, Answer::Yes},
        {{key::ch('e')}, Answer::Exit},
        {{key::down, key::ch('7'), key::enter}, Answer::Yes},  // an unrelated key puts the highlight back on Yes
    };
    for (const Case& c : cases) {
        for (const auto& k : c.keys) h.keys.press(k);
        EXPECT_EQ(ask(), c.answer);
    }
}

TEST_F(Prompt, TheItemsAreDrawnSilentlyAndOnlyTheHighlightIsSpoken) {
    h.keys.press(key::down).press(key::enter);
    ask();
    EXPECT_EQ(h.text(18, 1, 4), " Yes");
    EXPECT_EQ(h.text(19, 1, 3), " No");
    EXPECT_EQ(h.text(20, 1, 5), " Exit");
    EXPECT_TRUE(h.directCells(18, 1, 4));
    EXPECT_TRUE(h.consoleCells(19, 1, 3));
    EXPECT_TRUE(h.directCells(20, 1, 5));
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" Yes", " No"}));
    // the cursor stands right after the highlighted item
    EXPECT_EQ(h.screen.cursorRow(), 19);
    EXPECT_EQ(h.screen.cursorColumn(), 4);
}

TEST_F(Prompt, AnUnrelatedKeyRepeatsTheQuestion) {
    h.keys.type("5").press(key::enter);
    ask();
    EXPECT_EQ(h.speech.utterances, (std::vector<std::string>{" Yes", " Buy it", " Yes"}));
}

}  // namespace
}  // namespace quarnvol::testing
