// QualitySettings: the process's rendering quality level and vertical sync. The game sets them at start-up
// from its saved settings; the window backend reads the vertical sync when it makes its renderer and before
// every present. Process-wide, as the screen size is; nothing here is deferred, so a change holds at once.
#pragma once

namespace engine {

class QualitySettings {
public:
    QualitySettings() = delete;

    // Levels run from 0 (fastest) to LevelCount - 1 (best looking).
    static constexpr int LevelCount = 6;

    static int QualityLevel() { return s_QualityLevel; }
    // Levels outside 0 .. LevelCount - 1 are clamped into it.
    static void SetQualityLevel(int level);

    // 0: frames are shown as soon as they are drawn; 1 or more: each present waits for the display's refresh.
    static int VSyncCount() { return s_VSyncCount; }
    // Negative counts become 0.
    static void SetVSyncCount(int count);

private:
    static int s_QualityLevel;
    static int s_VSyncCount;
};

}  // namespace engine
