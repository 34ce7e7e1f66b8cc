// Template field helpers shared by the presentation components: a field naming one value of an enumeration
// ("Filled", "OutBack", ...) and the check that a component's fields hold no unknown (misspelt) key (each
// time, or once per template component). They fail the load through PrefabReader::Fail, which names the
// field.
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefab.h"

namespace engine {

template <class E, std::size_t N>
bool ReadEnumField(const PrefabReader& reader, const nlohmann::json& fields, std::string_view key,
                   const std::pair<std::string_view, E> (&names)[N], E& out) {
    std::string text;
    if (!reader.Read(fields, key, text)) return false;
    for (const auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    std::string accepted;
    for (const auto& [name, value] : names) accepted += (accepted.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    PrefabReader::Fail(key, "unknown value \"" + text + "\" (expected one of " + accepted + ")");
}

// Fails on the first key of `fields` that none of the lists names.
inline void RejectUnknownFields(const nlohmann::json& fields,
                                std::initializer_list<std::span<const std::string_view>> known) {
    if (!fields.is_object()) return;
    for (const auto& item : fields.items()) {
        bool found = false;
        for (const auto& list : known)
            for (std::string_view name : list) found = found || name == item.key();
        if (!found) PrefabReader::Fail(item.key(), "unknown field");
    }
}

// RejectUnknownFields once per template component (PrefabReader::Decoded); Checked is an empty type of the
// caller's own that stands for its lists.
template <class Checked>
void RejectUnknownFields(const PrefabReader& reader, const nlohmann::json& fields,
                         std::initializer_list<std::span<const std::string_view>> known) {
    reader.Decoded<Checked>(fields, [&] {
        RejectUnknownFields(fields, known);
        return Checked{};
    });
}

}  // namespace engine
