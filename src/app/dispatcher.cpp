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

ScreenId enterScreen(Console& con, ScreenId screen) {
    con.keys.show(reviewOnEntry(screen));
    switch (screen) {
        case ScreenId::DockedLoop: return dockedLoop(con);
        case ScreenId::Buying: return runBuying(con);
        case ScreenId::Selling: return runSelling(con);
        case ScreenId::ChooseDestination: return chooseDestination(con);
        case ScreenId::SettleArrival: return settleArrival(con);
        case ScreenId::DockWithoutTrip: return dockWithoutTrip(con);
        case ScreenId::PayLicence: return payLicence(con);
        case ScreenId::ConfirmGoStraight: return confirmGoStraight(con);
        case ScreenId::RefuseLicence: return refuseLicence(con);
        case ScreenId::MutinyEnding: return mutinyEnding(con);
        case ScreenId::RetirementEnding: return retirementEnding(con);
        case ScreenId::ClosingSale: return closingSale(con);
        case ScreenId::VoyageReport: return showVoyageReport(con);
        case ScreenId::SaveGame: return saveGame(con);
        case ScreenId::TrillionRecord: return enterTrillionRecord(con);
        case ScreenId::EndProgram: return endProgram(con);
        case ScreenId::End: break;
    }
    return ScreenId::End;
}

}  // namespace quarnvol
