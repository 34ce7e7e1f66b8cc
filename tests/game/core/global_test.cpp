// The run state: challenge resets, the customer count that never goes below 0, the duration format and
// hit tests without an interface.
#include "game/core/global.h"

#include <gtest/gtest.h>

#include "engine/application.h"

namespace Quillory {
namespace {

TEST(Global, FormatSecondsDropsZeroHoursAndWholeDays) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},       {59, "00:59"},       {61, "01:01"},     {3599, "59:59"},
        {3600, "01:00:00"}, {86399, "23:59:59"}, {90000, "01:00:00"}, {86400, "00:00"},
        {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Global::FormatSeconds(seconds), text) << seconds;
}

TEST(Global, CustomerCountNeverGoesBelowZero) {
    Global::customerCnt = 0;
    Global::IncreaseCustomerCount();
    Global::DecreaseCustomerCount();
    Global::DecreaseCustomerCount();
    EXPECT_EQ(Global::GetCustomerCount(), 0);
    Global::IncreaseCustomerCount();
    EXPECT_EQ(Global::GetCustomerCount(), 1);
    Global::customerCnt = -3;  // written directly, as a plain field can be
    EXPECT_EQ(Global::GetCustomerCount(), 0);
    Global::customerCnt = 0;
}

TEST(Global, StartChallengeResetsTheCountersAndTheResult) {
    Global::SetChallengeCommonUserCnt(4);
    Global::SetTaskCommonUserRealCnt(2);
    Global::SetChallengeSuc(true);
    Global::TaskProductCnt()[nullptr] = 3;
    Global::SetInChallenge(true);
    Global::StartChallenge();
    EXPECT_EQ(Global::ChallengeCommonUserCnt(), 0);
    EXPECT_EQ(Global::TaskCommonUserRealCnt(), 0);
    EXPECT_FALSE(Global::ChallengeSuc());
    EXPECT_TRUE(Global::TaskProductCnt().empty());
    EXPECT_TRUE(Global::InChallenge());  // the controller owns this flag
    Global::SetInChallenge(false);
}

TEST(Global, HitTestsFindNothingWithoutAnEventSystem) {
    engine::Application app;
    EXPECT_FALSE(Global::IsPointerOverUIObject({540, 960}));
    EXPECT_EQ(Global::ClickObject({540, 960}), nullptr);
}

}  // namespace
}  // namespace Quillory
