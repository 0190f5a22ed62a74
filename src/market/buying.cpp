// The Buy visit: the five merchants of the planet, one at a time.
#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "market/lots.h"
#include "market/offers.h"

namespace quarnvol {

namespace {

// A visit ends after this many meetings with merchants already served.
constexpr int servedSkipLimit = 33;

void nextMerchant(GameState& g) { g.dealIndex = g.dealIndex == merchantCount ? 1 : g.dealIndex + 1; }

// The lot becomes the newest manifest entry, offered at the price paid
// until the next arrival.
void stowLot(GameState& g, const MerchantOffer& offer) {
    g.cargoCount += 1;
    CargoEntry& entry = g.cargo[static_cast<std::size_t>(tableIndex(g.cargoCount))];
    entry.goodsNumber = offer.goodsNumber;
    entry.boughtIndex = offer.priceIndex;
    entry.offeredIndex = offer.priceIndex;
}

void completePurchase(Console& con, MerchantOffer& offer, const GoodsRecord& lot, float price) {
    GameState& g = con.g;
    con.keys.show(ReviewInfo::None);
    offer.served = true;
    stowLot(g, offer);
    g.cash -= price;
    g.emptyHolds -= lot.quantity;
    g.dealDays = static_cast<float>(con.dice.randomWhole(2, 4));
    g.day += g.dealDays;
    nextMerchant(g);
    printStatusLines(con);
}

// A manifest without a free entry counts as a full ship.
bool shipFull(const GameState& g) {
    return g.emptyHolds == 0 || tableIndex(g.cargoCount) >= static_cast<int>(g.cargo.size()) - 1;
}

// Buys the current merchant's lot unless a check refuses it (the first that
// fails decides); hands back what the crew says about it.
std::string buyCurrentLot(Console& con) {
    GameState& g = con.g;
    MerchantOffer& offer = g.offers[static_cast<std::size_t>(g.dealIndex)];
    const GoodsRecord& lot = goodsRecord(g, offer.goodsNumber);
    const float price = lotPrice(lot, offer.priceIndex);
    const std::string pressKey(g.pressKeyText);
    g.dealDone = 0;
    if (shipFull(g)) return "Hey Captain The Ship Is Full Mon " + pressKey;
    if (price > g.cash) return "Hey Captain We Cant Afford That Shit " + pressKey;
    if (lot.quantity > g.emptyHolds) return "Hey Captain We Aint Got The Room For That Shit";
    completePurchase(con, offer, lot, price);
    g.dealDone = 1;
    return "I got the stuff stashed Captain " + pressKey;
}

void attemptPurchase(Console& con) {
    GameState& g = con.g;
    con.out.speakMessage(buyCurrentLot(con));
    if (g.soundMode == SoundMode::On && g.dealDone == 1) con.sound.startJingle();
    con.keys.readKey();
}

}  // namespace

ScreenId runBuying(Console& con) {
    GameState& g = con.g;
    g.servedSkips = 1;
    g.dealIndex = 1;
    for (;;) {
        con.out.clearScreen();
        writeDockedHeader(con, Channel::Direct);
        if (g.offers[static_cast<std::size_t>(g.dealIndex)].served) {
            g.servedSkips += 1;
            if (g.servedSkips > servedSkipLimit) return leaveMarket(con);
            nextMerchant(g);
            continue;
        }
        showOffer(con);
        const Answer answer = askAboutDeal(con, g.buyPrompts);
        if (answer == Answer::Exit) return leaveMarket(con);
        if (answer == Answer::No) {
            nextMerchant(g);
        } else {
            attemptPurchase(con);
        }
    }
}

}  // namespace quarnvol
