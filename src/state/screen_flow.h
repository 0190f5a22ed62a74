#pragma once

namespace quarnvol {

// The screens that enter one another. Each entered routine does its work
// and hands back the screen that comes next; the dispatcher runs them in a
// flat loop, so a voyage of thousands of screens keeps a constant stack.
enum class ScreenId {
    DockedLoop,
    Buying,
    Selling,
    ChooseDestination,
    SettleArrival,
    DockWithoutTrip,
    PayLicence,
    ConfirmGoStraight,
    RefuseLicence,
    VoyageReport,
    SaveGame,
    MutinyEnding,
    RetirementEnding,
    ClosingSale,
    TrillionRecord,
    EndProgram,
    End,
};

}  // namespace quarnvol
