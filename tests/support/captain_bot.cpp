/*
 * Plays the game in a captain's place: when the keyboard asks for a key, the bot reads the screen
 * and the current message and works out one answer from the game state. Name fields are recognised
 * by their screen row, everything else by the message or the deal on show. An answer of several
 * keys is queued on the keyboard, with its last key returned. The refusal flags and counts
 * gathered during a deal last until the docked menu is answered again, which clears them.
 */
#include "support/captain_bot.h"

#include <algorithm>

#include "app/program.h"

namespace quarnvol::testing {

namespace {
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
// The next licence fee, once it is near.
float licenceReserve(const GameState& g) {
    // The fee is the cube of the coming year's number in thousands: with 2 years done and day 1095
    // due, 27000 is held back from day 1036 on.
    const float next = g.voyage.years + 1;
    return g.voyage.day > g.voyage.licenceDueDay - 60 ? next * next * next * 1000 : 0;
}
// The docked menu is on the screen: its last item on row 21.
bool showsDockedMenu(const Headless& h) { return h.trimmedRow(21) == " Quit"; }
}  // namespace

CaptainBot::CaptainBot(Headless& h, std::uint64_t seed, float enough)
    : h_(h), random_(seed), enough_(enough) {}

std::optional<platform::KeyPress> CaptainBot::next() {
    ++keys_;
    // the name fields read their keys straight from the keyboard
    if (startsWith(h_.row(20), " Enter Your Name")) return typeLine("Bot");
    if (startsWith(h_.row(12), " Enter Game File Name")) return typeLine("bot");
    return answerQuestion(h_.con.settings.message);
}

// The order matters: a notice is answered by its message before row 3 is looked at, since the deal
// may still stand there while the notice waits for its key. A wait that matches nothing gets no
// key, so the input ends instead of the bot guessing.
std::optional<platform::KeyPress> CaptainBot::answerQuestion(const std::string& message) {
    const GameState& g = h_.g;
    if (contains(message, "read the instructions")) return key::ch('n');
    if (contains(message, "start of a new voyage")) return key::ch('y');
    if (contains(message, "Engage the Warp Drives")) return key::ch('y');
    if (contains(message, "into the space dock")) return key::ch('y');
    if (contains(message, "Do you wanna split")) return key::ch(random_() % 2 ? 'y' : 'n');
    if (contains(message, "are we going to pay him")) return key::ch('y');
    if (contains(message, "want to go straight")) return key::ch('n');
    if (contains(message, "want to save this game")) return key::ch('n');
    if (contains(message, "Where We Cruisin")) return cruiseKeys();
    // Remembered so that buyAnswer leaves the market instead of trying the same purchase again.
    if (contains(message, "Hey Captain")) lastDealRefused_ = true;
    if (contains(message, "press any key") || contains(message, "Hey Captain")) return key::ch('x');
    if (h_.text(3, 1, 11) == " merchant #") return buyAnswer();
    if (h_.text(3, 1, 17) == " CARGO manifest #") return sellAnswer();
    if (showsDockedMenu(h_) &&
        std::find(g.tables.dockedPrompts.begin(), g.tables.dockedPrompts.end(), message) != g.tables.dockedPrompts.end()) {
        return dockedCommand();
    }
    return std::nullopt;
}

// Buy, sell, cruise, in turn.
platform::KeyPress CaptainBot::dockedCommand() {
    lastDealRefused_ = false;
    sellRefusals_ = 0;
    buyRefusals_ = 0;
    // The turn carries over from one planet to the next, because dockedVisits_ is not reset with
    // the refusals.
    static constexpr char commands[] = {'b', 's', 'c'};
    return key::ch(commands[dockedVisits_++ % 3]);
}

// Whatever the money allows, keeping enough for the next trip's costs.
platform::KeyPress CaptainBot::buyAnswer() {
    const GameState& g = h_.g;
    if (lastDealRefused_) return key::ch('e');
    const MerchantOffer& offer = g.hold.offers[static_cast<std::size_t>(g.hold.dealIndex)];
    const GoodsRecord& lot = g.tables.goods[static_cast<std::size_t>(tableIndex(offer.goodsNumber))];
    const float price = lot.basePrice * (offer.priceIndex / 100 + 1);
    // With 1000 in cash and no licence near, 20 + 50 is kept, so a lot may cost up to 930. From
    // enough_ upwards nothing is bought.
    const float reserve = 20 + g.voyage.cash / 20 + licenceReserve(g);
    const bool wanted = price <= g.voyage.cash - reserve && g.voyage.cash < enough_;
    if (wanted) return key::ch('y');
    // No only moves on to the next merchant: leave when all five were declined
    return key::ch(++buyRefusals_ >= 5 ? 'e' : 'n');
}

// Sells where buyers pay most, or anything at a profit when money is short.
platform::KeyPress CaptainBot::sellAnswer() {
    const GameState& g = h_.g;
    const CargoEntry& entry = g.hold.cargo[static_cast<std::size_t>(g.hold.dealIndex)];
    const bool shortOfMoney = g.voyage.cash < 60 + licenceReserve(g);
    if (entry.offeredIndex >= 49 || (shortOfMoney && entry.offeredIndex > entry.boughtIndex)) {
        return key::ch('y');
    }
    // With three entries in the hold the bot answers no three times and leaves at the fourth, so
    // unwanted cargo cannot keep it here for ever.
    if (++sellRefusals_ > g.hold.cargoCount) return key::ch('e');
    return key::ch('n');
}

bool CaptainBot::sellsWell(int planet) const {
    const GameState& g = h_.g;
    const std::string_view digits = g.tables.planets[static_cast<std::size_t>(planet)].typeDigits;
    for (int j = 1; j <= tableIndex(g.hold.cargoCount); ++j) {
        const int type = g.tables.goods[static_cast<std::size_t>(tableIndex(g.hold.cargo[j].goodsNumber))].sellType;
        // A goods type of 3 sells on a planet whose digits contain '3'; one matching entry in the
        // hold is enough.
        if (digits.find(static_cast<char>('0' + type)) != std::string_view::npos) return true;
    }
    return false;
}

// The nearest planet where the cargo sells well, or with an empty hold the
// nearest of all.
int CaptainBot::chooseDestination() const {
    const GameState& g = h_.g;
    const int here = tableIndex(g.voyage.currentPlanet);
    const bool empty = g.hold.cargoCount == 0;
    // 0 means no planet suits, which cruiseKeys must handle. On equal travel days the lower number
    // wins.
    int best = 0;
    for (int k = 1; k <= 15; ++k) {
        const bool good = empty || sellsWell(k);
        if (k != here && good && (best == 0 || g.galaxy.travelDays[k] < g.galaxy.travelDays[best])) best = k;
    }
    return best;
}

// Keys queued here come before the one handed back. The highlight starts
// on the current planet.
platform::KeyPress CaptainBot::cruiseKeys() {
    const int here = tableIndex(h_.g.voyage.currentPlanet);
    int target = chooseDestination();
    // One trip in ten is random even with a good target. Adding 0 to 13 to here before wrapping
    // reaches each of the other 14 planets but not the current one.
    if (target == 0 || random_() % 10 == 0) target = 1 + static_cast<int>((here + random_() % 14) % 15);
    // Down presses only, wrapping past the end of the list: from planet 14 to 2 takes 3.
    const int steps = (target - here + 15) % 15;
    for (int i = 0; i < steps; ++i) h_.keys.press(key::down);
    return key::enter;
}

platform::KeyPress CaptainBot::typeLine(std::string_view text) {
    h_.keys.type(text);
    return key::enter;
}

void letBotPlay(Headless& h, CaptainBot& bot) {
    h.keys.nextKey = [&bot] { return bot.next(); };
}

BotVoyage::BotVoyage(std::uint64_t seed, std::string commandLine, float stake, float enough)
    : h(seed), bot(h, seed, enough), stake_(stake) {
    h.g.commandLine = std::move(commandLine);
    letBotPlay(h, bot);
    // The hook captures this, so the object must stay where it was built.
    h.keys.beforeKey = [this](const platform::KeyPress&) {
        // The stake waits for the docked menu because the voyage only starts inside runProgram. It
        // is set again at each menu key on day 1, so money spent that day is topped up.
        if (stake_ > 0 && showsDockedMenu(h) && h.g.voyage.day == 1) h.g.voyage.cash = stake_;
        // Looked up at each key, so a derived class can set it after this constructor; it sees the
        // cash with the stake already in.
        if (atEveryKey) atEveryKey();
    };
}

void BotVoyage::play() { runProgram(h.con, h.g); }

}  // namespace quarnvol::testing
