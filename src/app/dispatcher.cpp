#include "app/dispatcher.h"

#include "app/docked_loop.h"
#include "app/quitting.h"
#include "market/offers.h"
#include "market/selling.h"
#include "records/saved_games.h"
#include "records/trillion_record.h"
#include "records/voyage_report.h"
#include "voyage/arrival.h"
#include "voyage/destination.h"
#include "voyage/endings.h"

namespace quarnvol {

Screen enterScreen(Console& con, Screen screen) {
    switch (screen) {
        case Screen::DockedLoop: return dockedLoop(con);
        case Screen::Buying: return runBuying(con);
        case Screen::Selling: return runSelling(con);
        case Screen::ChooseDestination: return chooseDestination(con);
        case Screen::SettleArrival: return settleArrival(con);
        case Screen::PayLicence: return payLicence(con);
        case Screen::ConfirmGoStraight: return confirmGoStraight(con);
        case Screen::MutinyEnding: return mutinyEnding(con);
        case Screen::RetirementEnding: return retirementEnding(con);
        case Screen::ClosingSale: return closingSale(con);
        case Screen::VoyageReport: return showVoyageReport(con);
        case Screen::SaveGame: return saveGame(con);
        case Screen::TrillionRecord: return enterTrillionRecord(con);
        case Screen::EndProgram: return endProgram(con);
        case Screen::End: break;
    }
    return Screen::End;
}

}  // namespace quarnvol
