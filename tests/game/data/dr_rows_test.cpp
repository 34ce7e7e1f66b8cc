// Row classes reading a line: failures name the column, per-table cell rules (remarks, bool and int
// flags, the two-image cell) and the row operations that need only the row.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/dr_acheive.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_parts.h"
#include "game/data/dr_task.h"

namespace Quillory {
namespace {

template <class Row>
Row ParseRow(const std::string& line) {
    Row row;
    EXPECT_TRUE(row.ParseDataRow(line, 0, line.size(), {}));
    return row;
}

// The what() of parsing line as a Row, or "" when it parses.
template <class Row>
std::string ParseError(const std::string& line) {
    try {
        Row row;
        row.ParseDataRow(line, 0, line.size(), {});
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A Burger line with the given making-time columns (TimeRelLevel, MakingTime).
std::string BurgerLine(const std::string& timeRelLevel, const std::string& makingTime) {
    return "\t3\t1\t1\tBurger_3\t100,10101,20101,101\t30\t" + timeRelLevel + "\t" + makingTime +
           "\t10,20\t5,6,7\t0";
}

TEST(DataRows, BadOrMissingCellNamesTheColumn) {
    EXPECT_EQ(ParseError<DRBurger>(BurgerLine("1,,25", "3")),
              "column 7 'TimeRelLevel', cell \"1,,25\": item 2 \"\": empty, expected an integer");
    EXPECT_EQ(ParseError<DRBurger>("\t3\t1\t1\tBurger_3\t100,101\t30"),
              "column 7 'TimeRelLevel': missing cell, the line ends after cell 6");
    EXPECT_EQ(ParseError<DRSound>("\t2\tcoin\tGotCoin\t0\t1\t1\t0\t100"),
              "column 5 'Loop', cell \"1\": not True or False");
    EXPECT_EQ(ParseError<DRChallenge>("\t7\t50\tBoss1\t2\tFalse\t12abc"),
              "column 6 'Target', cell \"12abc\": Invalid numeric string.");
    EXPECT_EQ(ParseError<DRSound>("\t2\tcoin\tGotCoin\t0\tfalse\t1\t0\t100\textra"), "");
}

TEST(DataRows, AssetRowsIgnoreTheRemark) {
    for (const char* remark : {"restaurant of scene 1", ""}) {
        DREntity entity = ParseRow<DREntity>(std::string("\t1\t") + remark + "\tGameBackground");
        EXPECT_EQ(entity.Id(), 1);
        EXPECT_EQ(entity.AssetName(), "GameBackground");
    }
    DRUIForm form = ParseRow<DRUIForm>("\t4\t\"a \"quoted\" remark\"\tShopForm\tPopup\tTRUE");
    EXPECT_EQ(form.AssetName(), "ShopForm");
    EXPECT_EQ(form.UIGroupName(), "Popup");
    EXPECT_TRUE(form.PauseCoveredUIForm());
}

TEST(DataRows, AchievementIsEnabledOnlyByOne) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& [cell, enabled] : cases) {
        DRAcheive row = ParseRow<DRAcheive>(std::string("\t103\t1\t3\t1,2,3\ta,b,c\tdesc\ticon\tdone\t10,100,1000\t1\t2\t5,10,"
                                                        "20\t") + cell);
        EXPECT_EQ(row.isEnable(), enabled) << cell;
        EXPECT_EQ(row.AchievementTargets().size(), 3u);
    }
    EXPECT_EQ(ParseError<DRAcheive>("\t103\t1\t3\t1\ta\td\ti\tc\t10\t1\t2\t5\tTrue"),
              "column 13 'isEnable', cell \"True\": not an integer");
}

TEST(DataRows, PartsImageCellGivesSecondImageOnlyForTwoNames) {
    struct Case {
        const char* cell;
        const char* image;
        std::optional<std::string> second;
    };
    const Case cases[] = {
        {"Hair_1", "Hair_1", std::nullopt},
        {"Hair_1,Hair_1_Back", "Hair_1", "Hair_1_Back"},
        {"Hair_1,Hair_1_Back,Extra", "Hair_1", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        DRParts row = ParseRow<DRParts>(std::string("\t11\t1\t2\t1\t") + c.cell + "\tChanged");
        EXPECT_EQ(row.Image(), c.image) << c.cell;
        EXPECT_EQ(row.SecondImage(), c.second) << c.cell;
        EXPECT_EQ(row.ChangedImage(), "Changed");
    }
}

TEST(DRBurger, MakingTimeFollowsTheLastReachedLevel) {
    DRBurger burger = ParseRow<DRBurger>(BurgerLine("1,10,25", "3,2.5,2"));
    const std::pair<int, float> cases[] = {{0, 3.0f},  {1, 3.0f},  {9, 3.0f},  {10, 2.5f},
                                           {24, 2.5f}, {25, 2.0f}, {100, 2.0f}};
    for (const auto& [level, seconds] : cases) EXPECT_EQ(burger.GetMakingTimeByBurgerLevel(level), seconds) << level;
}

TEST(DRBurger, MakingTimeShorterThanItsLevelsFailsWhenRead) {
    DRBurger burger = ParseRow<DRBurger>(BurgerLine("1,10", "3"));
    EXPECT_EQ(burger.GetMakingTimeByBurgerLevel(5), 3.0f);
    try {
        burger.GetMakingTimeByBurgerLevel(10);
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Burger 3: MakingTime has 1 entries, level 10 needs entry 2");
    }
}

DRTask TaskRow(int taskType, int tagType) {
    return ParseRow<DRTask>("\t9\t" + std::to_string(taskType) + "\t0\t0\t" + std::to_string(tagType) +
                            "\t5\tdesc\ticon\t1\t100\tscene");
}

TEST(DRTask, FunctionLevelTaskTagIsSceneAndFunction) {
    const struct {
        int tag, scene, function;
    } cases[] = {{31, 3, 1}, {32, 3, 2}, {33, 3, 3}, {10, 1, 0}, {7, 0, 7}, {-32, -3, -2}};
    for (const auto& c : cases) {
        DRTask task = TaskRow(2, c.tag);
        EXPECT_EQ(task.SceneId(), c.scene) << c.tag;
        EXPECT_EQ(task.FunctionType(), c.function) << c.tag;
    }
}

TEST(DRTask, SceneAndFunctionOfOtherChainsFail) {
    for (int taskType : {1, 3, 4}) {
        DRTask task = TaskRow(taskType, 32);
        EXPECT_THROW(task.SceneId(), std::logic_error) << taskType;
        EXPECT_THROW(task.FunctionType(), std::logic_error) << taskType;
    }
}

DRChallenge ChallengeRow(const std::string& finalBoss, const std::string& rewards) {
    return ParseRow<DRChallenge>("\t7\t50\tBoss3\t2\t" + finalBoss + "\t1000\t2\t3,6\t" + rewards +
                                 "\t90\tBoss_Name\tEat\tWin\tLose\tReset");
}

TEST(DRChallenge, RewardsAreTypeAndAmountPairs) {
    std::vector<Pair<RewardType, BigInteger>> rewards = ChallengeRow("False", "1,500;3,4;2, 30 ;9,1.5").GetRewards();
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].First(), RewardType::Coin);
    EXPECT_EQ(rewards[0].Second().ToString(), "500");
    EXPECT_EQ(rewards[1].First(), RewardType::Props);
    EXPECT_EQ(rewards[1].Second().ToString(), "4");
    EXPECT_EQ(rewards[2].First(), RewardType::Diamond);
    EXPECT_EQ(rewards[2].Second().ToString(), "30");
    EXPECT_EQ(static_cast<int>(rewards[3].First()), 9);
    EXPECT_EQ(rewards[3].Second().ToString(), "1");
}

TEST(DRChallenge, MalformedRewardsFailWhenRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Challenge 7: Rewards \"\", entry 1 \"\": has no \",\" between type and amount"},
        {"1,500;", "Challenge 7: Rewards \"1,500;\", entry 2 \"\": has no \",\" between type and amount"},
        {"1500", "Challenge 7: Rewards \"1500\", entry 1 \"1500\": has no \",\" between type and amount"},
        {"x,5", "Challenge 7: Rewards \"x,5\", entry 1 \"x,5\": not an integer"},
        {"1,5;2,5k", "Challenge 7: Rewards \"1,5;2,5k\", entry 2 \"2,5k\": Invalid numeric string."},
    };
    for (const auto& [rewards, message] : cases) {
        DRChallenge challenge = ChallengeRow("False", rewards);
        try {
            challenge.GetRewards();
            ADD_FAILURE() << "no failure for \"" << rewards << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(DRChallenge, OnlyAFinalBossHasAShadePicture) {
    EXPECT_EQ(ChallengeRow("True", "1,1").GetBossShadePrefab(), "Boss3_Shade");
    EXPECT_EQ(ChallengeRow("False", "1,1").GetBossShadePrefab(), std::nullopt);
}

}  // namespace
}  // namespace Quillory
