// SpriteAtlas and its ".spriteatlas" reader.
#include "engine/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/json_reader.h"

namespace engine {

namespace {

using nlohmann::json;

// An asset path stays inside the assets folder: relative, no "." or ".." parts, no empty parts.
bool IsSafeAssetPath(std::string_view path) {
    // A leading slash would make the path absolute. Backslashes are refused because the loop below
    // splits only at '/', so "a\..\b" would otherwise pass as one harmless-looking part.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the first pass leaves start at
    // 2, equal to the size, and the second pass finds an empty part. For "a/b" start ends at 4 and
    // the loop stops.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Accepts integers and fractions alike. Rejecting NaN here matters to the range checks in
// ReadSprite, since NaN compares false with everything and would slip through them.
float ReadNumber(const json& value, const char* what) {
    if (!value.is_number()) throw std::runtime_error(std::string(what) + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw std::runtime_error(std::string(what) + " is not finite");
    return static_cast<float>(number);
}

// Checks only the array and its length; ReadNumber checks each element. The result refers into
// entry, so it must not outlive the parsed document.
const json& Numbers(const json& entry, const char* key, std::size_t count) {
    const json& value = entry.at(key);
    if (!value.is_array() || value.size() != count)
        throw std::runtime_error("\"" + std::string(key) + "\" needs an array of " + std::to_string(count) +
                                 " numbers");
    return value;
}

// Throws at the first fault. The messages leave out the sprite and file names because Parse puts
// both in front.
std::shared_ptr<const Sprite> ReadSprite(const std::string& name, const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("is not an object");
    // The key is tested first because operator[] on a const json object requires the key to exist.
    if (!entry.contains("image") || !entry["image"].is_string())
        throw std::runtime_error("\"image\" is missing or not a text");
    const std::string image = entry["image"].get<std::string>();
    if (!IsSafeAssetPath(image))
        throw std::runtime_error("\"image\" \"" + image + "\" is not a relative asset path inside the assets folder");

    if (!entry.contains("rect")) throw std::runtime_error("\"rect\" is missing");
    const json& r = Numbers(entry, "rect", 4);
    const Rect rect(ReadNumber(r[0], "rect x"), ReadNumber(r[1], "rect y"), ReadNumber(r[2], "rect width"),
                    ReadNumber(r[3], "rect height"));
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0)
        throw std::runtime_error("\"rect\" needs x and y of at least 0 and a width and height above 0");

    Vector2 pivot(0.5f, 0.5f);
    if (entry.contains("pivot")) {
        const json& p = Numbers(entry, "pivot", 2);
        pivot = {ReadNumber(p[0], "pivot x"), ReadNumber(p[1], "pivot y")};
    }
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    if (entry.contains("pixelsPerUnit")) {
        pixelsPerUnit = ReadNumber(entry["pixelsPerUnit"], "\"pixelsPerUnit\"");
        // Sprite::Size divides by this value, so zero must not get through.
        if (pixelsPerUnit <= 0) throw std::runtime_error("\"pixelsPerUnit\" must be above 0");
    }
    return std::make_shared<const Sprite>(name, image, rect, pivot, pixelsPerUnit);
}

}  // namespace

SpriteAtlasParseResult SpriteAtlas::Parse(std::string_view jsonText, std::string atlasName,
                                          std::string_view sourceName) {
    const std::string where = "Sprite atlas '" + std::string(sourceName) + "'";
    const Result<json> read = ReadJson(jsonText);
    if (!read) return {nullptr, where + " is not valid JSON " + read.Error()};
    const json& document = read.Value();
    if (!document.is_object()) return {nullptr, where + " must be a JSON object of sprites by name"};

    auto atlas = std::make_shared<SpriteAtlas>(std::move(atlasName));
    for (const auto& [name, entry] : document.items()) {
        try {
            atlas->AddSprite(ReadSprite(name, entry));
        } catch (const std::exception& error) {
            // One bad entry discards the whole atlas, so a caller gets either every sprite or a
            // null atlas with an error, not a partly filled set.
            return {nullptr, where + ", sprite '" + name + "': " + error.what()};
        }
    }
    return {std::move(atlas), {}};
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // The map's transparent comparator (std::less<>) lets the string_view be looked up without
    // building a std::string.
    const auto it = m_Sprites.find(spriteName);
    return it != m_Sprites.end() ? it->second : nullptr;
}

void SpriteAtlas::AddSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == nullptr) return;
    // The key is a separate copy, so it does not refer into the sprite whose pointer is handed
    // over in the next statement.
    const std::string name = sprite->Name();
    m_Sprites.insert_or_assign(name, std::move(sprite));
}

}  // namespace engine
