// The game's own assets as the tests read them from the source tree: a file's bytes, the fields of a
// template's component, and an atlas registered with the sprite manager.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"

namespace testsupport {

// The bytes of a file under assets/ ("Game/UI/UIForms/GameForm.prefab"); a missing file fails the test.
inline std::string SourceAsset(const std::string& path) {
    std::ifstream file(std::string(QUILLORY_SOURCE_ASSETS) + "/" + path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The fields of the root's component of that type in one of the game's templates.
inline nlohmann::json TemplateFields(const std::string& path, std::string_view typeName) {
    const nlohmann::json document = nlohmann::json::parse(SourceAsset(path));
    for (const auto& component : document["components"])
        if (component["type"] == typeName) return component["fields"];
    ADD_FAILURE() << path << " has no " << typeName;
    return nlohmann::json::object();
}

// Registers the game's atlas of that name ("UI") with the sprite manager, as start-up does.
inline void RegisterSourceAtlas(const std::string& name) {
    const std::string path = "Game/SpriteAtlas/" + name + ".spriteatlas";
    auto parsed = engine::SpriteAtlas::Parse(SourceAsset(path), name, path);
    ASSERT_TRUE(parsed.atlas) << path;
    engine::SpriteAtlasManager::Register(parsed.atlas);
}

}  // namespace testsupport
