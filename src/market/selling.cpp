/*
 * Prices the cargo for the current planet and runs the Sell visit over it. repriceCargo has to run
 * before the visit, because showManifestEntry and the sale both read the offeredIndex it stores.
 * The visit walks the manifest by the hold's dealIndex: No steps to the next entry, Yes sells the
 * whole lot and closes the gap, and the walk wraps round until Exit, an empty manifest or a win.
 */
#include "market/selling.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "market/lots.h"
#include "market/profit_hint.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

CargoEntry& currentEntry(Hold& hold) { return hold.cargo[static_cast<std::size_t>(hold.dealIndex)]; }

// 49 to 97 percent where the goods sell dearest, 22 to 43 elsewhere.
int drawOfferedIndex(Console& con, const PlanetRecord& planet, const GoodsRecord& lot) {
    // The lowest index here, 22, is above the 16 that caps an offer where goods are cheap, so a
    // lot bought there sells at a profit anywhere. One bought at 29 can lose where its buyers are
    // not the dearest.
    const int base = planetHasType(planet, lot.sellType) ? 49 : 22;
    return con.dice.randomWhole(base, 2 * base - 1);
}

// Needed after a No on the last entry and after selling the last entry. With an empty manifest it
// leaves 1, and the visit's next pass ends on the zero count.
void wrapDealIndex(Hold& hold) {
    if (hold.dealIndex > tableIndex(hold.cargoCount)) hold.dealIndex = 1;
}

// The later entries move down one place, keeping the purchase order; the
// place left free at the end is emptied.
void removeCurrentEntry(Hold& hold) {
    // Needs dealIndex between 1 and cargoCount. With dealIndex 2 of 4 entries, 3 and 4 move to
    // places 2 and 3, place 4 is emptied and the count becomes 3. dealIndex itself stays, so it
    // now names the entry that followed the sold one.
    const auto first = hold.cargo.begin() + hold.dealIndex;
    const auto end = hold.cargo.begin() + tableIndex(hold.cargoCount) + 1;
    std::move(first + 1, end, first);
    *(end - 1) = CargoEntry{};
    hold.cargoCount -= 1;
}

// One Sell visit: the manifest offered to the buyers of the planet, entry by
// entry.
class SellingVisit {
public:
    SellingVisit(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables)
        : con_(con), voyage_(voyage), hold_(hold), tables_(tables) {}

    ScreenId run() {
        hold_.dealIndex = 1;
        for (;;) {
            // Tested on every pass, so it covers both a visit begun with nothing aboard and the
            // sale of the last lot.
            if (hold_.cargoCount == 0) return reportSoldOut();
            con_.out.clearScreen();
            writeDockedHeader(con_, voyage_, tables_, Channel::Direct);
            showManifestEntry(con_, hold_, tables_);
            const Answer answer = askAboutDeal(con_, tables_.sellPrompts);
            if (answer == Answer::Exit) return leaveMarket(con_, voyage_, tables_);
            if (answer == Answer::No) {
                hold_.dealIndex += 1;
            } else {
                // the entry on show is sold: F4 and F5 have nothing to repeat
                con_.keys.show(ReviewInfo::None);
                // A winning sale leaves at once, without the status lines, the jingle or the key
                // wait of closeTheDeal.
                if (sellCurrentEntry()) return ScreenId::TrillionRecord;
                closeTheDeal();
            }
            wrapDealIndex(hold_);
        }
    }

private:
    ScreenId reportSoldOut() {
        con_.out.speakMessage("Like Wow Captain We sold all of our stash " + std::string(tables_.pressKeyText));
        con_.keys.readKey();
        con_.out.clearScreen();
        writeDockedHeader(con_, voyage_, tables_, Channel::Direct);
        return ScreenId::DockedLoop;
    }

    // Sells the whole lot of the current entry; true when the cash has
    // reached the trillion mark and the voyage is won.
    bool sellCurrentEntry() {
        const CargoEntry& entry = currentEntry(hold_);
        const GoodsRecord& lot = goodsRecord(tables_, entry.goodsNumber);
        voyage_.cash += lotPrice(lot, entry.offeredIndex);
        hold_.emptyHolds += lot.quantity;
        // Must follow the reads of price and quantity: `entry` is a reference into the manifest,
        // and after the move it refers to the next lot or to an emptied place.
        removeCurrentEntry(hold_);
        hold_.dealDays = static_cast<float>(con_.dice.randomWhole(1, 4));
        voyage_.day += hold_.dealDays;
        return voyage_.cash >= tables_.trillionMark;
    }

    void closeTheDeal() {
        // Drawn from the voyage and hold as the sale left them. The key wait that follows keeps
        // them on screen, since the next pass clears it.
        printStatusLines(con_, voyage_, hold_);
        tellOfDeal(con_, "Captain its a done deal " + std::string(tables_.pressKeyText), true);
    }

    Console& con_;
    Voyage& voyage_;
    Hold& hold_;
    const FixedTables& tables_;
};

}  // namespace

void repriceCargo(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables) {
    for (int j = 1; j <= tableIndex(hold.cargoCount); ++j) {
        CargoEntry& entry = hold.cargo[static_cast<std::size_t>(j)];
        const GoodsRecord& lot = goodsRecord(tables, entry.goodsNumber);
        // Only the offered index is replaced; boughtIndex stays for the comparison on row 7.
        entry.offeredIndex = static_cast<float>(drawOfferedIndex(con, currentPlanetRecord(tables, voyage), lot));
    }
}

void showManifestEntry(Console& con, Hold& hold, const FixedTables& tables, DealLines lines) {
    const CargoEntry& entry = currentEntry(hold);
    const GoodsRecord& lot = goodsRecord(tables, entry.goodsNumber);
    con.keys.show(ReviewInfo::ManifestEntry);

    writeDealLines(con, hold, tables, " CARGO manifest #", " is", lot, " We are being offerd ",
                   lotPrice(lot, entry.offeredIndex));
    // Set ahead of the DealOnly return, so a redraw of the deal alone updates the hint's goods
    // too.
    hold.hintGoods = tableIndex(entry.goodsNumber);

    con.out.moveCursor(7, 1);
    con.out.writeConsole(" price index =");
    con.out.writeConsole(formatNumber(entry.offeredIndex));
    con.out.writeConsole("percent we bought it at");
    con.out.writeConsole(formatNumber(entry.boughtIndex));
    con.out.writeConsole("percent", true);

    if (lines == DealLines::DealOnly) return;
    writeProfitHint(con, tables, hold.hintGoods, Channel::Direct);
}

ScreenId runSelling(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables) {
    return SellingVisit(con, voyage, hold, tables).run();
}

}  // namespace quarnvol
