// A sprite atlas: a named set of sprites, read from a ".spriteatlas" file. The file is a JSON object that
// maps each sprite name to its image and placement:
//
//   {
//     "U_Icon_Coin_1": { "image": "Assets/Game/Textures/UI/Icons.png", "rect": [0, 0, 96, 96],
//                        "pivot": [0.5, 0.5], "pixelsPerUnit": 100 }
//   }
//
// "image" (an asset path below the assets folder: relative, without "..") and "rect" ([x, y, width, height]
// in pixels, width and height > 0) are required; "pivot" defaults to the centre and "pixelsPerUnit" to 100.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

class SpriteAtlas;

struct SpriteAtlasParseResult {
    std::shared_ptr<SpriteAtlas> atlas;  // null on failure
    std::string error;                   // names the file and the cause on failure
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : m_Name(std::move(name)) {}

    // sourceName names the file in error messages (its asset path).
    static SpriteAtlasParseResult Parse(std::string_view jsonText, std::string atlasName, std::string_view sourceName);

    const std::string& Name() const { return m_Name; }
    // Null when the atlas holds no sprite of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    const std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites() const { return m_Sprites; }

    // Replaces a sprite of the same name.
    void AddSprite(std::shared_ptr<const Sprite> sprite);

private:
    std::string m_Name;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_Sprites;
};

}  // namespace engine
