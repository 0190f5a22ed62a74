// Stepping by ear through what was said: back from the newest, forward
// again, both ends, and what new words do to the step.
#include "console/message_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnvol::testing {
namespace {

// Steps by the keys in `steps` ('b' back, 'f' forward); each step's answer,
// "end" where there was none.
std::vector<std::string> walk(MessageHistory& history, std::string_view steps) {
    std::vector<std::string> heard;
    for (const char step : steps) {
        const auto said = step == 'b' ? history.stepBack() : history.stepForward();
        heard.push_back(said.value_or("end"));
    }
    return heard;
}

MessageHistory historyOf(std::initializer_list<const char*> utterances) {
    MessageHistory history;
    for (const char* u : utterances) history.record(u);
    return history;
}

TEST(MessageHistory, StepsBackFromTheNewestAndForwardAgainStoppingAtBothEnds) {
    struct Case {
        const char* name;
        std::string_view steps;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"back to the oldest and past it", "bbbb", {"c", "b", "a", "end"}},
        {"past the oldest the step stays on it", "bbbbf", {"c", "b", "a", "end", "b"}},
        {"forward to the newest and past it", "bbbfff", {"c", "b", "a", "b", "c", "end"}},
        {"forward before any step back is at the end already", "fb", {"end", "c"}},
    };
    for (const Case& c : cases) {
        MessageHistory history = historyOf({"a", "b", "c"});
        EXPECT_EQ(walk(history, c.steps), c.heard) << c.name;
    }
    MessageHistory empty;
    EXPECT_EQ(walk(empty, "bf"), (std::vector<std::string>{"end", "end"}));
}

TEST(MessageHistory, SomethingSaidAnewPutsTheStepAfterTheNewest) {
    MessageHistory history = historyOf({"a", "b", "c"});
    EXPECT_EQ(walk(history, "bb"), (std::vector<std::string>{"c", "b"}));
    history.record("d");
    EXPECT_EQ(walk(history, "bf"), (std::vector<std::string>{"d", "end"}));
}

TEST(MessageHistory, KeepsTheLastFiftyAndWhatIsSaidTwiceRunningOnce) {
    MessageHistory history;
    for (int i = 1; i <= 60; ++i) {
        history.record(std::to_string(i));
        history.record(std::to_string(i));  // F1 says the message again
    }
    std::vector<std::string> heard = walk(history, std::string(51, 'b'));
    ASSERT_EQ(heard.size(), 51u);
    EXPECT_EQ(heard.front(), "60");
    EXPECT_EQ(heard[49], "11");
    EXPECT_EQ(heard[50], "end");
    history.record("1");
    history.record("60");  // not the newest any more: kept again
    EXPECT_EQ(walk(history, "bbb"), (std::vector<std::string>{"60", "1", "60"}));
}

}  // namespace
}  // namespace quarnvol::testing
