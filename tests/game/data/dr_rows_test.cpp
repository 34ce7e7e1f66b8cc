// Row classes reading a line: failures name the column, values a column cannot mean refuse the row (or, where
// the game copes, warn), per-table cell rules (remarks, bool and int flags, the two-image cell)
// and the row operations that need only the row; then the lookups that read the save data and other tables
// (stars, neighbours, the next boss, the weighted demand, parameter defaults).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "framework/log.h"
#include "game/data/dr_acheive.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_parts.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_shop.h"
#include "game/data/dr_task.h"
#include "game/data/dr_upgrades.h"
#include "game/data/table_lookup.h"
#include "tests/game/data/save_data_fixture.h"

namespace Quillory {
namespace {

// Checks row classes first on single lines and then inside loaded tables. ParseRow gives a parsed
// row to read values or warnings from, while ParseError turns the exception into text, so that
// long lists of changed lines can be compared with exact messages. The constants hold one good
// line for a row class and WithCell swaps a single cell in it, which ties the expected message to
// that cell. The RowLookupTest cases load their tables, set the save data through Data and then
// fetch rows with RowOf, in that order, since the lookups read both.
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
    // The leading tab leaves cell 0 empty, so the Id is column 1 and the two arguments land in
    // columns 7 and 8, as the messages count them. MaxLevel in column 6 is 3, which goes with the
    // two upgrade costs and three prices that follow.
    return "\t3\t1\t1\tBurger_3\t100,10101,20101,101\t3\t" + timeRelLevel + "\t" + makingTime + "\t10,20\t5,6,7\t0";
}

TEST(DataRows, BadOrMissingCellNamesTheColumn) {
    // An empty item between commas is kept and counted from 1, so "1,,25" fails at item 2 rather
    // than reading as two numbers.
    EXPECT_EQ(ParseError<DRBurger>(BurgerLine("1,,25", "3")),
              "column 7 'TimeRelLevel', cell \"1,,25\": item 2 \"\": empty, expected an integer");
    // Here the line stops after column 6. A cell that is not there gets its own message, different
    // from that of an empty one.
    EXPECT_EQ(ParseError<DRBurger>("\t3\t1\t1\tBurger_3\t100,101\t30"),
              "column 7 'TimeRelLevel': missing cell, the line ends after cell 6");
    EXPECT_EQ(ParseError<DRSound>("\t2\tcoin\tGotCoin\t0\t1\t1\t0\t100"),
              "column 5 'Loop', cell \"1\": not True or False");
    // The line also lacks the columns after Target, yet the message is about Target: the bad cell
    // is met before the missing ones.
    EXPECT_EQ(ParseError<DRChallenge>("\t7\t50\tBoss1\t2\tFalse\t12abc"),
              "column 6 'Target', cell \"12abc\": Invalid numeric string.");
    // Cells after the last column are ignored, and a bool cell may be written in lower case.
    EXPECT_EQ(ParseError<DRSound>("\t2\tcoin\tGotCoin\t0\tfalse\t1\t0\t100\textra"), "");
}

TEST(DataRows, AssetRowsIgnoreTheRemark) {
    // The empty remark still takes up its cell, so AssetName stays in column 3 in both cases.
    for (const char* remark : {"restaurant of scene 1", ""}) {
        DREntity entity = ParseRow<DREntity>(std::string("\t1\t") + remark + "\tGameBackground");
        EXPECT_EQ(entity.Id(), 1);
        EXPECT_EQ(entity.AssetName(), "GameBackground");
    }
    // Quotes are ordinary characters in a cell and do not disturb the split at tabs. The bool cell
    // is accepted in capitals too.
    DRUIForm form = ParseRow<DRUIForm>("\t4\t\"a \"quoted\" remark\"\tShopForm\tPopup\tTRUE");
    EXPECT_EQ(form.AssetName(), "ShopForm");
    EXPECT_EQ(form.UIGroupName(), "Popup");
    EXPECT_TRUE(form.PauseCoveredUIForm());
}

TEST(DataRows, AchievementIsEnabledOnlyByOne) {
    // Any integer parses here, but 2 and -1 leave the achievement off: the flag is a comparison
    // with 1, not a test for nonzero.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& [cell, enabled] : cases) {
        DRAcheive row =
            ParseRow<DRAcheive>(std::string("\t103\t1\t3\t1,2,3\ta,b,c\tdesc\ticon\tdone\t10,100,1000\t1\t2\t5,10,"
                                            "20\t") +
                                cell);
        EXPECT_EQ(row.isEnable(), enabled) << cell;
        EXPECT_EQ(row.AchievementTargets().size(), 3u);
    }
    // This flag is an integer column, so the word that a bool column such as Loop accepts refuses
    // the row here.
    EXPECT_EQ(ParseError<DRAcheive>("\t103\t1\t3\t1\ta\td\ti\tc\t10\t1\t2\t5\tTrue"),
              "column 13 'isEnable', cell \"True\": not an integer");
}

