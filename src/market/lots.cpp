/*
 * Looks up, prices and prints a lot of goods, and puts the question and the closing message of a
 * deal to the player. Both market screens draw through writeDealLines, which takes the deal's
 * number from the hold's dealIndex and a price already worked out by lotPrice. In a Sell visit
 * askAboutDeal follows the drawing, tellOfDeal follows a sale, and leaveMarket answers Exit.
 */
#include "market/lots.h"

#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "state/table_reads.h"
#include "text/number_text.h"

namespace quarnvol {

const GoodsRecord& goodsRecord(const FixedTables& tables, float goodsNumber) { return goodsAt(tables, goodsNumber); }

const PlanetRecord& currentPlanetRecord(const FixedTables& tables, const Voyage& voyage) {
    return planetAt(tables, voyage.currentPlanet);
}

// The type is compared as a character, so it must be a single digit. With digits "34", types 3 and
// 4 match; with "1", the first and last digit are the same one.
bool planetHasType(const PlanetRecord& planet, int type) {
    const std::string_view digits = planet.typeDigits;
    // front() and back() must not be called on an empty view, which is what planet entry 0 holds.
    if (digits.empty()) return false;
    const char wanted = static_cast<char>('0' + type);
    return digits.front() == wanted || digits.back() == wanted;
}

// A base price of 100 at index 16 gives 100 x 1.16 = 116.
float lotPrice(const GoodsRecord& lot, float priceIndex) {
    return lot.basePrice * (priceIndex / 100.0f + 1.0f);
}

std::string lotUnit(const FixedTables& tables, const GoodsRecord& lot) {
    std::string unit(tables.unitNames[static_cast<std::size_t>(lot.unit)]);
    if (lot.quantity > 1) unit += 's';
    return unit;
}

void writeLotSize(Console& con, const FixedTables& tables, const GoodsRecord& lot) {
    con.out.writeConsole(formatNumber(lot.quantity));
    con.out.writeConsole(lotUnit(tables, lot));
}

void writeSpokenPrice(Console& con, float price) { printMoney(con, price, Channel::Spoken); }

void writeDealLines(Console& con, const Hold& hold, const FixedTables& tables, std::string_view heading,
                    std::string_view afterNumber, const GoodsRecord& lot, std::string_view beforePrice, float price) {
    con.out.moveCursor(3, 1);
    con.out.writeConsole(heading);
    con.out.writeConsole(formatNumber(static_cast<float>(hold.dealIndex)));
    con.out.writeConsole(afterNumber, true);

    con.out.moveCursor(5, 1);
    writeLotSize(con, tables, lot);
    con.out.writeConsole(" of " + std::string(lot.name) + std::string(beforePrice));
    writeSpokenPrice(con, price);
}

Answer askAboutDeal(Console& con, std::span<const std::string_view> prompts) {
    // Entry 0 of the prompts is unused, so the draw starts at 1; the span must hold at least eight
    // entries.
    const int pick = con.dice.randomWhole(1, 7);
    con.out.showMessage(std::string(prompts[static_cast<std::size_t>(pick)]));
    return askYesNoExit(con);
}

void tellOfDeal(Console& con, const std::string& words, bool done) {
    con.out.speakMessage(words);
    if (con.settings.soundMode == SoundMode::On && done) con.sound.startJingle();
    con.keys.readKey();
}

ScreenId leaveMarket(Console& con, const Voyage& voyage, const FixedTables& tables) {
    con.out.clearScreen();
    writeDockedHeader(con, voyage, tables, Channel::Spoken);
    con.keys.show(ReviewInfo::None);
    return ScreenId::DockedLoop;
}

}  // namespace quarnvol
