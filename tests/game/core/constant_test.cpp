// The layer numbers: one layer per name, found by its exact name only.
#include "game/core/constant.h"

#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace Quillory {
namespace {

using namespace Constant::Layer;

// Checks that the layer constants, the LayerNames table and NameToLayer agree with one another.
TEST(ConstantLayer, EachLayerHasItsOwnNumberFoundByItsExactName) {
    const std::pair<std::string_view, int> layers[] = {{DefaultLayerName, DefaultLayerId},
                                                       {UILayerName, UILayerId},
                                                       {TargetableObjectLayerName, TargetableObjectLayerId}};
    std::set<int> numbers;
    for (const auto& [name, id] : layers) {
        EXPECT_GE(id, 0) << name;
        // The id doubles as the index into LayerNames, so renumbering a layer means moving its
        // name as well.
        EXPECT_EQ(LayerNames[static_cast<std::size_t>(id)], name);
        numbers.insert(id);
    }
    // The set drops duplicates, so equal sizes prove that no two layers share a number.
    EXPECT_EQ(numbers.size(), std::size(layers));

    for (std::string_view other : {"", "ui", "Targetable", "Targetable Object ", "Water"})
        EXPECT_EQ(NameToLayer(other), -1) << '"' << other << '"';
}

}  // namespace
}  // namespace Quillory
