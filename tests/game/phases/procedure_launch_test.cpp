// The launch phase's quality settings: the saved level (the best one when none is saved, the nearest level
// with a warning when the saved one is out of range), always without vertical sync.
#include "game/phases/procedure_launch.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/quality_settings.h"
#include "framework/procedure.h"
#include "game/core/build_data_component.h"
#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

using engine::QualitySettings;

// The launch phase entered over the core services. No frame is run, so its later steps (resources, the
// splash scene) never start.
struct LaunchedGame {
    // Entering the phase applies the quality settings at once, so constructing this object is the
    // whole action under test. The saved level goes into the store and both registries into
    // GameEntry before StartProcedure, since the phase runs against them as soon as it starts.
    explicit LaunchedGame(std::optional<int> savedQualityLevel) {
        if (savedQualityLevel) Services.Store.SetInt("Setting.QualityLevel", *savedQualityLevel);
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(CustomRegistry);
        std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureLaunch>());
        Procedure.Initialize(std::move(procedures));
        Procedure.StartProcedure<ProcedureLaunch>();
    }
    // The destructor body runs while the members still exist. Handing GameEntry empty registries
    // here keeps it from holding on to components that are destroyed with this object.
    ~LaunchedGame() {
        Services.Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
        GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
    }

    testing::CoreServices Services;
    // Must stay below Services, whose registry it is added to during initialization.
    framework::ProcedureComponent& Procedure = Services.Registry.Add<framework::ProcedureComponent>();
    framework::FrameworkRegistry CustomRegistry;
    BuildDataComponent& BuildData = CustomRegistry.Add<BuildDataComponent>();
};

// The quality settings are static and outlive a test, so the fixture reads them when it is built
// and puts them back when it goes.
class ProcedureLaunchTest : public ::testing::Test {
protected:
    ~ProcedureLaunchTest() override {
        QualitySettings::SetQualityLevel(m_Level);
        QualitySettings::SetVSyncCount(m_VSyncCount);
    }

private:
    const int m_Level = QualitySettings::QualityLevel();
    const int m_VSyncCount = QualitySettings::VSyncCount();
};

TEST_F(ProcedureLaunchTest, TheSavedQualityLevelIsAppliedWithoutVerticalSync) {
    // Levels run from 0 to 5: a saved 9 ends at 5 and a saved -1 at 0, both with a warning, while
    // nothing saved gives 5 without one.
    const struct {
        const char* Name;
        std::optional<int> Saved;
        int Level;
        bool Warned;
    } cases[] = {
        {"nothing saved", std::nullopt, 5, false},
        {"saved 2", 2, 2, false},
        {"saved 0", 0, 0, false},
        {"saved 9", 9, 5, true},
        {"saved -1", -1, 0, true},
    };
    for (const auto& c : cases) {
        // Level 3 and a sync count of 1 are results no case expects, so a launch that applied
        // nothing would fail.
        QualitySettings::SetQualityLevel(3);
        QualitySettings::SetVSyncCount(1);
        const LaunchedGame game(c.Saved);
        EXPECT_EQ(QualitySettings::QualityLevel(), c.Level) << c.Name;
        EXPECT_EQ(QualitySettings::VSyncCount(), 0) << c.Name;
        const framework::LogCapture& log = game.Services.Harness.Log();
        EXPECT_TRUE(log.Contains("INFO Init quality settings complete.")) << c.Name;
        // A case marked Warned must have a saved value, because the message dereferences it.
        if (c.Warned)
            EXPECT_TRUE(log.Contains("WARNING Setting 'Setting.QualityLevel' holds " + std::to_string(*c.Saved) +
                                     ", which is not a quality level from 0 to 5; level " + std::to_string(c.Level) +
                                     " is used."))
                << c.Name;
        else
            EXPECT_FALSE(log.Contains("WARNING Setting 'Setting.QualityLevel'")) << c.Name;
        // The default -100 stands for a missing key: a saved 9 must still read 9, and an unsaved
        // level must not have been written.
        EXPECT_EQ(game.Services.Store.GetInt("Setting.QualityLevel", -100), c.Saved.value_or(-100))
            << c.Name << ": the setting is left as it was";
    }
}

}  // namespace
}  // namespace Quillory
