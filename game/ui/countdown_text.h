// CountdownText: a clock text of minutes and seconds ("04:59"; minutes past 99 widen it). A countdown asks
// for it every frame while the text changes once a second, so it is formatted only when the seconds change
// and given to the Text only when the Text shows something else (code that set it meanwhile is overwritten,
// as by a fresh format).
#pragma once

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Quillory {

class CountdownText {
public:
    static std::string Format(int seconds);

    void Show(engine::Text& clock, int seconds);

private:
    std::optional<int> m_Formatted;  // the seconds m_Text shows
    std::string m_Text;
};

}  // namespace Quillory
