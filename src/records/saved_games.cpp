#include "records/saved_games.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/line_input.h"
#include "platform/core/code_page.h"
#include "platform/core/game_directory.h"
#include "records/saved_game_file.h"
#include "records/saved_game_name.h"
#include "text/letters.h"

namespace quarnvol {

namespace {

constexpr std::size_t nameLimit = 8;

// At most 8 characters, A to Z lower-cased, cut at the last dot when it is
// not the first character, and the extension behind.
std::string saveFileNameFor(std::string_view typed) {
    std::string name = lowerAtoZ(std::string(typed.substr(0, nameLimit)));
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + std::string(savedGameSuffix);
}

// Why the file of a typed name would not stay a plain file in the game
// directory, or nothing when it would.
std::optional<std::string_view> nameFault(std::string_view typed, std::string_view fileName) {
    if (typed.find('/') != std::string_view::npos) return "it holds a slash";
    if (typed.find('\\') != std::string_view::npos) return "it holds a backslash";
    const std::string_view stem = fileName.substr(0, fileName.size() - savedGameSuffix.size());
    if (stem == "." || stem == "..") return "it is only dots";
    if (!platform::isPlainFileName(fileName)) return "it holds a control character";
    return std::nullopt;
}

// A listed file's name without its extension, as the game shows it: names
// on disk are UTF-8, the game's text is code page 437.
std::string shownNameOf(std::string_view listed) {
    return platform::cp437FromUtf8(listed.substr(0, listed.size() - savedGameSuffix.size()));
}

// Where an answer of the saving dialogue leads.
enum class Choice { Go, NameAgain, BackToReport };

enum class Written { Done, Failed, NameTaken };

Choice ask(Console& con, std::string question) {
    con.out.speakMessage(std::move(question));
    const Answer answer = askYesNoExit(con);
    if (answer == Answer::Yes) return Choice::Go;
    return answer == Answer::No ? Choice::NameAgain : Choice::BackToReport;
}

// The name entry and its questions. What went wrong with the last name is
// said on the message line of the next name entry.
class SaveDialogue {
public:
    SaveDialogue(Console& con, const GameState& g) : con_(con), g_(g) {}

    ScreenId run() {
        for (;;) {
            if (!takeFileName()) continue;
            const Choice name = ask(con_, "Captain is " + saveFileName_ + " O K for the file name");
            if (name == Choice::BackToReport) return ScreenId::VoyageReport;
            if (name == Choice::NameAgain) continue;
            const Choice saved = saveUnderTheName();
            if (saved == Choice::BackToReport) return ScreenId::VoyageReport;
            if (saved == Choice::Go) return ScreenId::EndProgram;
        }
    }

private:
    // True when the captain typed a name the game can use; it is then in
    // saveFileName_.
    bool takeFileName() {
        con_.out.clearScreen();
        if (!notice_.empty()) {
            con_.out.speakMessage(std::move(notice_));
            notice_.clear();
        }
        con_.out.moveCursor(12, 1);
        con_.out.writeConsole(" Enter Game File Name ");
        con_.out.moveCursor(12, 23);
        typedName_ = readTypedLine(con_);
        con_.out.clearScreen();
        if (typedName_.empty()) {
            con_.sound.beep();
            return false;
        }
        saveFileName_ = saveFileNameFor(typedName_);
        if (const std::optional<std::string_view> fault = nameFault(typedName_, saveFileName_)) {
            con_.sound.beep();
            notice_ = "Captain that name will not do " + std::string(*fault);
            return false;
        }
        nameOnDisk_ = platform::utf8FromCp437(saveFileName_);
        return true;
    }