TEST(DataRows, PartsImageCellGivesSecondImageOnlyForTwoNames) {
    struct Case {
        const char* cell;
        const char* image;
        std::optional<std::string> second;
    };
    // The first name is the image in each case. Three names give no second image, just as one name
    // does, and an empty cell gives an empty image name rather than a failure.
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
    // The thresholds 1, 10 and 25 pair with 3, 2.5 and 2 seconds. Level 9 is still below 10 and
    // keeps 3; level 10 moves to 2.5. Level 0 lies below the first threshold and takes the first
    // time. MaxLevel is 3 in this line, yet level 25 gets the third time, so the lookup goes by
    // TimeRelLevel alone.
    DRBurger burger = ParseRow<DRBurger>(BurgerLine("1,10,25", "3,2.5,2"));
    const std::pair<int, float> cases[] = {{0, 3.0f},  {1, 3.0f},  {9, 3.0f},  {10, 2.5f},
                                           {24, 2.5f}, {25, 2.0f}, {100, 2.0f}};
    for (const auto& [level, seconds] : cases) EXPECT_EQ(burger.GetMakingTimeByBurgerLevel(level), seconds) << level;
}

// The line with cell `cell` (counted from 0) replaced by text.
std::string WithCell(const std::string& line, std::size_t cell, const std::string& text) {
    // Starting with one empty cell makes the text before the first tab cell 0, so for lines with a
    // leading tab the index equals the column number in the messages. A trailing tab keeps its
    // empty last cell.
    std::vector<std::string> cells{""};
    for (char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back().push_back(c);
    }
    // at() throws when the line has no such cell, so a wrong index fails the test instead of
    // quietly leaving the line unchanged.
    cells.at(cell) = text;
    std::string out = cells[0];
    for (std::size_t i = 1; i < cells.size(); ++i) out += "\t" + cells[i];
    return out;
}

// Rows as the shipped tables hold them.
const std::string kBurger = BurgerLine("1,10", "3,2.5");
// The Value of this parameter must be a coins,diamonds pair already at load. Other parameters are
// not held to that: the last test loads Challenge_ColdTime with "soon" and sees the complaint when
// it is read.
const std::string kParam = "\t1\tDefalut_Resource\t500,20";
// Column 2 is the unlock level 25 and column 8 the diamond level 20, so the five prices in column
// 9 serve player levels 20 to 24, one each.
const std::string kScene =
    "\t2\t25\t277000\tPlate_2\tFlag_2\t22\tScene_Name_Stage2\t20\t200,160,120,80,40\t23\t3\t20\tS_Card_2\t#4FB3E8\t#"
    "1F5F8B";
const std::string kCustomer = "\t2\tTrue\tVipCustomer1\t1.2\t2\t6\t31\tVip_Eat\tVip_Leave\t1\t1";
const std::string kPriceUpgrade = "\t1001\t1\t1\t800\t1.05\t0.102\t0.1";
const std::string kPlayerLevel = "\t1\t60\t376\t7530\t33";
// The trailing tab is needed: it makes column 11 an empty cell instead of a missing one.
const std::string kTask = "\t1001\t1\t0\t0\t0\t1\tTask_Desc_PlayerLevel\tT_Icon_Level\t1\t502\t";
const std::string kAcheive =
    "\t101\t1\t1\t1,2,3\tA_Trophy_1,A_Trophy_2,A_Trophy_3\tAchieve_Desc_101\tA_Icon_101\tA_Icon_101_Done\t"
    "100,1000,10000\t1\t2\t5,10,20\t1";
const std::string kEarning = "\t1\t2\t30\t30\tU_Earning_1";
const std::string kChallenge =
    "\t7\t50\tBoss3\t2\tFalse\t1000\t2\t3,6\t1,500;3,4\t90\tBoss_Name\tEat\tWin\tLose\tReset";
const std::string kChallengeTask = "\t1\t2\t1\t101\t3\t10";
const std::string kMaterail = "\t100\t0\tMaterial_Name_100\tM_Bottom\t0\t0";
const std::string kSound = "\t1\tdiamonds gained\tGotDiamond\t10\tFalse\t1\t0\t100";
const std::string kIap = "\t1\tplenko.vask.freshgift.1\t2.99";

