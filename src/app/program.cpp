#include "app/program.h"

#include "app/dispatcher.h"
#include "app/game_review.h"
#include "app/startup.h"
#include "console/console.h"

namespace quarnvol {

void runProgram(Console& con) {
    GameReview review(con);
    con.setReview(review);
    for (Screen next = startProgram(con); next != Screen::End;) next = enterScreen(con, next);
}

}  // namespace quarnvol
