#pragma once

namespace quarnvol {

// The review keys redraw screens that other parts of the game own. The key
// routine marks what it asks for in the game state (the redisplay marks,
// lineIndex = 13 for the destination list) and then calls the owner through
// this interface; the owner draws and returns, and the key wait goes on.
class ReviewScreens {
public:
    virtual ~ReviewScreens() = default;
    virtual void redrawInstructions() {}     // F2 on the instructions page
    virtual void repeatMutiny() {}           // F2, reviewScreen 2
    virtual void repeatDestinationList() {}  // F2, reviewScreen 3
    virtual void redrawVoyageReport() {}     // F2, reviewScreen 5
    virtual void repeatBust() {}             // F2, reviewScreen 6
    virtual void showTripCosts() {}          // F4, reviewInfo 1
    virtual void showLicenceNotice() {}      // F4, reviewInfo 2
    virtual void repeatOffer() {}            // F4, reviewInfo 3
    virtual void repeatManifestEntry() {}    // F4, reviewInfo 4
    virtual void repeatRetirement() {}       // F4, reviewInfo 5
    virtual void speakProfitHint() {}        // F5, reviewInfo above 2
};

}  // namespace quarnvol