TEST(DataRows, ValuesTheColumnsCannotMeanRefuseTheRowNamingColumnAndCell) {
    // Columns reported as "below 0" let 0 through, while "not above 0" refuses it, so several
    // cases use 0 to pin that edge. A MakingTime list shorter than TimeRelLevel refuses the row,
    // unlike short cost and price lists, which give a warning in the next test. With two bad
    // items, as in "-1000000,-5", the first is the one named.
    const struct {
        std::string error, expected;
    } cases[] = {
        {ParseError<DRBurger>(WithCell(kBurger, 2, "-1")), "column 2 'NeedPlayerLevel', cell \"-1\": below 0"},
        {ParseError<DRBurger>(WithCell(kBurger, 6, "0")), "column 6 'MaxLevel', cell \"0\": below 1"},
        {ParseError<DRBurger>(WithCell(kBurger, 7, "0,10")), "column 7 'TimeRelLevel', cell \"0,10\": item 1: below 1"},
        {ParseError<DRBurger>(WithCell(kBurger, 8, "3,0")), "column 8 'MakingTime', cell \"3,0\": item 2: not above 0"},
        {ParseError<DRBurger>(WithCell(kBurger, 8, "-3,2")),
         "column 8 'MakingTime', cell \"-3,2\": item 1: not above 0"},
        {ParseError<DRBurger>(WithCell(kBurger, 8, "3")),
         "column 8 'MakingTime', cell \"3\": 1 times for the 2 levels of TimeRelLevel"},
        {ParseError<DRBurger>(WithCell(kBurger, 10, "5,-6,7")), "column 10 'Price', cell \"5,-6,7\": item 2: below 0"},
        {ParseError<DRParam>(WithCell(kParam, 3, "-1000000,-5")),
         "column 3 'Value', cell \"-1000000,-5\": item 1: below 0"},
        {ParseError<DRParam>(WithCell(kParam, 3, "500,-5")), "column 3 'Value', cell \"500,-5\": item 2: below 0"},
        {ParseError<DRParam>(WithCell(kParam, 3, "500")),
         "column 3 'Value', cell \"500\": 1 item, expected coins,diamonds"},
        {ParseError<DRParam>(WithCell(kParam, 3, "500,x")),
         "column 3 'Value', cell \"500,x\": item 2 \"x\": not an integer"},
        {ParseError<DRScene>(WithCell(kScene, 3, "-277000")), "column 3 'Price', cell \"-277000\": below 0"},
        {ParseError<DRScene>(WithCell(kScene, 9, "200,-1,1,1,1")),
         "column 9 'DiamondUnlockCost', cell \"200,-1,1,1,1\": item 2: below 0"},
        {ParseError<DRCustomer>(WithCell(kCustomer, 4, "0")), "column 4 'MakingTime', cell \"0\": not above 0"},
        {ParseError<DRCustomer>(WithCell(kCustomer, 6, "-6")), "column 6 'VipSpeed', cell \"-6\": not above 0"},
        {ParseError<DRPriceUpgrade>(WithCell(kPriceUpgrade, 4, "-800")), "column 4 'Price', cell \"-800\": below 0"},
        {ParseError<DRPriceUpgrade>(WithCell(kPriceUpgrade, 5, "0")),
         "column 5 'PriceFactor', cell \"0\": not above 0"},
        {ParseError<DRPlayerLevel>(WithCell(kPlayerLevel, 3, "-376")), "column 3 'Reward', cell \"-376\": below 0"},
        {ParseError<DRTask>(WithCell(kTask, 6, "0")), "column 6 'TaskTagValue', cell \"0\": not above 0"},
        {ParseError<DRTask>(WithCell(kTask, 10, "-502")), "column 10 'RewardAmount', cell \"-502\": below 0"},
        {ParseError<DRAcheive>(WithCell(kAcheive, 9, "100,0,10000")),
         "column 9 'AchievementTargets', cell \"100,0,10000\": item 2: not above 0"},
        {ParseError<DREarning>(WithCell(kEarning, 2, "0")), "column 2 'Multiple', cell \"0\": below 1"},
        {ParseError<DRChallenge>(WithCell(kChallenge, 9, "1,-500")),
         "column 9 'Rewards', cell \"1,-500\": reward 1: a negative amount"},
        {ParseError<DRChallenge>(WithCell(kChallenge, 10, "0")), "column 10 'ChallengeTime', cell \"0\": not above 0"},
        {ParseError<DRChallengeTask>(WithCell(kChallengeTask, 6, "-10")), "column 6 'Weight', cell \"-10\": below 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error, c.expected);
    // The rows mutated above are sound as they stand.
    const std::string sound[] = {ParseError<DRBurger>(kBurger),
                                 ParseError<DRParam>(kParam),
                                 ParseError<DRScene>(kScene),
                                 ParseError<DRCustomer>(kCustomer),
                                 ParseError<DRPriceUpgrade>(kPriceUpgrade),
                                 ParseError<DRPlayerLevel>(kPlayerLevel),
                                 ParseError<DRTask>(kTask),
                                 ParseError<DRAcheive>(kAcheive),
                                 ParseError<DREarning>(kEarning),
                                 ParseError<DRChallenge>(kChallenge),
                                 ParseError<DRChallengeTask>(kChallengeTask)};
    // If a base line were refused by itself, the cases above would not show that the changed cell
    // is what caused the message.
    for (const std::string& error : sound) EXPECT_EQ(error, "");
}

TEST(DataRows, DoubtfulValuesTheGameCopesWithAreUsedWithAWarning) {
    // ParseRow also expects the parse to succeed, so each case shows that the row is kept as well
    // as what it warns of. MaxLevel 3 needs 3 prices, one per level, but 2 upgrade costs, one per
    // step between levels. The scene range runs from 20 up to but not including the unlock level
    // 25. An empty DiamondUnlockCost gives no warning, and neither do a volume of 1 and a blend of
    // 0, as both limits belong to the range.
    const struct {
        std::vector<std::string> warnings, expected;
    } cases[] = {
        {ParseRow<DRMaterail>(WithCell(kMaterail, 6, "-5")).TakeWarnings(),
         {"column 6 'Price', cell \"-5\": negative, so the part adds nothing to the burger's price"}},
        {ParseRow<DRSound>(WithCell(WithCell(kSound, 6, "1.5"), 7, "-1")).TakeWarnings(),
         {"column 6 'Volume', cell \"1.5\": a volume outside 0 to 1",
          "column 7 'SpatialBlend', cell \"-1\": a blend outside 0 to 1"}},
        {ParseRow<DRIAP>(WithCell(kIap, 3, "-2.99")).TakeWarnings(),
         {"column 3 'Price', cell \"-2.99\": a negative price is shown on the buy button"}},
        {ParseRow<DRPriceUpgrade>(WithCell(kPriceUpgrade, 6, "1.2")).TakeWarnings(),
         {"column 6 'GoldenBurger', cell \"1.2\": a chance outside 0 to 1"}},
        // Lists shorter than the levels they serve: the game tells of the missing entry where it needs it.
        {ParseRow<DRBurger>(WithCell(WithCell(kBurger, 9, "10"), 10, "5,6")).TakeWarnings(),
         {"column 9 'UpgradeCost', cell \"10\": 1 costs, MaxLevel 3 needs 2",
          "column 10 'Price', cell \"5,6\": 2 prices, MaxLevel 3 needs 3"}},
        {ParseRow<DRScene>(WithCell(kScene, 9, "200,160")).TakeWarnings(),
         {"column 9 'DiamondUnlockCost', cell \"200,160\": 2 prices for the 5 player levels from 20 to 24"}},
        {ParseRow<DRAcheive>(WithCell(kAcheive, 12, "5,10")).TakeWarnings(),
         {"column 12 'AchievementRewardCounts', cell \"5,10\": 2 rewards for the 3 levels of AchievementTargets"}},
        {ParseRow<DRSound>(kSound).TakeWarnings(), {}},
        {ParseRow<DRScene>(WithCell(kScene, 9, "")).TakeWarnings(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.warnings, c.expected);
}

// The chain type goes to column 2 and the tag to column 5; the other cells are filler that parses.
DRTask TaskRow(int taskType, int tagType) {
    return ParseRow<DRTask>("\t9\t" + std::to_string(taskType) + "\t0\t0\t" + std::to_string(tagType) +
                            "\t5\tdesc\ticon\t1\t100\tscene");
}

TEST(DRTask, FunctionLevelTaskTagIsSceneAndFunction) {
    // The tag is scene times 10 plus function: 32 gives scene 3 and function 2, and 7 gives scene
    // 0. For -32 both parts are negative, as C++ division truncates toward zero.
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
    // Tag 32 reads well for chain type 2, so the chain type alone causes the failure. The row
    // itself still parses; the exception comes from the two accessors.
    for (int taskType : {1, 3, 4}) {
        DRTask task = TaskRow(taskType, 32);
        EXPECT_THROW(task.SceneId(), std::logic_error) << taskType;
        EXPECT_THROW(task.FunctionType(), std::logic_error) << taskType;
    }
}

// Returns a parsed row with the given FinalBoss and Rewards cells. The overload taking two
// integers further down returns line text for LoadTable instead.
DRChallenge ChallengeRow(const std::string& finalBoss, const std::string& rewards) {
    return ParseRow<DRChallenge>("\t7\t50\tBoss3\t2\t" + finalBoss + "\t1000\t2\t3,6\t" + rewards +
                                 "\t90\tBoss_Name\tEat\tWin\tLose\tReset");
}

TEST(DRChallenge, RewardsAreTypeAndAmountPairs) {
    // Entries are split at ";" and keep their order. Spaces around the amount are dropped, the
    // fraction of "1.5" is cut off to 1, and the type number 9 comes through unchanged.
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

TEST(DRChallenge, MalformedRewardsWarnAtLoadAndFailWhenRead) {
    // An empty cell counts as one empty entry, not as an empty list, and the ";" at the end of
    // "1,500;" opens a second empty entry. These rows stay loaded, whereas a readable but negative
    // amount such as "1,-500" refuses the row in the test of refused values.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Challenge 7: Rewards \"\", entry 1 \"\": has no \",\" between type and amount"},
        {"1,500;", "Challenge 7: Rewards \"1,500;\", entry 2 \"\": has no \",\" between type and amount"},
        {"1500", "Challenge 7: Rewards \"1500\", entry 1 \"1500\": has no \",\" between type and amount"},
        {"x,5", "Challenge 7: Rewards \"x,5\", entry 1 \"x,5\": not an integer"},
        {"1,5;2,5k", "Challenge 7: Rewards \"1,5;2,5k\", entry 2 \"2,5k\": Invalid numeric string."},
    };
    for (const auto& [rewards, message] : cases) {
        DRChallenge challenge = ParseRow<DRChallenge>(WithCell(kChallenge, 9, rewards));
        // The load warning is the later exception text with the column and cell put in front, so
        // both places must keep the same wording.
        EXPECT_EQ(challenge.TakeWarnings(),
                  std::vector<std::string>{std::string("column 9 'Rewards', cell \"") + rewards + "\": " + message});
        try {
            challenge.GetRewards();
            ADD_FAILURE() << "no failure for \"" << rewards << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(DRChallenge, OnlyAFinalBossHasAShadePicture) {
    // The picture name is the boss's prefab name with "_Shade" added; a boss that is not final
    // gives nullopt rather than an empty name.
    EXPECT_EQ(ChallengeRow("True", "1,1").GetBossShadePrefab(), "Boss3_Shade");
    EXPECT_EQ(ChallengeRow("False", "1,1").GetBossShadePrefab(), std::nullopt);
}

// Adds what the lookups need beyond a single row: tables that can be loaded and save data that can
// be set, both taken from SaveDataTest.
class RowLookupTest : public testing::SaveDataTest {};

template <class Row>
const Row* RowOf(int id) {
    // Load the table first; the tests use the result without a null check. Neighbour tests compare
    // these pointers directly, so a lookup has to return the table's own row and not a copy.
    return Table<Row>()->GetDataRow(id);
}

// A Scene row with the diamond unlock range and prices.
std::string SceneRow(int id, int level, int diamondLevel, const std::string& costs) {
    // Has no leading tab, unlike the constants above: lines given to LoadTable start with the Id.
    // level is the unlock level, and diamondLevel is the first player level with a diamond price.
    return std::to_string(id) + "\t" + std::to_string(level) + "\t0\tP\tF\t12\tN\t" + std::to_string(diamondLevel) +
           "\t" + costs + "\t0\t0\t0\tB\t#FFF\t#FFF";
}
std::string ChallengeRow(int id, int scene) {
    return std::to_string(id) + "\t50\tBoss\t" + std::to_string(scene) + "\tFalse\t100\t0\t\t1,1\t60\tN\tE\tW\tL\tR";
}

TEST_F(RowLookupTest, BurgerStarsCountInnerMaterialsUpToTheLastReached) {
    // Inner materials at levels 1, 5 and 10 between the buns (of the top-bun type, as the data has them);
    // material 77 has no row.
    LoadTable<DRMaterail>("Materail", {"100\t0\tBottom\tM\t0\t0", "1\t2\tA\tM\t1\t0", "2\t3\tB\tM\t5\t0",
                                       "3\t1\tC\tM\t10\t0", "101\t0\tTop\tM\t0\t3"});
    LoadTable<DRBurger>("Burger", {"11\t0\t1\tB\t100,1,77,2,3,101\t10\t1\t1\t1\t1\t0"});
    const DRBurger& burger = *RowOf<DRBurger>(11);
    // Must exist before GetInnerMaterials runs, or the message about material 77 would not be
    // captured.
    framework::LogCapture log;
    std::vector<int> inner;
    for (const DRMaterail* material : burger.GetInnerMaterials()) inner.push_back(material->Id());
    // The buns 100 and 101 at both ends are left out and 77 is skipped with a log message, while
    // the rest keep the order of the burger's list.
    EXPECT_EQ(inner, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Contains("Burger '11' names material '77', which has no row in the table Materail."));
    // With materials at levels 1, 5 and 10, level 4 has reached one of them, 5 and 7 two, and 10
    // all three. The same row object is used throughout, so the stars must be worked out from the
    // saved level on each call and not stored in the row.
    const std::pair<int, int> stars[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {7, 2}, {10, 3}};
    for (const auto& [level, count] : stars) {
        Data->SetBurgerLevel(11, level);
        EXPECT_EQ(burger.BurgerStar(), count) << level;
    }
}

TEST_F(RowLookupTest, BurgerNeighboursStayInTheirScene) {
    // Burger 12 stands before 11 to show that neighbours go by Id and not by table order. Burger
    // 13 belongs to scene 2, so 12 has no next one.
    LoadTable<DRBurger>("Burger", {"12\t0\t1\tB\t1\t10\t1\t1\t1\t1\t0", "11\t0\t1\tB\t1\t10\t1\t1\t1\t1\t0",
                                   "13\t0\t2\tB\t1\t10\t1\t1\t1\t1\t0"});
    EXPECT_EQ(RowOf<DRBurger>(12)->PreviousBurger(), RowOf<DRBurger>(11));
    EXPECT_EQ(RowOf<DRBurger>(11)->NextBurger(), RowOf<DRBurger>(12));
    EXPECT_EQ(RowOf<DRBurger>(12)->NextBurger(), nullptr);
    EXPECT_EQ(RowOf<DRBurger>(11)->PreviousBurger(), nullptr);
}

TEST_F(RowLookupTest, SceneDiamondPriceFollowsThePlayerLevelInsideItsRange) {
    LoadTable<DRScene>("Scene", {SceneRow(4, 10, 7, "300,200,100"), SceneRow(1, 0, 0, "0"), SceneRow(9, 10, 7, "300")});
    // Scene 4 sells for diamonds from level 7 up to but not including its unlock level 10. Level 8
    // is one past the start and takes the second price, 200; levels 6 and 10 lie outside the range
    // and give 0.
    const std::pair<int, int> prices[] = {{6, 0}, {7, 300}, {8, 200}, {9, 100}, {10, 0}};
    for (const auto& [level, price] : prices) {
        Data->SetPlayerLevel(level);
        EXPECT_EQ(RowOf<DRScene>(4)->UnlockDiamondCount(), price) << level;
    }
    // Scene 9 has one price for the three levels 7 to 9. The row loads all the same, and reading
    // the price at level 8 throws because there is no second entry.
    Data->SetPlayerLevel(8);
    try {
        RowOf<DRScene>(9)->UnlockDiamondCount();
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Scene 9: DiamondUnlockCost \"300\" has no price for player level 8");
    }
    // Neighbours by Id, whatever the table order and the gaps.
    EXPECT_EQ(RowOf<DRScene>(4)->NextSceneId(), RowOf<DRScene>(9));
    EXPECT_EQ(RowOf<DRScene>(4)->PreviousSceneId(), RowOf<DRScene>(1));
    EXPECT_EQ(RowOf<DRScene>(9)->NextSceneId(), nullptr);
    EXPECT_EQ(RowOf<DRScene>(1)->PreviousSceneId(), nullptr);
}

TEST_F(RowLookupTest, ChallengesFollowTheLastBeatenBossOfEachScene) {
    LoadTable<DRScene>("Scene", {SceneRow(1, 0, 0, "0"), SceneRow(2, 0, 0, "0"), SceneRow(3, 0, 0, "0")});
    LoadTable<DRChallenge>("Challenge",
                           {ChallengeRow(1, 1), ChallengeRow(7, 3), ChallengeRow(8, 3), ChallengeRow(9, 3)});
    // CurrentChallenge and PrevChallenge take no scene, so the current level set here makes them
    // answer for scene 3.
    Data->SetCurrentLevel(3);
    const struct {
        int Beaten;
        std::optional<int> Next;
        std::optional<int> Previous;
        int Index;
    } cases[] = {{0, 7, std::nullopt, 0}, {8, 9, 8, 2}, {9, std::nullopt, 9, 3}};
    // Beaten is the last boss beaten in scene 3, which has 7, 8 and 9. With 8 beaten the next is
    // 9, the previous is 8 itself and the index is 2, the number of bosses done. With 9 beaten
    // there is no next and the index equals the total.
    for (const auto& c : cases) {
        Data->SetPrevBossId(c.Beaten, 3);
        const DRChallenge* next = DRChallenge::CurrentChallenge();
        EXPECT_EQ(next ? std::optional<int>(next->Id()) : std::nullopt, c.Next) << c.Beaten;
        EXPECT_EQ(DRChallenge::CurChallengeInScene(3), next);
        const DRChallenge* previous = DRChallenge::PrevChallenge();
        EXPECT_EQ(previous ? std::optional<int>(previous->Id()) : std::nullopt, c.Previous) << c.Beaten;
        int total = 0;
        // Asked of row 7 in every case, yet the index changes with the save: it tells the progress
        // in the row's scene, not the place of the row. The total comes back through the argument.
        EXPECT_EQ(RowOf<DRChallenge>(7)->CurrentChallengeIndex(total), c.Index) << c.Beaten;
        EXPECT_EQ(total, 3);
    }
    // Scene 1's only boss is beaten and scene 2 has none: the next available boss is scene 3's first.
    Data->SetPrevBossId(1, 1);
    // Undoes the last pass of the loop above, which left boss 9 as beaten in scene 3.
    Data->SetPrevBossId(0, 3);
    EXPECT_EQ(DRChallenge::NextAvailableChallenge(), RowOf<DRChallenge>(7));
    // Now each scene is either finished or has no boss, so the search ends in a null pointer.
    Data->SetPrevBossId(9, 3);
    EXPECT_EQ(DRChallenge::NextAvailableChallenge(), nullptr);
}

TEST_F(RowLookupTest, ChallengeDemandIsDrawnByWeightAmongTheFittingOnes) {
    // Boss 1: burger 101 (weight 0), golden burger 102 (5), three stars (5); rows that do not fit in between.
    LoadTable<DRChallengeTask>("ChallengeTask", {"1\t1\t1\t101\t3\t0", "2\t2\t1\t101\t3\t50", "3\t1\t1\t999\t3\t50",
                                                 "4\t1\t3\t102\t3\t5", "5\t1\t2\t3\t3\t5", "6\t1\t2\t4\t3\t50"});
    const std::vector<int> stars{3}, burgers{101, 102};
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        engine::Random::Seed(seed);
        // Seeding twice with the same value lets the test see the number Pick is about to draw.
        // This holds as long as Pick makes this same Range call as its first draw; a change to its
        // range or number of draws must be matched here.
        const int draw = engine::Random::Range(0, 11);
        engine::Random::Seed(seed);
        const DRChallengeTask* demand = DRChallengeTask::Pick(1, stars, burgers);
        ASSERT_NE(demand, nullptr);
        // The fitting weights 0, 5 and 5 give running sums 0, 5 and 10, and the first sum not
        // below the draw wins. Draw 0 takes row 1 in spite of its weight of 0, 1 to 5 take row 4,
        // and 6 to 10 take row 5.
        EXPECT_EQ(demand->Id(), draw == 0 ? 1 : draw <= 5 ? 4 : 5) << "draw " << draw;
    }
    // With no fitting row the result is null, whether the boss has rows that do not match, as
    // here, or has no rows at all, as boss 3 below.
    EXPECT_EQ(DRChallengeTask::Pick(1, {9}, {7}), nullptr);
    EXPECT_EQ(DRChallengeTask::Pick(3, stars, burgers), nullptr);
}

TEST_F(RowLookupTest, TaskChainsAndLaddersStepWithinThemselves) {
    // Tasks 1001, 1003 and 1005 share chain type 1 and are listed out of order, so the steps must
    // go by Id. Task 2000 is of type 2: it neither follows 1005 nor has a task before it.
    LoadTable<DRTask>("Task", {"1001\t1\t0\t0\t0\t1\tD\tI\t1\t1\t", "1005\t1\t0\t0\t0\t1\tD\tI\t1\t1\t",
                               "1003\t1\t0\t0\t0\t1\tD\tI\t1\t1\t", "2000\t2\t0\t0\t11\t1\tD\tI\t1\t1\t"});
    EXPECT_EQ(RowOf<DRTask>(1001)->NextTask(), RowOf<DRTask>(1003));
    EXPECT_EQ(RowOf<DRTask>(1003)->NextTask(), RowOf<DRTask>(1005));
    EXPECT_EQ(RowOf<DRTask>(1005)->NextTask(), nullptr);
    EXPECT_EQ(RowOf<DRTask>(1005)->PrevTask(), RowOf<DRTask>(1003));
    EXPECT_EQ(RowOf<DRTask>(1001)->PrevTask(), nullptr);
    EXPECT_EQ(RowOf<DRTask>(2000)->PrevTask(), nullptr);

    // These tables form one ladder each, so a step goes to the next Id and the last row gives
    // null.
    LoadTable<DRSuperBurgerLevel>("SuperBurgerLevel",
                                  {"1\t3\t0\tI", "2\t4\t9\tI", "3\t5\t9\tI", "4\t6\t9\tI", "5\t7\t9\tI"});
    LoadTable<DRVipLevel>("VipLevel", {"1\t2\t0\tI", "2\t3\t9\tI"});
    EXPECT_EQ(RowOf<DRSuperBurgerLevel>(4)->NextLevel(), RowOf<DRSuperBurgerLevel>(5));
    EXPECT_EQ(RowOf<DRSuperBurgerLevel>(5)->NextLevel(), nullptr);
    EXPECT_EQ(RowOf<DRVipLevel>(1)->NextLevel(), RowOf<DRVipLevel>(2));
    EXPECT_EQ(RowOf<DRVipLevel>(2)->NextLevel(), nullptr);
}

TEST_F(RowLookupTest, MaterialLockStateIsSavedUnderItsKey) {
    LoadTable<DRMaterail>("Materail", {"42\t1\tA\tM\t1\t0"});
    // Works through a pointer to a const row: the lock state goes to the save data and the table
    // row stays as loaded.
    RowOf<DRMaterail>(42)->UpdateLockState(true);
    EXPECT_TRUE(Store().HasKey("Material_42"));
    // Reads with false, the opposite of what was saved, so the true has to come from the store.
    EXPECT_TRUE(Data->GetMaterialLockState(42, false));
}

TEST_F(RowLookupTest, ParametersFallBackToTheirDefaultsAndNeededRowsReportTheirAbsence) {
    framework::LogCapture log;
    // Holds a doubled name, a lone number where a pair is wanted, a word in place of a number and
    // a list that is too short. Row 25 has a name of no importance, because its reader finds it by
    // Id.
    LoadTable<DRParam>("Param", {"1\tAdvertisement_Interstitial\t90", "2\tAdvertisement_Interstitial\t30",
                                 "3\tAdvertisement_Time_Interval\t20,40", "4\tChallenge_ColdTime\tsoon",
                                 "5\tShop_BuyCoins_Less\t10,20", "6\tShop_BuyCoins_More\t10,20,30", "25\tgift\t300",
                                 "7\tAdvertisement_Type\t1"});
    EXPECT_EQ(DRParam::AdvertisementInterstitial(), 90);  // the first row of the name
    EXPECT_EQ(DRParam::AdvertisementTimeInterval(), (std::pair{20, 40}));
    EXPECT_EQ(DRParam::AdvertisementType(), (std::pair{10, 10}));  // one number only
    EXPECT_EQ(DRParam::ChallengeColdTime(), 300);
    EXPECT_TRUE(log.Contains("Parameter 'Challenge_ColdTime' value 'soon' can not be read"));
    // None of these names is in the table, so each reader must answer with its built-in default.
    const std::pair<int (*)(), int> defaults[] = {
        {DRParam::AdvertisementBurger, 3},       {DRParam::AdvertisementLevelUp, 3},
        {DRParam::AdvertisementOffline, 3},      {DRParam::AdvertisementTimeDisppear, 10},
        {DRParam::AdvertisementLevel, 3},        {DRParam::ShopFreeDiamondsColdTime, 10},
        {DRParam::ShopFreeDiamondsQuantity, 50}, {DRParam::ShopFreeDiamondsTimePerDay, 5},
        {DRParam::ShopManagerLobbyMultiple, 2},  {DRParam::ShopManagerNightMultiple, 2}};
    for (const auto& [reader, value] : defaults) EXPECT_EQ(reader(), value);
    EXPECT_FLOAT_EQ(DRParam::CustomerMovement(), 0.02f);

    // From here on the parameters have no default. A row that is missing or cannot be read gives
    // nullopt and a log message, so callers have to handle the empty result.
    EXPECT_EQ(DRParam::FreshGiftDiamonds(), 300);
    EXPECT_EQ(DRParam::FreshGiftOnlyDiamonds(), std::nullopt);
    EXPECT_TRUE(log.Contains("Parameter 'row 26' is missing from the table Param."));
    EXPECT_EQ(DRParam::AdvertisementMultipleAdd(), std::nullopt);
    EXPECT_TRUE(log.Contains("Parameter 'Advertisement_Multiple_Add' is missing from the table Param."));
    // Two prices are not padded to three: the whole value is given up, and the message says why.
    EXPECT_EQ(DRParam::ShopBuyCoinsLess(), std::nullopt);
    EXPECT_TRUE(log.Contains("Parameter 'Shop_BuyCoins_Less' value '10,20' can not be read: fewer than three prices."));
    EXPECT_EQ(DRParam::ShopBuyCoinsMore(), (std::vector<int>{10, 20, 30}));
}

}  // namespace
}  // namespace Quillory
