// Pair is a value (a copy taken out of a container changes nothing until stored back); ObjectPair is one
// object shared by everyone it is handed to.
#include "game/core/pair.h"

#include <any>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/core/big_integer.h"

namespace Quillory {
namespace {

TEST(Pair, ACopyChangesTheStoredPairOnlyWhenWrittenBack) {
    std::map<int, Pair<bool, int>> states{{2, Pair<bool, int>(true, 0)}};
    Pair<bool, int> state = states[2];
    state.SetSecond(state.Second() + 1);
    EXPECT_EQ(states[2].Second(), 0);
    states[2] = state;
    EXPECT_EQ(states[2].Second(), 1);
    EXPECT_TRUE(states[2].First());
}

TEST(ObjectPair, ReceiversShareOneObject) {
    auto pair = std::make_shared<ObjectPair>(3, BigInteger(1500));
    const std::any first = pair;
    const std::any second = pair;
    std::any_cast<std::shared_ptr<ObjectPair>>(first)->SetSecond(std::string("diamonds"));
    const auto& seen = *std::any_cast<std::shared_ptr<ObjectPair>>(second);
    EXPECT_EQ(std::any_cast<int>(seen.First()), 3);
    EXPECT_EQ(std::any_cast<std::string>(seen.Second()), "diamonds");
}

}  // namespace
}  // namespace Quillory
