// The achievement record's saved form.
#include "game/data/achievement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Quillory {
namespace {

// Turns an achievement record into its saved JSON text and back. Writing puts the text together by
// hand when the counter needs no escape and leaves other counters to the JSON library. Reading
// parses without exceptions, checks each key, and turns a failed counter conversion into
// std::invalid_argument, the type the start-up load catches for each record.
int ReadInt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw std::invalid_argument(std::string("no '") + key + "'");
    if (!it->is_number_integer()) throw std::invalid_argument(std::string("'") + key + "' is not an integer");
    const auto value = it->get<std::int64_t>();
    // Reading 64 bits first lets 2147483648 be seen as too large instead of being cut to an int.
    if (value < 0 || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(std::string("'") + key + "' is out of range");
    return static_cast<int>(value);
}

}  // namespace

std::string Achievement::ToJson() const {
    // A counter of printable characters that need no escape (every counter the record itself writes) is put
    // in the text as it is, the form the JSON writer gives; any other goes through the writer.
    const bool plain =
        std::all_of(val.begin(), val.end(), [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (plain) {
        // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars always has room
        // and its error code needs no check.
        std::array<char, 16> number;
        std::string text = "{\"id\":";
        // The fixed pieces take 25 characters, which leaves 7 for the two numbers; longer ones
        // only cost a reallocation.
        text.reserve(32 + val.size());
        text.append(number.data(), std::to_chars(number.data(), number.data() + number.size(), id).ptr);
        text += ",\"level\":";
        text.append(number.data(), std::to_chars(number.data(), number.data() + number.size(), level).ptr);
        text += ",\"val\":\"";
        text += val;
        text += "\"}";
        return text;
    }
    nlohmann::ordered_json json;
    json["id"] = id;
    json["level"] = level;
    json["val"] = val;
    return json.dump();
}

Achievement Achievement::FromJson(std::string_view text) {
    // The false argument makes bad text come back as a discarded value instead of a parse
    // exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("not JSON");
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    const int id = ReadInt(json, "id");
    const int level = ReadInt(json, "level");
    const auto val = json.find("val");
    if (val == json.end()) throw std::invalid_argument("no 'val'");
    if (!val->is_string()) throw std::invalid_argument("'val' is not a text");
    const std::string& count = val->get_ref<const std::string&>();
    try {
        // The big integer only tests the text; the record keeps the string as it was read.
        if (BigInteger(count) < 0) throw std::invalid_argument("'val' is negative");
    } catch (const BigIntegerException&) {
        throw std::invalid_argument("'val' is not a decimal number");
    } catch (const std::out_of_range&) {
        throw std::invalid_argument("'val' is beyond the big integer's capacity");
    }
    return Achievement(id, count, level);
}

}  // namespace Quillory
