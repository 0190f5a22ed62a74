#include "market/tables.h"

#include "state/game_state.h"

namespace quarnvol {

void loadTables(GameState& state) {
    state.planets = planetTable;
    state.typeNames = typeNameTable;
    state.unitNames = unitNameTable;
    state.goods = goodsTable;
    state.buyPrompts = buyPromptTable;
    state.sellPrompts = sellPromptTable;
    state.dockedPrompts = dockedPromptTable;
    state.instructionLines = instructionLineTable;
    state.pressKeyText = pressKeyText;
    state.planetTableHeader = planetTableHeader;
}

}  // namespace quarnvol
