#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "support/headless.h"

namespace quarnvol::testing {

// A captain who plays by what the crew says: buys what the money allows,
// sells at a profit, cruises to a random planet, docks, pays the licence and
// never quits. Driving a headless game with it runs whole voyages.
class CaptainBot {
public:
    // A bot stops buying while its cash is above `enough` (thousands of
    // dollars): a modest one retires instead of making a trillion.
    CaptainBot(Headless& h, std::uint64_t seed, float enough = 1e12f);
    // The next key for the game's current wait; nothing when lost (the
    // input then counts as closed and the game ends).
    std::optional<platform::KeyPress> next();

    [[nodiscard]] long keysPressed() const { return keys_; }

private:
    std::optional<platform::KeyPress> answerQuestion(const std::string& message);
    platform::KeyPress dockedCommand();
    platform::KeyPress buyAnswer();
    platform::KeyPress sellAnswer();
    platform::KeyPress cruiseKeys();
    platform::KeyPress typeLine(std::string_view text);
    [[nodiscard]] int chooseDestination() const;
    [[nodiscard]] bool sellsWell(int planet) const;

    Headless& h_;
    std::mt19937_64 random_;
    float enough_;
    long keys_ = 0;
    int dockedVisits_ = 0;
    bool lastDealRefused_ = false;
    int sellRefusals_ = 0;
    int buyRefusals_ = 0;
};

// Hands the game's keys to the bot.
void letBotPlay(Headless& h, CaptainBot& bot);

// A seeded voyage played headless by the bot from the title to its end. A
// rich backer may put `stake` (thousands of dollars) aboard at the first
// docked menu, so that the bot's plain trading survives the rising fees.
class BotVoyage {
public:
    BotVoyage(std::uint64_t seed, std::string commandLine, float stake = 0, float enough = 5e8f);
    // Runs the program until the voyage ends.
    void play();
    // Called whenever the game takes a key.
    std::function<void()> atEveryKey;

    Headless h;
    CaptainBot bot;

private:
    float stake_;
};

}  // namespace quarnvol::testing
