// What each screen of the flow registers for the review keys as it is
// entered. What changes while a screen is on show (an offer or a manifest
// entry and the deal that ends it, the licence notice, the destination list
// and the jump's questions, the bust notice, the instructions page) is
// registered where it is drawn.
#include "app/screen_review.h"

namespace quarnvol {

namespace {
constexpr std::optional<ReviewScreen> keepScreen;
constexpr std::optional<ReviewInfo> keepInfo;
}  // namespace

ReviewOnEntry reviewOnEntry(ScreenId screen) {
    switch (screen) {
        // after an arrival F4 repeats the trip costs until Buy or Sell
        case ScreenId::DockedLoop: return {ReviewScreen::Docked, keepInfo};
        case ScreenId::Buying:
        case ScreenId::Selling: return {keepScreen, ReviewInfo::None};
        case ScreenId::SettleArrival: return {ReviewScreen::Docked, ReviewInfo::TripCosts};
        case ScreenId::PayLicence: return {keepScreen, ReviewInfo::None};
        case ScreenId::MutinyEnding: return {ReviewScreen::Mutiny, ReviewInfo::None};
        case ScreenId::RetirementEnding: return {ReviewScreen::Docked, ReviewInfo::Retirement};
        case ScreenId::VoyageReport: return {ReviewScreen::VoyageReport, ReviewInfo::None};
        case ScreenId::SaveGame:
        case ScreenId::EndProgram: return {ReviewScreen::None, ReviewInfo::None};
        // the question of the docked menu or the licence, the sale of the
        // cargo on retiring and the record keep what was registered; the
        // destination list registers itself as it is drawn
        case ScreenId::ChooseDestination:
        case ScreenId::DockWithoutTrip:
        case ScreenId::ConfirmGoStraight:
        case ScreenId::RefuseLicence:
        case ScreenId::ClosingSale:
        case ScreenId::TrillionRecord:
        case ScreenId::End: break;
    }
    return {keepScreen, keepInfo};
}

}  // namespace quarnvol
