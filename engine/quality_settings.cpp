// QualitySettings: the process-wide quality level and vertical sync, and their clamps.
#include "engine/quality_settings.h"

#include <algorithm>

namespace engine {

int QualitySettings::s_QualityLevel = QualitySettings::LevelCount - 1;
int QualitySettings::s_VSyncCount = 1;

void QualitySettings::SetQualityLevel(int level) { s_QualityLevel = std::clamp(level, 0, LevelCount - 1); }

void QualitySettings::SetVSyncCount(int count) { s_VSyncCount = std::max(count, 0); }

}  // namespace engine
