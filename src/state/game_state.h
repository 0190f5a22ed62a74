#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/table_types.h"
#include "state/voyage_constants.h"

namespace quarnvol {

enum class SoundMode { On, EngineHum, Off };

// Everything the game knows while it runs. Every routine reads and writes
// these fields directly, under the names the game has always used for them.
// Values that take part in arithmetic are single precision, so sums and
// products round as the game expects (pigOdds settles at 4.999996).
// Tables and arrays are numbered from 1; entry 0 is unused.
struct GameState {
    // --- settings and console interaction ---
    std::string commandLine;  // leading blanks removed, a..z upper-cased
    SoundMode soundMode = SoundMode::On;
    int musicOn = 0;
    int musicIndex = 0;  // last tune phrase played, 1..67
    int quietStatus = 0;  // 1: repeat information goes straight to the screen
    std::string message;  // the crew's message, which F1 says again
    int messageAtBottom = 0;  // 1: the message line is row 25, else 16
    std::string keyText;
    int keyCode = 0;
    int firstKeyCode = 0;

    // --- voyage ---
    float cash = 0;  // thousands of dollars; negative is a debt
    float day = 0;
    float years = 0;
    float licenceDueDay = 0;
    float currentPlanet = 0;
    float destination = 0;
    int listCursor = 0;
    std::array<float, 17> planetX{};
    std::array<float, 17> planetY{};
    std::array<float, 17> planetZ{};
    std::array<float, 17> travelDays{};
    float crewCost = 0;
    float fuelCost = 0;
    float dockingCost = 0;
    float crewTotal = 0;
    float dockingTotal = 0;
    float fuelTotal = 0;
    float licenceTotal = 0;  // millions of dollars
    // 1 once the fee of the year `years` was refused and the voyage ended
    // unpaid; a game saved then charges it at its next docking
    int licenceOwed = 0;
    float pigOdds = 0;
    int inTransit = 0;
    int tripCancelled = 0;
    int departedBroke = 0;
    int resumedGame = 0;
    int firstArrival = 0;

    // --- market ---
    float emptyHolds = 0;
    float cargoCount = 0;
    std::array<CargoEntry, 24> cargo{};
    std::array<MerchantOffer, 11> offers{};
    float offerSpan = 0;
    float offerStart = 0;
    int dealIndex = 0;
    int servedSkips = 0;
    int dealDone = 0;
    float dealDays = 0;
    int hintGoods = 0;

    // --- records ---
    float totalProfit = 0;  // dollars
    std::string typedName;
    std::string saveFileName;
    std::string listedFile;
    std::string shownGameName;

    // --- fixed tables, loaded once at start-up (entry 0 unused) ---
    std::span<const PlanetRecord> planets;
    std::span<const std::string_view> typeNames;
    std::span<const std::string_view> unitNames;
    std::span<const GoodsRecord> goods;
    std::span<const std::string_view> buyPrompts;
    std::span<const std::string_view> sellPrompts;
    std::span<const std::string_view> dockedPrompts;
    std::span<const std::string_view> instructionLines;
    std::string_view pressKeyText;
    std::string_view planetTableHeader;
    float trillionMark = 0;
};

// An index into a table is the number rounded to the nearest whole number.
inline int tableIndex(float value) { return static_cast<int>(value + (value < 0 ? -0.5f : 0.5f)); }

}  // namespace quarnvol
