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

void nextMerchant(GameState& g) { g.hold.dealIndex = g.hold.dealIndex == merchantCount ? 1 : g.hold.dealIndex + 1; }

// The lot becomes the newest manifest entry, offered at the price paid
// until the next arrival.
void stowLot(GameState& g, const MerchantOffer& offer) {
    g.hold.cargoCount += 1;
    CargoEntry& entry = g.hold.cargo[static_cast<std::size_t>(tableIndex(g.hold.cargoCount))];
    entry.goodsNumber = offer.goodsNumber;
    entry.boughtIndex = offer.priceIndex;
    entry.offeredIndex = offer.priceIndex;
}

void completePurchase(Console& con, MerchantOffer& offer, const GoodsRecord& lot, float price) {
    GameState& g = con.g;
    con.keys.show(ReviewInfo::None);
    offer.served = true;
    stowLot(g, offer);
    g.voyage.cash -= price;
    g.hold.emptyHolds -= lot.quantity;
    g.hold.dealDays = static_cast<float>(con.dice.randomWhole(2, 4));
    g.voyage.day += g.hold.dealDays;
    nextMerchant(g);
    printStatusLines(con);
}

// A manifest without a free entry counts as a full ship.
bool shipFull(const GameState& g) {
    return g.hold.emptyHolds == 0 || tableIndex(g.hold.cargoCount) >= static_cast<int>(g.hold.cargo.size()) - 1;
}

// What the crew says about a lot, and whether it was bought.
struct PurchaseReply {
    std::string words;
    bool bought = false;
};

// Buys the current merchant's lot unless a check refuses it (the first that
// fails decides).
PurchaseReply buyCurrentLot(Console& con) {
    GameState& g = con.g;
    MerchantOffer& offer = g.hold.offers[static_cast<std::size_t>(g.hold.dealIndex)];
    const GoodsRecord& lot = goodsRecord(g, offer.goodsNumber);
    const float price = lotPrice(lot, offer.priceIndex);
    const std::string pressKey(g.tables.pressKeyText);
    if (shipFull(g)) return {"Hey Captain The Ship Is Full Mon " + pressKey};
    if (price > g.voyage.cash) return {"Hey Captain We Cant Afford That Shit " + pressKey};
    if (lot.quantity > g.hold.emptyHolds) return {"Hey Captain We Aint Got The Room For That Shit"};
    completePurchase(con, offer, lot, price);
    return {"I got the stuff stashed Captain " + pressKey, true};
}

void attemptPurchase(Console& con) {
    const PurchaseReply reply = buyCurrentLot(con);
    con.out.speakMessage(reply.words);
    if (con.settings.soundMode == SoundMode::On && reply.bought) con.sound.startJingle();
    con.keys.readKey();
}

}  // namespace

ScreenId runBuying(Console& con) {
    GameState& g = con.g;
    int servedSkips = 1;
    g.hold.dealIndex = 1;
    for (;;) {
        con.out.clearScreen();
        writeDockedHeader(con, Channel::Direct);
        if (g.hold.offers[static_cast<std::size_t>(g.hold.dealIndex)].served) {
            servedSkips += 1;
            if (servedSkips > servedSkipLimit) return leaveMarket(con);
            nextMerchant(g);
            continue;
        }
        showOffer(con);
        const Answer answer = askAboutDeal(con, g.tables.buyPrompts);
        if (answer == Answer::Exit) return leaveMarket(con);
        if (answer == Answer::No) {
            nextMerchant(g);
        } else {
            attemptPurchase(con);
        }
    }
}

}  // namespace quarnvol
