// The game's JSON adapter: object to text and text to object through nlohmann-json (a type T converts
// with its to_json / from_json).
#pragma once

#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

namespace Quillory {

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T& object) {
        return nlohmann::json(object).dump();
    }
    // Throws nlohmann::json::exception when the text is not JSON or does not fit T.
    template <class T>
    static T ToObject(const std::string& json) {
        return nlohmann::json::parse(json).get<T>();
    }
    // Not supported: always throws std::logic_error.
    static void ToObject(std::type_index objectType, const std::string& json);
};

}  // namespace Quillory
