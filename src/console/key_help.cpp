#include "console/key_help.h"

#include <array>

#include "console/key.h"
#include "state/table_reads.h"
#include "text/letters.h"

namespace quarnvol {

namespace {

struct SignName {
    char sign;
    std::string_view name;
};

constexpr std::array<SignName, 32> signNames{{
    {' ', "space"},          {'!', "exclamation mark"}, {'"', "quote"},         {'#', "number sign"},
    {'$', "dollar"},         {'%', "percent"},          {'&', "and"},           {'\'', "apostrophe"},
    {'(', "left parenthesis"}, {')', "right parenthesis"}, {'*', "star"},      {'+', "plus"},
    {',', "comma"},          {'-', "minus"},            {'.', "dot"},           {'/', "slash"},
    {':', "colon"},          {';', "semicolon"},        {'<', "less than"},     {'=', "equals"},
    {'>', "greater than"},   {'?', "question mark"},    {'@', "at"},            {'[', "left bracket"},
    {'\\', "backslash"},     {']', "right bracket"},    {'^', "caret"},         {'_', "underscore"},
    {'`', "back quote"},     {'{', "left brace"},       {'|', "bar"},           {'}', "right brace"},
}};

// A function key that acts now, or nothing.
struct FunctionKey {
    int number;
    std::string_view does;  // empty: nothing here
};

// The instructions page comes before the registered screen, the same precedence KeyWait::showAgain
// gives F2. An empty result puts F2 among the keys that do nothing.
std::string_view screenAgain(const ShownForReview& shown) {
    if (shown.instructionsPage) return "shows the instructions again";
    switch (shown.screen) {
        case ReviewScreen::Docked: return "says the docked header again";
        case ReviewScreen::Mutiny: return "shows the mutiny again";
        case ReviewScreen::DestinationList: return "shows the destination list again";
        case ReviewScreen::VoyageReport: return "shows the voyage report again";
        case ReviewScreen::Bust: return "shows the bust notice again";
        case ReviewScreen::None: break;
    }
    return {};
}

// Must cover the same cases as KeyWait::reviewInfoAgain, or the help would promise something F4
// does not do.
std::string_view infoAgain(const ShownForReview& shown) {
    switch (shown.info) {
        case ReviewInfo::TripCosts: return "says the trip costs again";
        case ReviewInfo::LicenceNotice: return "says the licence notice again";
        case ReviewInfo::Offer: return "says the merchant's offer again";
        case ReviewInfo::ManifestEntry: return "says the cargo on sale again";
        case ReviewInfo::Retirement: return "shows the retirement notice again";
        case ReviewInfo::None: break;
    }
    return {};
}

std::array<FunctionKey, 9> functionKeys(bool shipStatus, const ShownForReview& shown) {
    return {{
        {1, "says the message again"},
        {2, screenAgain(shown)},
        {3, shown.screen == ReviewScreen::Docked ? "says the cargo holds and the cash" : ""},
        {4, infoAgain(shown)},
        {5, hintsProfit(shown.info) ? "says the profit hint" : ""},
        {6, "steps back through what was said"},
        {7, "steps forward again"},
        {8, shipStatus ? "says the ship's status" : ""},
        {9, "says these keys"},
    }};
}

std::string keyName(int number) { return "F" + std::to_string(number); }

// "F2", "F2 and F4", "F2, F4 and F5"
std::string keyList(const std::vector<int>& numbers) {
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For 2, 4 and 5, the second name follows a comma and the last follows "and"; a single
        // number gets no separator.
        if (i > 0) list += i + 1 == numbers.size() ? " and " : ", ";
        list += keyName(numbers[i]);
    }
    return list;
}

// " F6 or left bracket: steps back through what was said"
std::string functionKeyLine(const FunctionKey& key) {
    const char standIn = functionKeyStandIns[static_cast<std::size_t>(key.number - 1)];
    return " " + keyName(key.number) + " or " + spokenCharacter(standIn) + ": " + std::string(key.does);
}

// The keys that act here a line each, then those that do nothing in one.
void addFunctionKeyLines(bool shipStatus, const ShownForReview& shown, std::vector<std::string>& lines) {
    std::vector<int> idle;
    for (const FunctionKey& key : functionKeys(shipStatus, shown)) {
        if (key.does.empty()) {
            idle.push_back(key.number);
        } else {
            lines.push_back(functionKeyLine(key));
        }
    }
    // On the docked screen with no information registered and a ship's status to tell, only 4 and
    // 5 are idle, which gives " F4 and F5 do nothing here".
    if (!idle.empty()) lines.push_back(" " + keyList(idle) + (idle.size() > 1 ? " do" : " does") + " nothing here");
}

// Both sounding modes are told as turned off by M, and Off as turned on, which matches
// KeyWait::toggleSound; M never brings the engine hum back.
std::string_view soundLine(SoundMode mode) {
    switch (mode) {
        case SoundMode::On: return " M: sound is on; M turns it off";
        case SoundMode::EngineHum: return " M: sound is on, with the engine hum; M turns it off";
        case SoundMode::Off: break;
    }
    return " M: sound is off; M turns it on";
}

// "B Buy, S Sell" from the letters and the items as shown.
std::string lettersLine(const KeyGuide& keys) {
    std::string line = " Letters that choose at once:";
    // Letters and items pair up by position, so the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < keys.letters.size() && i < keys.items.size(); ++i) {
        line += i == 0 ? " " : ", ";
        line += upperAtoZ(std::string(1, keys.letters[i])) + " " + withoutOuterBlanks(std::string(keys.items[i]));
    }
    return line;
}

}  // namespace

