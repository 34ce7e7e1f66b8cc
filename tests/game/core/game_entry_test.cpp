// The entry object: service look-up, the frame rate, and late atlas requests answered through the cache.
#include "game/core/game_entry.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_atlas_manager.h"
#include "framework/base_component.h"
#include "game/core/item_resource_helper.h"
#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

// Runs GameEntry on a game object against the fixture's services, then asks the engine for a
// sprite whose atlas is not loaded and steps the frames by hand to see when the answer comes. The
// asset cache lives for the whole process, so SetUp empties it first and then lets one frame pass
// after the entry object is created. The count in Reads shows whether requests shared one load.
constexpr const char* CustomerAtlas = "Assets/Game/SpriteAtlas/Customer.spriteatlas";

class GameEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        services.Assets->Add(
            CustomerAtlas, R"({"C_Hair_M1": {"image": "Assets/Game/Textures/Customer.png", "rect": [0, 0, 64, 64]}})");
        // Starts from 60 so that the 30 expected later can only have been set by the entry object.
        services.Base.SetFrameRate(60);
        engine::GameObject::Create("Game Framework")->AddComponent<GameEntry>(services.Registry);
        services.Harness.Step();
    }

    // Asks the engine for a sprite of an atlas nobody has loaded; records what it resolves to.
    void RequestHair(std::vector<std::string>& resolved) {
        engine::SpriteAtlasManager::RequestSprite("Customer", "C_Hair_M1", [&resolved](auto sprite) {
            resolved.push_back(sprite ? sprite->Name() : "none");
        });
    }

    testing::CoreServices services;
};

TEST_F(GameEntryTest, StartFindsTheServicesAndSetsTheFrameRate) {
    EXPECT_EQ(GameEntry::Resource(), &services.Resource);
    EXPECT_EQ(GameEntry::Localization(), &services.Localization);
    EXPECT_EQ(GameEntry::UI(), nullptr);
    EXPECT_EQ(services.Base.FrameRate(), 30);
}

TEST_F(GameEntryTest, TwoLateRequestsInOneFrameLoadTheAtlasOnce) {
    std::vector<std::string> resolved;
    RequestHair(resolved);
    RequestHair(resolved);
    services.Harness.Step(3);
    EXPECT_EQ(resolved, (std::vector<std::string>{"C_Hair_M1", "C_Hair_M1"}));
    EXPECT_EQ(services.Assets->Reads[CustomerAtlas], 1);
}

TEST_F(GameEntryTest, ALateRequestForACachedAtlasIsAnsweredOneFrameLater) {
    ItemResourceHelper::SharedInstance().LoadSpriteAtlas("Customer", nullptr);
    services.Harness.Step(2);
    std::vector<std::string> resolved;
    RequestHair(resolved);
    // The atlas is cached by now, yet the callback must not run inside the request itself; the
    // next step delivers it.
    EXPECT_TRUE(resolved.empty());
    services.Harness.Step();
    EXPECT_EQ(resolved, std::vector<std::string>{"C_Hair_M1"});
    EXPECT_EQ(services.Assets->Reads[CustomerAtlas], 1);
}

}  // namespace
}  // namespace Quillory
