// The process's quality level and vertical sync: values read back as set, out-of-range ones clamped.
#include "engine/quality_settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Sets values inside and outside the limits and reads them back: levels are held to 0 to 5, so 99
// reads as 5 and -1 as 0, and a sync count of -3 reads as 0.
TEST(QualitySettings, LevelsAndSyncCountsReadBackAsSetOrClamped) {
    const int level = QualitySettings::QualityLevel();
    const int vsync = QualitySettings::VSyncCount();
    const struct {
        int Set;
        int Level;
    } levels[] = {{0, 0}, {2, 2}, {5, 5}, {6, 5}, {99, 5}, {-1, 0}};
    for (const auto& c : levels) {
        QualitySettings::SetQualityLevel(c.Set);
        EXPECT_EQ(QualitySettings::QualityLevel(), c.Level) << c.Set;
    }
    const struct {
        int Set;
        int Count;
    } counts[] = {{0, 0}, {1, 1}, {2, 2}, {-3, 0}};
    for (const auto& c : counts) {
        QualitySettings::SetVSyncCount(c.Set);
        EXPECT_EQ(QualitySettings::VSyncCount(), c.Count) << c.Set;
    }
    // Both settings belong to the process, so the starting values are put back for tests that run
    // later.
    QualitySettings::SetQualityLevel(level);
    QualitySettings::SetVSyncCount(vsync);
}

}  // namespace
}  // namespace engine
