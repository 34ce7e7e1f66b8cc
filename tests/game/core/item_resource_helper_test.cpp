// The asset cache: merged loads, cached answers, failures, sprites by name and clearing.
#include "game/core/item_resource_helper.h"

#include <gtest/gtest.h>

#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

// Exercises the shared asset cache with a prefab and an atlas registered in the fixture's asset
// source. Requests only start a load; stepping the harness lets it finish and runs the callbacks,
// while an asset already cached is answered inside the call. Reads counts attempts per path, which
// is how the tests tell a shared or cached answer from a second load. The cache outlives each
// test, so SetUp clears it to keep one test's assets out of the next.
constexpr const char* PlatePath = "Assets/Game/Entities/Item/Plate.prefab";

class ItemResourceHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Assets->Add(PlatePath, R"({"name": "Plate"})");
        services.Assets->Add("Assets/Game/SpriteAtlas/UI.spriteatlas",
                             R"({"U_Icon_Coin_1": {"image": "Assets/Game/Textures/UI.png", "rect": [0, 0, 96, 96]}})");
        cache.ClearAllCachedAssets();
    }

    testing::CoreServices services;
    ItemResourceHelper& cache = ItemResourceHelper::SharedInstance();
};

TEST_F(ItemResourceHelperTest, ConcurrentRequestsShareOneLoadAndAnswerInOrder) {
    std::vector<std::string> answers;
    cache.LoadPrefab(PlatePath, [&](auto prefab) { answers.push_back("first " + prefab->Name()); });
    // A request without a success callback joins the running load too and must leave the order of
    // the other answers alone.
    cache.LoadPrefab(PlatePath, nullptr);
    cache.LoadPrefab(PlatePath, [&](auto prefab) { answers.push_back("second " + prefab->Name()); });
    EXPECT_TRUE(answers.empty());
    services.Harness.Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"first Plate", "second Plate"}));
    EXPECT_EQ(services.Assets->Reads[PlatePath], 1);

    cache.LoadPrefab(PlatePath, [&](auto) { answers.push_back("cached"); });
    // No step comes between the request and this check, so a cached prefab has to be answered
    // before LoadPrefab returns.
    EXPECT_EQ(answers.back(), "cached");
    EXPECT_EQ(services.Assets->Reads[PlatePath], 1);
}

