#include "market/tables.h"

#include "state/game_state.h"

namespace quarnvol {

void loadTables(GameState& state) {
    state.tables.planets = planetTable;
    state.tables.typeNames = typeNameTable;
    state.tables.unitNames = unitNameTable;
    state.tables.goods = goodsTable;
    state.tables.buyPrompts = buyPromptTable;
    state.tables.sellPrompts = sellPromptTable;
    state.tables.dockedPrompts = dockedPromptTable;
    state.tables.instructionLines = instructionLineTable;
    state.tables.pressKeyText = pressKeyText;
    state.tables.planetTableHeader = planetTableHeader;
}

}  // namespace quarnvol
