// Reading ".spriteatlas" files: sprites, defaults, and errors that name the file, the sprite and the cause.
#include "engine/sprite_atlas.h"

#include <gtest/gtest.h>

namespace {

using engine::SpriteAtlas;

// Parse receives the JSON as text. This path is what its error messages have to quote, and the
// error tests search for it.
constexpr const char* kSource = "Assets/Game/SpriteAtlas/UI.spriteatlas";

// Size is the rect's width and height divided by pixelsPerUnit. The coin leaves that at the
// default of 100, giving 96/100 by 48/100 = 0.96 x 0.48, and its pivot defaults to the centre. The
// board sets 50, giving 250/50 by 100/50 = 5 x 2.
TEST(SpriteAtlasTest, ReadsSpritesWithTheirSizesInUnits) {
    const auto result = SpriteAtlas::Parse(R"({
        "U_Icon_Coin_1": {"image": "Assets/Game/Textures/UI/Icons.png", "rect": [0, 0, 96, 48]},
        "Board": {"image": "Assets/Game/Textures/UI/Board.png", "rect": [10, 20, 250, 100], "pivot": [0, 1],
                  "pixelsPerUnit": 50}
    })",
                                           "UI", kSource);
    ASSERT_NE(result.atlas, nullptr) << result.error;
    const SpriteAtlas& atlas = *result.atlas;
    EXPECT_EQ(atlas.Name(), "UI");
    EXPECT_EQ(atlas.SpriteCount(), 2);

    const auto coin = atlas.GetSprite("U_Icon_Coin_1");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "U_Icon_Coin_1");
    EXPECT_EQ(coin->TextureFile(), "Assets/Game/Textures/UI/Icons.png");
    EXPECT_EQ(coin->Size(), engine::Vector2(0.96f, 0.48f));
    EXPECT_EQ(coin->Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(coin->PixelsPerUnit(), 100);

    const auto board = atlas.GetSprite("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetRect(), engine::Rect(10, 20, 250, 100));
    EXPECT_EQ(board->Size(), engine::Vector2(5, 2));
    EXPECT_EQ(board->Pivot(), engine::Vector2(0, 1));

    // An unknown name yields null and not an error, so callers have to check the result.
    EXPECT_EQ(atlas.GetSprite("Missing"), nullptr);
}

TEST(SpriteAtlasTest, EmptyAtlasIsValid) {
    const auto result = SpriteAtlas::Parse("{}", "Empty", kSource);
    ASSERT_NE(result.atlas, nullptr);
    EXPECT_EQ(result.atlas->SpriteCount(), 0);
}

// One malformed atlas and a fragment that its error must contain. The fragment may match anywhere
// in the message, so it need not repeat the file name.
struct BadAtlas {
    const char* json;
    const char* cause;
};

class SpriteAtlasErrorTest : public testing::TestWithParam<BadAtlas> {};

TEST_P(SpriteAtlasErrorTest, NamesTheFileAndTheCause) {
    const auto result = SpriteAtlas::Parse(GetParam().json, "UI", kSource);
    EXPECT_EQ(result.atlas, nullptr);
    EXPECT_NE(result.error.find(kSource), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().cause), std::string::npos) << result.error;
}

// Each case breaks one rule. Byte positions count from 1: the truncated text has 6 characters, so
// its error is at byte 7, just past the end. 2E788 follows JSON grammar but exceeds the range of a
// double, and byte 45 is its last digit. Absolute paths, ".." segments and empty segments are all
// refused as asset paths, and the string "0" is not converted to a number.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SpriteAtlasErrorTest,
    testing::Values(
        BadAtlas{"{\"A\": ", "is not valid JSON at byte 7: "}, BadAtlas{"[1, 2]", "must be a JSON object"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, 0, 2E788, 1]}})",
                 "is not valid JSON at byte 45: [json.exception.out_of_range.406] number overflow parsing '2E788'"},
        BadAtlas{R"({"A": 3})", "sprite 'A': is not an object"},
        BadAtlas{R"({"A": {"rect": [0, 0, 1, 1]}})", "sprite 'A': \"image\" is missing"},
        BadAtlas{R"({"A": {"image": "a.png"}})", "sprite 'A': \"rect\" is missing"},
        BadAtlas{R"({"A": {"image": "/etc/passwd", "rect": [0, 0, 1, 1]}})", "not a relative asset path"},
        BadAtlas{R"({"A": {"image": "Assets/../../x.png", "rect": [0, 0, 1, 1]}})", "not a relative asset path"},
        BadAtlas{R"({"A": {"image": "Assets//x.png", "rect": [0, 0, 1, 1]}})", "not a relative asset path"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, 0, 1]}})", "\"rect\" needs an array of 4 numbers"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, 0, 0, 1]}})", "width and height above 0"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, "0", 1, 1]}})", "rect y is not a number"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, 0, 1, 1], "pivot": [0.5]}})", "\"pivot\" needs an array of 2"},
        BadAtlas{R"({"A": {"image": "a.png", "rect": [0, 0, 1, 1], "pixelsPerUnit": 0}})", "above 0"}));

}  // namespace
