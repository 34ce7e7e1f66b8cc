// The per-device quality table: the first entry of the model wins, unknown models get Fastest, and a bad
// index is refused with its cause.
#include "game/core/device_model_config.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Quillory {
namespace {

// Checks the lookup of a default quality by model name and the editing of the entry list by index.
// The lookup uses the second field of an entry, the model, not the device name in the first.
// Removing an entry moves the later ones down, so indices taken before a removal are no longer
// valid.
TEST(DeviceModelConfig, DefaultQualityIsTheFirstEntryOfTheModel) {
    const DeviceModelConfig config({{"Phone A", "PA-1", QualityLevelType::Good},
                                    {"Phone B", "PB-2", QualityLevelType::Simple},
                                    {"Phone A again", "PA-1", QualityLevelType::Fantastic}});
    EXPECT_EQ(config.GetDefaultQualityLevel("PA-1"), QualityLevelType::Good);
    EXPECT_EQ(config.GetDefaultQualityLevel("PB-2"), QualityLevelType::Simple);
    EXPECT_EQ(config.GetDefaultQualityLevel("unknown"), QualityLevelType::Fastest);
    EXPECT_EQ(DeviceModelConfig().GetDefaultQualityLevel("PA-1"), QualityLevelType::Fastest);
}

TEST(DeviceModelConfig, EntriesAreAddedEmptyAndRemovedByIndex) {
    DeviceModelConfig config({{"Phone A", "PA-1", QualityLevelType::Good}});
    config.NewDeviceModel();
    ASSERT_EQ(config.GetDeviceModels().size(), 2u);
    EXPECT_EQ(config.GetDeviceModels()[1].ModelName(), "");
    EXPECT_EQ(config.GetDeviceModels()[1].QualityLevel(), QualityLevelType::Fastest);
    // The appended empty entry moves from index 1 to 0, which the empty device name below
    // confirms.
    config.RemoveDeviceModelAt(0);
    ASSERT_EQ(config.GetDeviceModels().size(), 1u);
    EXPECT_EQ(config.GetDeviceModels()[0].DeviceName(), "");
    // With one entry left only index 0 is valid, so these are its nearest neighbours on both
    // sides. A refused call removes nothing, so both messages report 1 entry.
    for (int index : {-1, 1}) {
        try {
            config.RemoveDeviceModelAt(index);
            ADD_FAILURE() << "index " << index << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Device model index " + std::to_string(index) + " is out of range (1 entries).");
        }
    }
}

}  // namespace
}  // namespace Quillory
