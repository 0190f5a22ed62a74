/*
 * Answers the review keys by calling the routines that draw or speak the screens, with the console
 * and game state the object was built on. It keeps no copy of what was shown: a repeat is made
 * afresh from the state as it stands when the key is pressed.
 */
#include "app/game_review.h"

#include "app/startup.h"
#include "console/status_lines.h"
#include "market/offers.h"
#include "market/profit_hint.h"
#include "market/selling.h"
#include "records/voyage_report.h"
#include "voyage/arrival.h"
#include "voyage/destination.h"
#include "voyage/endings.h"
#include "voyage/jump.h"
#include "voyage/ship_status.h"

namespace quarnvol {

void GameReview::redrawInstructions() { drawInstructionsPage(con_, g_.tables); }
void GameReview::repeatDockedHeader() { writeDockedHeader(con_, g_.voyage, g_.tables, Channel::Spoken); }
// The namespace must be spelt out here and in the similar calls below: inside the class the plain
// name finds the member itself, which takes no arguments, and the call would not compile.
void GameReview::repeatMutiny() { quarnvol::repeatMutiny(con_, g_.tables); }
void GameReview::repeatDestinationList() {
    quarnvol::repeatDestinationList(con_, g_.voyage, g_.galaxy, g_.tables, g_.listCursor);
}
void GameReview::redrawVoyageReport() { quarnvol::redrawVoyageReport(con_, g_.voyage); }
void GameReview::repeatBust() { quarnvol::repeatBust(con_, g_.tables); }
void GameReview::repeatStatusLines() { printStatusLines(con_, g_.voyage, g_.hold, Channel::Spoken); }
void GameReview::showTripCosts() { quarnvol::showTripCosts(con_, g_.voyage); }
void GameReview::showLicenceNotice() { quarnvol::showLicenceNotice(con_, g_.voyage); }
// Asks for the deal lines alone, as does the manifest entry below.
void GameReview::repeatOffer() { showOffer(con_, g_.voyage, g_.hold, g_.tables, DealLines::DealOnly); }
void GameReview::repeatManifestEntry() { showManifestEntry(con_, g_.hold, g_.tables, DealLines::DealOnly); }
void GameReview::repeatRetirement() { quarnvol::repeatRetirement(con_, g_.voyage, g_.hold, g_.tables); }
void GameReview::speakProfitHint() { writeProfitHint(con_, g_.tables, g_.hold.hintGoods, Channel::Spoken); }
std::vector<std::string> GameReview::shipStatusLines() const {
    return quarnvol::shipStatusLines(g_.voyage, g_.hold, g_.tables);
}

}  // namespace quarnvol
