/*
 * Fills a FixedTables from the constant tables of the header, which has to happen before other
 * market code looks up goods, planets, type names or prompts through it.
 */
#include "market/tables.h"

#include "state/game_state.h"

namespace quarnvol {

void loadTables(FixedTables& tables) {
    tables.planets = planetTable;
    tables.typeNames = typeNameTable;
    tables.unitNames = unitNameTable;
    tables.goods = goodsTable;
    tables.buyPrompts = buyPromptTable;
    tables.sellPrompts = sellPromptTable;
    tables.dockedPrompts = dockedPromptTable;
    tables.instructionLines = instructionLineTable;
    tables.pressKeyText = pressKeyText;
    tables.planetTableHeader = planetTableHeader;
}

}  // namespace quarnvol
