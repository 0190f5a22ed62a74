#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnvol {

// What F2 shows again.
enum class ReviewScreen { None, Docked, Mutiny, DestinationList, VoyageReport, Bust };

// What F4 shows again; F5 speaks the profit hint beside an offer, a manifest
// entry or the retirement.
enum class ReviewInfo { None, TripCosts, LicenceNotice, Offer, ManifestEntry, Retirement };

// What the screens on show registered with the key wait for F2 to F5.
struct ShownForReview {
    ReviewScreen screen = ReviewScreen::None;
    ReviewInfo info = ReviewInfo::None;
    bool instructionsPage = false;  // waiting for its key: F2 draws it again
};

// What a screen of the flow registers for F2 (and F3) and for F4 (and F5) as
// it is entered; nothing where what the screens before it registered stays.
struct ReviewOnEntry {
    std::optional<ReviewScreen> screen;
    std::optional<ReviewInfo> info;
};

// The review keys redraw screens that other parts of the game own, and the
// status key tells what the voyage knows of the ship. The key
// routine picks the screen from what the screens on show registered and calls
// its owner through this interface; the owner draws and returns, and the key
// wait goes on.
class ReviewScreens {
public:
    virtual ~ReviewScreens() = default;
    virtual void redrawInstructions() = 0;     // F2 on the instructions page
    virtual void repeatDockedHeader() = 0;     // F2, ReviewScreen::Docked
    virtual void repeatMutiny() = 0;           // F2, ReviewScreen::Mutiny
    virtual void repeatDestinationList() = 0;  // F2, ReviewScreen::DestinationList
    virtual void redrawVoyageReport() = 0;     // F2, ReviewScreen::VoyageReport
    virtual void repeatBust() = 0;             // F2, ReviewScreen::Bust
    virtual void repeatStatusLines() = 0;      // F3, ReviewScreen::Docked
    virtual void showTripCosts() = 0;          // F4, ReviewInfo::TripCosts
    virtual void showLicenceNotice() = 0;      // F4, ReviewInfo::LicenceNotice
    virtual void repeatOffer() = 0;            // F4, ReviewInfo::Offer
    virtual void repeatManifestEntry() = 0;    // F4, ReviewInfo::ManifestEntry
    virtual void repeatRetirement() = 0;       // F4, ReviewInfo::Retirement
    virtual void speakProfitHint() = 0;        // F5, beside an offer, an entry or the retirement
    // F8, once the voyage has its planet: the ship's status, one utterance a
    // line, heard without a change on the screen
    [[nodiscard]] virtual std::vector<std::string> shipStatusLines() const = 0;
};

// The review screens the key routine was given: a review key that comes
// before they are set is a fault of the program.
inline ReviewScreens& reviewScreensSet(ReviewScreens* review) {
    if (review == nullptr) throw std::logic_error("a review key came before the review screens were set");
    return *review;
}

}  // namespace quarnvol
