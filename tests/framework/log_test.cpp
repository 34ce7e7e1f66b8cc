/*
 * Checks how placeholders are filled in and that a LogCapture collects messages of different
 * levels, in order, until it is cleared.
 */
#include "framework/log.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(LogTest, FormatsPositionalPlaceholders) {
    struct Case {
        const char* text;
        std::string expected;
    };
    // The arguments are "Main" and 7, so {2} has no value and stays as written, like {x} and the
    // unclosed brace.
    const Case cases[] = {
        {"Load '{0}' OK.", "Load 'Main' OK."},
        {"{1} before {0}, {1} again", "7 before Main, 7 again"},
        {"escaped {{0}} braces", "escaped {0} braces"},
        {"missing {2} and {x} and {", "missing {2} and {x} and {"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Format(c.text, "Main", 7), c.expected) << c.text;
    // No trailing zeros are added, unlike std::to_string, which would give "2.500000".
    EXPECT_EQ(Log::Format("{0}", 2.5f), "2.5");
}

TEST(LogTest, CaptureCollectsLevelAndMessageUntilCleared) {
    LogCapture capture;
    Log::Debug("hidden {0}", 1);
    Log::Warning("Can not find '{0}'.", "x");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0], "DEBUG hidden 1");
    EXPECT_EQ(capture.Lines()[1], "WARNING Can not find 'x'.");
    EXPECT_TRUE(capture.Contains("find 'x'"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace framework
