// Achievement: the record of one achievement type (its counter and the levels claimed), and its saved JSON
// form {"id":12,"level":1,"val":"1500"}.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/core/big_integer.h"

namespace Quillory {

class Achievement {
public:
    Achievement(int typeValue, std::string count, int claimedLevels)
        : id(typeValue), level(claimedLevels), val(std::move(count)) {}

    // The counter as a new big integer.
    BigInteger Count() const { return BigInteger(val); }
    void AddCount(const BigInteger& count) { val = (Count() + count).ToString(); }

    // The saved form: the keys "id", "level" and "val" in that order.
    std::string ToJson() const;
    // A saved record; throws std::invalid_argument naming what does not read (not JSON, a missing or
    // mistyped key, a negative level or counter).
    static Achievement FromJson(std::string_view text);

    // The numeric value of the record's AchievementType.
    int id;
    // Levels claimed.
    int level;
    // The counter as decimal text.
    std::string val;
};

}  // namespace Quillory
