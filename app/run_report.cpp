// RunReport: ordered keys, compact JSON.
#include "app/run_report.h"

namespace app {

void RunReport::SetNumber(std::string_view key, double value) { m_Values[std::string(key)] = value; }

void RunReport::SetInteger(std::string_view key, std::int64_t value) { m_Values[std::string(key)] = value; }

void RunReport::SetText(std::string_view key, std::string_view value) {
    m_Values[std::string(key)] = std::string(value);
}

void RunReport::SetTexts(std::string_view key, const std::vector<std::string>& values) {
    m_Values[std::string(key)] = values;
}

std::string RunReport::ToJsonLine() const {
    // Invalid UTF-8 in a text (a phase name never has any) is replaced rather than thrown on at exit.
    return m_Values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
