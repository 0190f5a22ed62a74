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

void GameReview::redrawInstructions() { drawInstructionsPage(con_); }
void GameReview::repeatDockedHeader() { writeDockedHeader(con_, Channel::Spoken); }
void GameReview::repeatMutiny() { quarnvol::repeatMutiny(con_); }
void GameReview::repeatDestinationList() { quarnvol::repeatDestinationList(con_); }
void GameReview::redrawVoyageReport() { quarnvol::redrawVoyageReport(con_); }
void GameReview::repeatBust() { quarnvol::repeatBust(con_); }
void GameReview::repeatStatusLines() { printStatusLines(con_, Channel::Spoken); }
void GameReview::showTripCosts() { quarnvol::showTripCosts(con_); }
void GameReview::showLicenceNotice() { quarnvol::showLicenceNotice(con_); }
void GameReview::repeatOffer() { showOffer(con_, DealLines::DealOnly); }
void GameReview::repeatManifestEntry() { showManifestEntry(con_, DealLines::DealOnly); }
void GameReview::repeatRetirement() { quarnvol::repeatRetirement(con_); }
void GameReview::speakProfitHint() { writeProfitHint(con_, Channel::Spoken); }
std::vector<std::string> GameReview::shipStatusLines() const { return quarnvol::shipStatusLines(con_.g); }

}  // namespace quarnvol
