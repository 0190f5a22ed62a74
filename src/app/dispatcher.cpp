/*
 * Maps a screen's id to the routine that runs it, and passes back the id that routine returns. A
 * caller can therefore run the game as a loop, feeding the result in again until it is End. The
 * routines get the parts of the game state they need, while saving gets the whole of it.
 */
#include "app/dispatcher.h"

#include "app/docked_loop.h"
#include "app/quitting.h"
#include "app/screen_review.h"
#include "console/console.h"
#include "market/offers.h"
#include "market/selling.h"
#include "records/saved_games.h"
#include "records/trillion_record.h"
#include "records/voyage_report.h"
#include "voyage/arrival.h"
#include "voyage/destination.h"
#include "voyage/endings.h"

namespace quarnvol {

ScreenId enterScreen(Console& con, GameState& g, ScreenId screen) {
    // Set before the screen runs, since a screen may wait for keys before it returns and the
    // review keys must already match it.
    con.keys.show(reviewOnEntry(screen));
    switch (screen) {
        case ScreenId::DockedLoop: return dockedLoop(con, g.voyage, g.hold, g.tables);
        case ScreenId::Buying: return runBuying(con, g.voyage, g.hold, g.tables);
        case ScreenId::Selling: return runSelling(con, g.voyage, g.hold, g.tables);
        // The list cursor comes from the game state, where the review's repeat of the destination
        // list finds it too.
        case ScreenId::ChooseDestination:
            return chooseDestination(con, g.voyage, g.hold, g.galaxy, g.tables, g.listCursor);
        case ScreenId::SettleArrival: return settleArrival(con, g.voyage, g.tables);
        case ScreenId::DockWithoutTrip: return dockWithoutTrip(con, g.voyage, g.tables);
        case ScreenId::PayLicence: return payLicence(g.voyage);
        case ScreenId::ConfirmGoStraight: return confirmGoStraight(con, g.voyage, g.tables);
        case ScreenId::RefuseLicence: return refuseLicence(con, g.voyage, g.tables);
        case ScreenId::MutinyEnding: return mutinyEnding(con, g.tables, g.commandLine);
        case ScreenId::RetirementEnding: return retirementEnding(con, g.voyage, g.hold, g.tables);
        case ScreenId::ClosingSale: return closingSale(g.voyage, g.hold, g.tables);
        case ScreenId::VoyageReport: return showVoyageReport(con, g.voyage);
        case ScreenId::SaveGame: return saveGame(con, g);
        case ScreenId::TrillionRecord: return enterTrillionRecord(con, g.voyage, g.tables);
        case ScreenId::EndProgram: return endProgram(con);
        // End has no routine; it leaves the switch and is handed back unchanged, so the caller's
        // loop stops.
        case ScreenId::End: break;
    }
    return ScreenId::End;
}

}  // namespace quarnvol
