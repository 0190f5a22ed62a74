#include "market/offers.h"

#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "market/lots.h"
#include "market/profit_hint.h"
#include "state/voyage_constants.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

// Early voyages see the cheap records at the top of the table; the window
// widens by two records an arrival, then slides down towards the dear end.
void moveOfferWindow(GameState& g) {
    if (g.hold.offerSpan < widestOfferSpan) g.hold.offerSpan += offerSpanStep;
    if (g.hold.offerSpan == widestOfferSpan && g.hold.offerStart < lastOfferStart) g.hold.offerStart += 1;
}

// 5 to 16 percent where the goods are bought cheaply, 18 to 29 elsewhere.
int drawPriceIndex(Console& con, const GoodsRecord& lot) {
    const int base = planetHasType(currentPlanetRecord(con.g), lot.buyType) ? 5 : 18;
    return con.dice.randomWhole(base, base + 11);
}

}  // namespace

void generateOffers(Console& con) {
    GameState& g = con.g;
    moveOfferWindow(g);
    const int first = tableIndex(g.hold.offerStart);
    const int last = tableIndex(g.hold.offerStart + g.hold.offerSpan) - 1;
    for (int m = 1; m <= merchantCount; ++m) {
        MerchantOffer& offer = g.hold.offers[m];
        offer.goodsNumber = static_cast<float>(con.dice.randomWhole(first, last));
        offer.priceIndex = static_cast<float>(drawPriceIndex(con, goodsRecord(g, offer.goodsNumber)));
        offer.served = false;
    }
}

void showOffer(Console& con, DealLines lines) {
    GameState& g = con.g;
    const MerchantOffer& offer = g.hold.offers[static_cast<std::size_t>(g.hold.dealIndex)];
    const GoodsRecord& lot = goodsRecord(g, offer.goodsNumber);
    con.keys.show(ReviewInfo::Offer);

    writeDealLines(con, " merchant #", " is offering", lot, " for ", lotPrice(lot, offer.priceIndex));

    con.out.moveCursor(7, 1);
    con.out.writeConsole(" price index =");
    con.out.writeConsole(formatNumber(offer.priceIndex));
    con.out.writeConsole(" percent");

    if (lines == DealLines::DealOnly) return;
    g.hold.hintGoods = tableIndex(offer.goodsNumber);
    writeProfitHint(con, Channel::Direct);
    printStatusLines(con);
}

}  // namespace quarnvol