TEST_F(ItemResourceHelperTest, AFailedLoadAnswersItsFailuresAndCanBeRequestedAgain) {
    const std::string missing = "Assets/Game/Entities/Missing.prefab";
    std::vector<std::string> failures;
    bool succeeded = false;
    cache.LoadPrefab(
        missing, [&](auto) { succeeded = true; }, [&](const std::string&) { failures.push_back("a"); });
    cache.LoadPrefab(missing, nullptr, [&](const std::string&) { failures.push_back("b"); });
    services.Harness.Step(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(succeeded);

    // A failure is not remembered: once the asset exists, the same path loads. Reads ends at 2,
    // one for the failed attempt that both earlier requests shared and one for this retry.
    services.Assets->Add(missing, R"({"name": "Late"})");
    cache.LoadPrefab(missing, [&](auto) { succeeded = true; });
    services.Harness.Step(2);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(services.Assets->Reads[missing], 2);
}

TEST_F(ItemResourceHelperTest, SpritesAreTakenByNameFromTheAtlas) {
    std::vector<std::string> sprites;
    auto record = [&](std::shared_ptr<const engine::Sprite> sprite) {
        sprites.push_back(sprite ? sprite->Name() : "none");
    };
    cache.LoadSpriteFromUI("U_Icon_Coin_1", record);
    // The atlas has no such sprite. The callback still runs, with null, so receivers must check
    // what they are handed.
    cache.LoadSpriteFromUI("U_Icon_Star", record);
    services.Harness.Step(2);
    EXPECT_EQ(sprites, (std::vector<std::string>{"U_Icon_Coin_1", "none"}));
    EXPECT_EQ(services.Assets->Reads["Assets/Game/SpriteAtlas/UI.spriteatlas"], 1);
}

TEST_F(ItemResourceHelperTest, AnAtlasThatFailsIsLoggedAndLoadedAgainOnTheNextRequest) {
    int answers = 0;
    std::vector<std::string> failures;
    // This request has no failure callback, so its caller learns nothing of the failure; only the
    // log records it.
    cache.LoadSpriteAtlas("Burger", [&](auto) { ++answers; });
    cache.LoadSpriteAtlas(
        "Burger", [&](auto) { ++answers; }, [&](const std::string& error) { failures.push_back(error); });
    services.Harness.Step(2);
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(failures.size(), 1u) << "only the request that asked for failures hears of it";
    EXPECT_NE(failures[0].find("Burger.spriteatlas"), std::string::npos) << failures[0];
    EXPECT_TRUE(services.Harness.Log().Contains(
        "ERROR Can not load sprite atlas 'Assets/Game/SpriteAtlas/Burger.spriteatlas'"));
    // An atlas without sprites is still a successful load, so the answer count goes from 0 to 1.
    services.Assets->Add("Assets/Game/SpriteAtlas/Burger.spriteatlas", "{}");
    cache.LoadSpriteAtlas("Burger", [&](auto) { ++answers; });
    services.Harness.Step(2);
    EXPECT_EQ(answers, 1);
}

TEST_F(ItemResourceHelperTest, ClearingReleasesTheCachedAssets) {
    // Weak pointers watch the assets without keeping them alive, so expiry after the clear proves
    // that the cache held the last reference.
    std::weak_ptr<const engine::Prefab> plate;
    std::weak_ptr<const engine::SpriteAtlas> atlas;
    cache.LoadPrefab(PlatePath, [&](auto prefab) { plate = prefab; });
    cache.LoadSpriteAtlas("UI", [&](auto loaded) { atlas = loaded; });
    services.Harness.Step(2);
    ASSERT_FALSE(plate.expired());
    ASSERT_FALSE(atlas.expired());

    cache.ClearAllCachedAssets();
    EXPECT_TRUE(plate.expired());
    EXPECT_TRUE(atlas.expired());
    EXPECT_FALSE(cache.HasCachedPrefab(PlatePath));
}

// What arrives for a load started before the clear is neither handed out nor cached; a request after the
// clear loads afresh and is answered once.
TEST_F(ItemResourceHelperTest, ClearingDropsTheLoadsStillRunning) {
    const std::string atlasPath = "Assets/Game/SpriteAtlas/UI.spriteatlas";
    const std::string missing = "Assets/Game/Entities/Missing.prefab";
    std::vector<std::string> answers;
    cache.LoadPrefab(
        PlatePath, [&](auto) { answers.push_back("plate"); }, [&](auto&) { answers.push_back("plate failed"); });
    cache.LoadPrefab(missing, nullptr, [&](auto&) { answers.push_back("missing failed"); });
    cache.LoadSpriteFromUI("U_Icon_Coin_1", [&](auto) { answers.push_back("sprite"); });
    // Nothing has been stepped yet, so the prefab, the missing prefab and the atlas are all still
    // loading. Their callbacks are dropped, the failure ones included.
    cache.ClearAllCachedAssets();
    services.Harness.Step(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(cache.HasCachedPrefab(PlatePath));

    cache.LoadPrefab(PlatePath, [&](auto prefab) { answers.push_back("plate " + prefab->Name()); });
    cache.LoadPrefab(missing, nullptr, [&](auto&) { answers.push_back("missing failed"); });
    cache.LoadSpriteFromUI("U_Icon_Coin_1", [&](auto sprite) { answers.push_back("sprite " + sprite->Name()); });
    services.Harness.Step(2);
    // Exactly one answer per new request: a late result of a dropped load must not be matched to
    // the request that replaced it.
    EXPECT_EQ(answers, (std::vector<std::string>{"plate Plate", "missing failed", "sprite U_Icon_Coin_1"}));
    // One read belongs to the dropped load and one to the fresh request; clearing forgets a load's
    // result but does not undo its read.
    EXPECT_EQ(services.Assets->Reads[PlatePath], 2);
    EXPECT_EQ(services.Assets->Reads[atlasPath], 2);
    EXPECT_TRUE(cache.HasCachedPrefab(PlatePath));
}

}  // namespace
}  // namespace Quillory
