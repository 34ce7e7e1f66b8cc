// Line segmentation shared by the text assets of tables and configs: lines are cut at CR, LF or CR LF
// (one break), numbered from 1 including empty ones; the last line needs no break. A UTF-8 byte order mark
// at the start of the text is not part of the first line.
#pragma once

#include <string_view>

namespace framework {

// Calls visit(line, lineNumber) for each line, the break excluded; stops early when visit returns false.
// Returns false when stopped.
template <class Visit>
bool ForEachTextLine(std::string_view text, Visit visit) {
    int lineNumber = 0;
    std::size_t position = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end;
        if (end < text.size()) {
            position = end + 1;
            if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
        }
        if (!visit(line, ++lineNumber)) return false;
    }
    return true;
}

}  // namespace framework
