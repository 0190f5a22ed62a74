// The go-straight question: asked from the docked menu, or once the licence
// fee was refused, where No and Exit go back to paying it (a voyage ended
// then owes the fee: the owed-licence scenario follows that save).
#include <gtest/gtest.h>

#include "app/dispatcher.h"
#include "support/headless.h"
#include "support/new_voyage.h"

namespace quarnvol::testing {
namespace {

TEST(GoStraight, TheAnswerLeadsOnByWhereTheQuestionCameFrom) {
    struct Case {
        const char* name;
        ScreenId asked;
        const char* answer;
        ScreenId next;
    };
    const Case cases[] = {
        {"menu, yes", ScreenId::ConfirmGoStraight, "y", ScreenId::VoyageReport},
        {"menu, no", ScreenId::ConfirmGoStraight, "n", ScreenId::DockedLoop},
        {"menu, exit", ScreenId::ConfirmGoStraight, "e", ScreenId::DockedLoop},
        {"fee refused, yes", ScreenId::RefuseLicence, "y", ScreenId::VoyageReport},
        {"fee refused, no", ScreenId::RefuseLicence, "n", ScreenId::PayLicence},
        {"fee refused, exit", ScreenId::RefuseLicence, "e", ScreenId::PayLicence},
    };
    for (const Case& c : cases) {
        Headless h;
        setNewVoyage(h.g, 3);
        h.keys.type(c.answer);
        EXPECT_EQ(enterScreen(h.con, h.g, c.asked), c.next) << c.name;
        EXPECT_TRUE(h.spokeSomethingContaining("Captain are you sure that you want to go straight")) << c.name;
    }
}

}  // namespace
}  // namespace quarnvol::testing
