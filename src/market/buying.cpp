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

void nextMerchant(Hold& hold) { hold.dealIndex = hold.dealIndex == merchantCount ? 1 : hold.dealIndex + 1; }

// The lot becomes the newest manifest entry, offered at the price paid
// until the next arrival.
void stowLot(Hold& hold, const MerchantOffer& offer) {
    hold.cargoCount += 1;
    CargoEntry& entry = hold.cargo[static_cast<std::size_t>(tableIndex(hold.cargoCount))];
    entry.goodsNumber = offer.goodsNumber;
    entry.boughtIndex = offer.priceIndex;
    entry.offeredIndex = offer.priceIndex;
}

// A manifest without a free entry counts as a full ship.
bool shipFull(const Hold& hold) {
    return hold.emptyHolds == 0 || tableIndex(hold.cargoCount) >= static_cast<int>(hold.cargo.size()) - 1;
}

// What the crew says about a lot, and whether it was bought.
struct PurchaseReply {
    std::string words;
    bool bought = false;
};

// One Buy visit: the merchants of the planet and the ship that buys from them.
class BuyingVisit {
public:
    BuyingVisit(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables)
        : con_(con), voyage_(voyage), hold_(hold), tables_(tables) {}

    ScreenId run() {
        int servedSkips = 1;
        hold_.dealIndex = 1;
        for (;;) {
            con_.out.clearScreen();
            writeDockedHeader(con_, voyage_, tables_, Channel::Direct);
            if (hold_.offers[static_cast<std::size_t>(hold_.dealIndex)].served) {
                servedSkips += 1;
                if (servedSkips > servedSkipLimit) return leaveMarket(con_, voyage_, tables_);
                nextMerchant(hold_);
                continue;
            }
            showOffer(con_, voyage_, hold_, tables_);
            const Answer answer = askAboutDeal(con_, tables_.buyPrompts);
            if (answer == Answer::Exit) return leaveMarket(con_, voyage_, tables_);
            if (answer == Answer::No) {
                nextMerchant(hold_);
            } else {
                attemptPurchase();
            }
        }
    }

private:
    void completePurchase(MerchantOffer& offer, const GoodsRecord& lot, float price) {
        con_.keys.show(ReviewInfo::None);
        offer.served = true;
        stowLot(hold_, offer);
        voyage_.cash -= price;
        hold_.emptyHolds -= lot.quantity;
        hold_.dealDays = static_cast<float>(con_.dice.randomWhole(2, 4));
        voyage_.day += hold_.dealDays;
        nextMerchant(hold_);
        printStatusLines(con_, voyage_, hold_);
    }

    // Buys the current merchant's lot unless a check refuses it (the first
    // that fails decides).
    PurchaseReply buyCurrentLot() {
        MerchantOffer& offer = hold_.offers[static_cast<std::size_t>(hold_.dealIndex)];
        const GoodsRecord& lot = goodsRecord(tables_, offer.goodsNumber);
        const float price = lotPrice(lot, offer.priceIndex);
        const std::string pressKey(tables_.pressKeyText);
        if (shipFull(hold_)) return {"Hey Captain The Ship Is Full Mon " + pressKey};
        if (price > voyage_.cash) return {"Hey Captain We Cant Afford That Shit " + pressKey};
        if (lot.quantity > hold_.emptyHolds) return {"Hey Captain We Aint Got The Room For That Shit"};
        completePurchase(offer, lot, price);
        return {"I got the stuff stashed Captain " + pressKey, true};
    }

    void attemptPurchase() {
        const PurchaseReply reply = buyCurrentLot();
        tellOfDeal(con_, reply.words, reply.bought);
    }

    Console& con_;
    Voyage& voyage_;
    Hold& hold_;
    const FixedTables& tables_;
};

}  // namespace

ScreenId runBuying(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables) {
    return BuyingVisit(con, voyage, hold, tables).run();
}

}  // namespace quarnvol