bool hasShipStatus(const Voyage& voyage, const FixedTables& tables) {
    return isPlanetNumber(tables, voyage.currentPlanet);
}

// Shared with KeyWait::showAgain, so that what F5 does and what the help says of it cannot drift
// apart.
bool hintsProfit(ReviewInfo info) {
    return info == ReviewInfo::Offer || info == ReviewInfo::ManifestEntry || info == ReviewInfo::Retirement;
}

// The lines own their text, so they stay valid after the guide and its views are gone.
std::vector<std::string> keyHelpLines(bool shipStatus, const ConsoleSettings& settings, const ShownForReview& shown,
                                      const KeyGuide& keys) {
    std::vector<std::string> lines;
    if (keys.walked) {
        lines.emplace_back(" Tab, Down or Right: the next item; back quote, Up or Left: the one before; "
                           "Enter chooses it");
    }
    if (!keys.letters.empty()) lines.push_back(lettersLine(keys));
    // For pauseKeys, which has no highlight and no letters, this is the first line: " Any other
    // key goes on".
    lines.push_back(" " + std::string(keys.otherKeys));
    addFunctionKeyLines(shipStatus, shown, lines);
    lines.emplace_back(soundLine(settings.soundMode));
    lines.emplace_back(!settings.quietStatus ? " T: the repeat information is spoken; T keeps it quiet"
                                          : " T: the repeat information is quiet; T has it spoken");
    lines.emplace_back(settings.musicOn ? " P: the music is on; P turns it off" : " P: the music is off; P turns it on");
    return lines;
}

// Takes no settings or review state, because KeyWait::readTypedKey hands back each key without
// trying the global ones.
std::vector<std::string> typedLineHelpLines() {
    return {
        " Type the name, then Enter",
        " Backspace takes back the last character, Escape clears the line",
        " M, T, P and the signs are typed into the name; F1 to F8 do nothing here",
        " F9: says these keys",
    };
}

std::string spokenCharacter(char c) {
    for (const SignName& sign : signNames) {
        if (sign.sign == c) return std::string(sign.name);
    }
    // A character without an entry, such as a letter or a digit, is returned as it is.
    return std::string(1, c);
}

}  // namespace quarnvol
