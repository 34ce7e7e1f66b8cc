// The achievement record's saved form: written directly for plain counters, by the JSON writer otherwise, the
// same text either way.
#include "game/data/achievement.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quillory {
namespace {

std::string WriterForm(const Achievement& record) {
    nlohmann::ordered_json json;
    json["id"] = record.id;
    json["level"] = record.level;
    json["val"] = record.val;
    return json.dump();
}

TEST(AchievementRecordTest, TheSavedFormIsTheJsonWritersForEveryCounter) {
    const struct {
        int Id;
        int Level;
        std::string Val;
    } cases[] = {
        {12, 1, "1500"},
        {1, 0, "0"},
        {42, 2147483647, "123456789012345678901234567890"},
        {-7, -2147483647 - 1, "-3"},
        {5, 3, ""},
        {5, 3, " +7 a/b~"},
        {5, 3, "quote \" here"},
        {5, 3, "back\\slash"},
        {5, 3, "line\nbreak\ttab\x1f"},
        {5, 3, "del\x7f"},
        {5, 3, "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Val);
        const Achievement record(c.Id, c.Val, c.Level);
        EXPECT_EQ(record.ToJson(), WriterForm(record));
    }
}

}  // namespace
}  // namespace Quillory
