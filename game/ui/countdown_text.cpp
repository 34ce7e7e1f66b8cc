// CountdownText: formatting once a second, setting only a different text.
#include "game/ui/countdown_text.h"

#include <fmt/format.h>

#include "engine/ui_text.h"

namespace Quillory {

std::string CountdownText::Format(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

void CountdownText::Show(engine::Text& clock, int seconds) {
    if (m_Formatted != seconds) {
        m_Text = Format(seconds);
        m_Formatted = seconds;
    }
    if (clock.GetText() != m_Text) clock.SetText(m_Text);
}

}  // namespace Quillory