    // A saved game of that name, the letter case aside, is replaced only
    // after a Yes, and keeps the name it is listed under. A name that was
    // free when looked at is never written over: if a file took it since
    // (another game saving, say), the captain is asked about it first.
    Choice saveUnderTheName() {
        existing_ = listedSavedGame(con_.files(), nameOnDisk_);
        for (;;) {
            if (existing_) {
                con_.out.clearScreen();
                const Choice replace = ask(
                    con_, "Captain a file named " + platform::cp437FromUtf8(*existing_) + " already exists over write");
                if (replace != Choice::Go) return replace;
            }
            switch (writeGame()) {
                case Written::Done: return Choice::Go;
                case Written::Failed: return Choice::NameAgain;
                case Written::NameTaken: existing_ = nameOnDisk_; break;
            }
        }
    }

    Written writeGame() {
        con_.out.clearScreen();
        con_.out.speakMessage("Saving file " + platform::cp437FromUtf8(existing_.value_or(nameOnDisk_)));
        const std::string contents = formatSavedGame(savedGameOf(g_));
        try {
            if (existing_) {
                con_.files().write(*existing_, contents);
            } else {
                con_.files().create(nameOnDisk_, contents);
            }
        } catch (const platform::NameTaken&) {
            return Written::NameTaken;
        } catch (const platform::FileError& failure) {
            con_.sound.beep();
            notice_ = "Captain the game was not saved " + platform::cp437FromUtf8(failure.what());
            return Written::Failed;
        }
        con_.out.writeConsole(" done", true);
        return Written::Done;
    }

    Console& con_;
    const GameState& g_;
    std::string notice_;
    std::string typedName_;
    std::string saveFileName_;
    std::string nameOnDisk_;
    std::optional<std::string> existing_;
};

// Said and shown until the captain presses a key, so that the new voyage
// does not sweep it away unheard.
void tellWhyNotLoaded(Console& con, const FixedTables& tables, const std::string& why) {
    con.out.clearScreen();  // the question and the name offered are over
    con.out.speakMessage("Captain that saved game " + why + " a new voyage begins");
    con.out.speakMessage(std::string(tables.pressKeyText), MessageRow::Bottom);
    con.keys.readKey();
}

// The text of the saved game `listed` into `text`; or why there is none.
std::optional<std::string> readChosenGame(Console& con, const std::string& listed, std::string& text) {
    try {
        std::optional<std::string> contents = con.files().read(listed);
        if (!contents) return "is gone from the folder";
        text = std::move(*contents);
        return std::nullopt;
    } catch (const platform::Unreadable& failure) {
        return "cannot be read " + platform::cp437FromUtf8(failure.what());
    } catch (const platform::NotAGameFile&) {
        return "is damaged";
    }
}

// The saved game chosen, the file `listed`, is taken whole or not at all.
bool loadChosenGame(Console& con, GameState& g, const std::string& listed) {
    std::string text;
    std::optional<std::string> why = readChosenGame(con, listed, text);
    std::optional<SavedGame> saved;
    if (!why) saved = parseSavedGame(text, g.tables.goods);
    if (!why && !saved) why = "is damaged";
    if (why) {
        tellWhyNotLoaded(con, g.tables, *why);
        return false;
    }
    restoreSavedGame(g, *saved);
    return true;
}

}  // namespace

std::optional<std::string> listedSavedGame(platform::GameDirectory& files, std::string_view name) {
    const std::vector<std::string> listing = savedGamesIn(files);
    if (std::find(listing.begin(), listing.end(), name) != listing.end()) return std::string(name);
    const std::string wanted = lowerAtoZ(std::string(name));
    for (const std::string& listed : listing) {
        if (lowerAtoZ(listed) == wanted) return listed;
    }
    return std::nullopt;
}

ScreenId saveGame(Console& con, const GameState& g) { return SaveDialogue(con, g).run(); }

bool resumeGame(Console& con, GameState& g) {
    con.out.clearScreen();
    const std::string question = "Captain is this the game that you wish to resume";
    for (const std::string& listed : savedGamesIn(con.files())) {
        con.out.moveCursor(14, 1);
        con.out.writeConsole(" " + shownNameOf(listed) + "        ", true);
        con.out.speakMessage(question);
        if (askYesNoExit(con) == Answer::Yes) return loadChosenGame(con, g, listed);
    }
    return false;
}

}  // namespace quarnvol
