// The one JSON line that describes a run, written to standard output at exit. Keys keep the order in which
// they were first set; the app sets "game_seconds", "frames" and "phase", and the game adds its own
// (coins, score, ..., the open forms). Scripts read this line, so a key once published keeps its name and type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class RunReport {
public:
    void SetNumber(std::string_view key, double value);
    void SetInteger(std::string_view key, std::int64_t value);
    void SetText(std::string_view key, std::string_view value);
    void SetTexts(std::string_view key, const std::vector<std::string>& values);

    // Compact, one line, no trailing newline.
    std::string ToJsonLine() const;

private:
    nlohmann::ordered_json m_Values = nlohmann::ordered_json::object();
};

}  // namespace app
