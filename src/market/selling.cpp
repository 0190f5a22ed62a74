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

CargoEntry& currentEntry(GameState& g) { return g.hold.cargo[static_cast<std::size_t>(g.hold.dealIndex)]; }

// 49 to 97 percent where the goods sell dearest, 22 to 43 elsewhere.
int drawOfferedIndex(Console& con, const GoodsRecord& lot) {
    const int base = planetHasType(currentPlanetRecord(con.g), lot.sellType) ? 49 : 22;
    return con.dice.randomWhole(base, 2 * base - 1);
}

void wrapDealIndex(GameState& g) {
    if (g.hold.dealIndex > tableIndex(g.hold.cargoCount)) g.hold.dealIndex = 1;
}

ScreenId reportSoldOut(Console& con) {
    GameState& g = con.g;
    con.out.speakMessage("Like Wow Captain We sold all of our stash " + std::string(g.tables.pressKeyText));
    con.keys.readKey();
    con.out.clearScreen();
    writeDockedHeader(con, Channel::Direct);
    return ScreenId::DockedLoop;
}

// The later entries move down one place, keeping the purchase order; the
// place left free at the end is emptied.
void removeCurrentEntry(GameState& g) {
    const auto first = g.hold.cargo.begin() + g.hold.dealIndex;
    const auto end = g.hold.cargo.begin() + tableIndex(g.hold.cargoCount) + 1;
    std::move(first + 1, end, first);
    *(end - 1) = CargoEntry{};
    g.hold.cargoCount -= 1;
}

// Sells the whole lot of the current entry; true when the cash has reached
// the trillion mark and the voyage is won.
bool sellCurrentEntry(Console& con) {
    GameState& g = con.g;
    const CargoEntry& entry = currentEntry(g);
    const GoodsRecord& lot = goodsRecord(g, entry.goodsNumber);
    g.voyage.cash += lotPrice(lot, entry.offeredIndex);
    g.hold.emptyHolds += lot.quantity;
    removeCurrentEntry(g);
    g.hold.dealDays = static_cast<float>(con.dice.randomWhole(1, 4));
    g.voyage.day += g.hold.dealDays;
    return g.voyage.cash >= g.tables.trillionMark;
}

void closeTheDeal(Console& con) {
    GameState& g = con.g;
    printStatusLines(con);
    con.out.speakMessage("Captain its a done deal " + std::string(g.tables.pressKeyText));
    if (con.settings.soundMode == SoundMode::On) con.sound.startJingle();
    con.keys.readKey();
}

}  // namespace

void repriceCargo(Console& con) {
    GameState& g = con.g;
    for (int j = 1; j <= tableIndex(g.hold.cargoCount); ++j) {
        CargoEntry& entry = g.hold.cargo[static_cast<std::size_t>(j)];
        entry.offeredIndex = static_cast<float>(drawOfferedIndex(con, goodsRecord(g, entry.goodsNumber)));
    }
}

void showManifestEntry(Console& con, DealLines lines) {
    GameState& g = con.g;
    const CargoEntry& entry = currentEntry(g);
    const GoodsRecord& lot = goodsRecord(g, entry.goodsNumber);
    con.keys.show(ReviewInfo::ManifestEntry);

    writeDealLines(con, " CARGO manifest #", " is", lot, " We are being offerd ", lotPrice(lot, entry.offeredIndex));
    g.hold.hintGoods = tableIndex(entry.goodsNumber);

    con.out.moveCursor(7, 1);
    con.out.writeConsole(" price index =");
    con.out.writeConsole(formatNumber(entry.offeredIndex));
    con.out.writeConsole("percent we bought it at");
    con.out.writeConsole(formatNumber(entry.boughtIndex));
    con.out.writeConsole("percent", true);

    if (lines == DealLines::DealOnly) return;
    writeProfitHint(con, Channel::Direct);
}

ScreenId runSelling(Console& con) {
    GameState& g = con.g;
    g.hold.dealIndex = 1;
    for (;;) {
        if (g.hold.cargoCount == 0) return reportSoldOut(con);
        con.out.clearScreen();
        writeDockedHeader(con, Channel::Direct);
        showManifestEntry(con);
        const Answer answer = askAboutDeal(con, g.tables.sellPrompts);
        if (answer == Answer::Exit) return leaveMarket(con);
        if (answer == Answer::No) {
            g.hold.dealIndex += 1;
        } else {
            // the entry on show is sold: F4 and F5 have nothing to repeat
            con.keys.show(ReviewInfo::None);
            if (sellCurrentEntry(con)) return ScreenId::TrillionRecord;
            closeTheDeal(con);
        }
        wrapDealIndex(g);
    }
}

}  // namespace quarnvol
