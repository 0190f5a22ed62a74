#pragma once

namespace quarnvol {

class Console;

// Where the goods of hintGoods are best bought and sold, rows 9 and 10.
void showProfitHint(Console& con);   // silent
void speakProfitHint(Console& con);  // spoken (F5)

}  // namespace quarnvol
