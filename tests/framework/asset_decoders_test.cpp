/*
 * Runs the registered asset decoders through a real ResourceComponent, with the asset's bytes held
 * in memory. Each test passes a name, bytes and a kind to Load, which returns the decoded asset or
 * fills in the error text. Good input is judged by the material that comes out, bad input by the
 * absence of an asset and by the exact message.
 */
#include "framework/asset_decoders.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/material.h"

namespace framework {
namespace {

// Loads one asset of a kind; returns the asset or records the error.
std::any Load(const std::string& name, const std::string& bytes, AssetKind kind, std::string& error) {
    auto assets = std::make_shared<MemoryAssetSource>();
    assets->Add(name, bytes);
    ResourceComponent resource;
    resource.SetAssetSource(assets);
    RegisterAssetDecoders(resource);
    std::any loaded;
    // Both callbacks write through references, one to a local and one to the caller's string, so
    // the load has to be over before this function returns. The tests count on the single Update
    // below being enough for that.
    resource.LoadAsset(
        name, kind, 0,
        {[&](const std::string&, const std::any& asset, float, const std::any&) { loaded = asset; },
         [&](const std::string&, LoadResourceStatus, const std::string& e, const std::any&) { error = e; }});
    resource.Update(0, 0);
    return loaded;
}

TEST(AssetDecodersTest, MaterialsKeepTheirNamedFloats) {
    std::string error;
    std::any asset =
        Load("Assets/Game/Materials/BurgerBorder.mat",
             R"({"floats": {"_GlowStrength": 0.5}, "mainTextureOffset": [0.25, 0]})", AssetKind::Material, error);
    // The cast needs the exact stored type, a shared pointer to a non-const Material; an empty
    // result or another type throws std::bad_any_cast.
    auto material = std::any_cast<std::shared_ptr<engine::Material>>(asset);
    // The JSON holds no name: it comes from the asset path without its folders and extension.
    EXPECT_EQ(material->Name(), "BurgerBorder");
    EXPECT_FLOAT_EQ(material->GetFloat("_GlowStrength"), 0.5f);
    EXPECT_FLOAT_EQ(material->MainTextureOffset().x, 0.25f);
}

TEST(AssetDecodersTest, BadMaterialsAndWrongKindsNameTheAssetAndCause) {
    struct Case {
        std::string name, bytes;
        AssetKind kind;
        std::string error;
    };
    // Byte positions count from 1. The lone brace fails at byte 2, just past the input, and 1e999,
    // well-formed but too large for a double, is reported at byte 26, its last character. The
    // parser's own message is part of the expected text, so a change in the JSON library's wording
    // shows up here.
    const Case cases[] = {
        {"Assets/Game/Materials/A.mat", "{", AssetKind::Material,
         "Material 'Assets/Game/Materials/A.mat': invalid JSON at byte 2: [json.exception.parse_error.101] parse "
         "error at line 1, column 2: syntax error while parsing object key - unexpected end of input; expected string "
         "literal."},
        {"Assets/Game/Materials/A.mat", R"({"floats": {"_Glow": 1e999}})", AssetKind::Material,
         "Material 'Assets/Game/Materials/A.mat': invalid JSON at byte 26: [json.exception.out_of_range.406] number "
         "overflow parsing '1e999'."},
        {"Assets/Game/Materials/A.mat", R"({"floats": {"_Glow": "x"}})", AssetKind::Material,
         "Material 'Assets/Game/Materials/A.mat': float '_Glow' must be a number."},
        {"Assets/Game/Materials/A.mat", R"({"colour": 1})", AssetKind::Material,
         "Material 'Assets/Game/Materials/A.mat': unknown key 'colour'."},
        {"Assets/Game/Scenes/Main.scene", R"({"name": "Main", "roots": []})", AssetKind::Template,
         "Asset 'Assets/Game/Scenes/Main.scene' is a scene, not a template."},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Load(c.name, c.bytes, c.kind, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace framework
