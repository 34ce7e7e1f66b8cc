// The restaurant's shipped templates (assets/Game/Entities), the golden border material and the main scene:
// each loads from the real assets folder, and every object path, component, sprite, tween id and clip name
// that the game's code looks up is there; the layout puts belts, stations and seats where the conveyors'
// rules expect them.
#include <any>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/scene.h"
#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_registration.h"
#include "engine/world.h"
#include "framework/asset_decoders.h"
#include "framework/data_table.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/resource_component.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/phases/game_registration.h"
#include "game/restaurant/boss_demand.h"
#include "game/restaurant/boss_names.h"
#include "game/restaurant/click_detector.h"
#include "game/restaurant/customer_names.h"
#include "game/restaurant/plate_names.h"
#include "game/restaurant/scene_paths.h"

namespace Quillory {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;

const fs::path kGame = fs::path(QUILLORY_SOURCE_ASSETS) / "Game";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Row>
std::unique_ptr<framework::DataTable<Row>> LoadTable(const std::string& name) {
    auto table = std::make_unique<framework::DataTable<Row>>(name);
    const std::string error = table->Parse(name, ReadFile(kGame / "DataTables" / (name + ".txt")), {},
                                           [] { return std::make_unique<Row>(); });
    EXPECT_EQ(error, "") << name;
    return table;
}

// The template path of an entity asset, by the folder rule of its logic class.
fs::path EntityTemplate(std::string_view logic, const std::string& assetName) {
    return kGame / "Entities" / (std::string(EntityExtension::GetPathByLogicType(logic)) + assetName + ".prefab");
}

class RestaurantContent : public testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterPresentationTypes();
        RegisterGameTypes();
    }

    void SetUp() override {
        if (!fs::is_directory(kGame / "Entities")) GTEST_SKIP() << "no content folder " << kGame;
        engine::SpriteAtlasManager::Clear();
        for (const auto& entry : fs::directory_iterator(kGame / "SpriteAtlas")) {
            auto parsed =
                engine::SpriteAtlas::Parse(ReadFile(entry.path()), entry.path().stem().string(), entry.path().string());
            ASSERT_TRUE(parsed.atlas) << parsed.error;
            engine::SpriteAtlasManager::Register(parsed.atlas);
        }
    }
    void TearDown() override { engine::SpriteAtlasManager::Clear(); }

    // The template's instance; null (with a failure) when it does not load.
    GameObject* Instantiate(const fs::path& file) {
        auto prefab = engine::Prefab::LoadFile(file);
        if (!prefab.Ok()) {
            ADD_FAILURE() << prefab.Error();
            return nullptr;
        }
        auto made = engine::Instantiate(*prefab.Value());
        if (!made.Ok()) {
            ADD_FAILURE() << made.Error();
            return nullptr;
        }
        return made.Value();
    }

    // An asset through the resource service over the real assets folder, as the game loads it; empty (with
    // a failure) when it does not load.
    std::any LoadAsset(const std::string& assetName, framework::AssetKind kind) {
        framework::FrameworkRegistry registry;
        registry.Add<framework::EventPool>();
        auto& resource = registry.Add<framework::ResourceComponent>();
        resource.SetAssetSource(std::make_shared<framework::FolderAssetSource>(QUILLORY_SOURCE_ASSETS));
        framework::RegisterAssetDecoders(resource);
        m_App.SetFrameworkUpdate([&registry](float e, float r) { registry.Update(e, r); });
        std::any loaded;
        bool answered = false;
        framework::LoadAssetCallbacks callbacks;
        callbacks.Success = [&](const std::string&, const std::any& asset, float, const std::any&) {
            loaded = asset;
            answered = true;
        };
        callbacks.Failure = [&](const std::string&, framework::LoadResourceStatus, const std::string& error,
                                const std::any&) {
            ADD_FAILURE() << error;
            answered = true;
        };
        resource.LoadAsset(assetName, kind, 0, std::move(callbacks));
        for (int frame = 0; frame < 10 && !answered; ++frame) m_App.RunFrame(1.0 / 30);
        m_App.SetFrameworkUpdate({});
        registry.Shutdown();
        EXPECT_TRUE(answered) << assetName;
        return loaded;
    }

    static GameObject* Child(GameObject* root, std::string_view path) {
        Transform* t = root->GetTransform()->Find(path);
        return t != nullptr ? t->GetGameObject() : nullptr;
    }

    engine::Application m_App;
};

struct Box {
    float left, right, bottom, top;
};

Box WorldBox(GameObject* object) {
    const engine::Vector3 p = object->GetTransform()->Position();
    const engine::Vector2 s = object->GetComponent<SpriteRenderer>()->Size();
    return {p.x - s.x / 2, p.x + s.x / 2, p.y - s.y / 2, p.y + s.y / 2};
}

// ---- the restaurant of each scene -----------------------------------------------------------------------

// Below a station's parent: the board.
constexpr std::string_view kBoardPaths[] = {
    ScenePaths::BoardBackground, ScenePaths::BoardButton, ScenePaths::LockedPanel,       ScenePaths::LockedText,
    ScenePaths::OpenPanel,       ScenePaths::OpenText,    ScenePaths::UnlockPanel,       ScenePaths::StarLabel,
    ScenePaths::LevelText,       ScenePaths::LevelUpTip,  ScenePaths::BurgerModelParent,
};

TEST_F(RestaurantContent, EverySceneHasTheObjectsTheRestaurantBindsAndALayoutThatFitsTheConveyors) {
    auto entities = LoadTable<DREntity>("Entity");
    auto scenes = LoadTable<DRScene>("Scene");
    ASSERT_EQ(scenes->Count(), 8u);
    constexpr float kHalfWidth = 5.4f;

    for (const DRScene* scene : scenes->GetAllDataRows()) {
        SCOPED_TRACE("scene " + std::to_string(scene->Id()));
        const DREntity* row = entities->GetDataRow(scene->BackgroundId());
        ASSERT_NE(row, nullptr);
        GameObject* root = Instantiate(EntityTemplate(EntityExtension::GameBackgroundLogic, row->AssetName()));
        ASSERT_NE(root, nullptr);

        // The restaurant binds by path below the entity (a path matches the end of an object's path).
        for (std::string_view path :
             {ScenePaths::VerticalConveyor, ScenePaths::TopLeftConveyor, ScenePaths::TopRightConveyor}) {
            GameObject* belt = engine::GameObject::Find(path);
            ASSERT_NE(belt, nullptr) << path;
            ASSERT_NE(belt->GetComponent<SpriteRenderer>(), nullptr) << path;
            EXPECT_NE(belt->GetComponent<SpriteRenderer>()->GetSprite(), nullptr) << path;
        }
        GameObject* back = Child(root, ScenePaths::BackImage);
        ASSERT_NE(back, nullptr);
        auto* backImage = back->GetComponent<SpriteRenderer>();
        ASSERT_NE(backImage, nullptr);
        ASSERT_NE(backImage->GetSprite(), nullptr);
        EXPECT_EQ(backImage->GetSprite()->Name(), "S_Background_" + std::to_string(scene->Id()));
        // The challenge's scene-wide tweens; rewound in order by the hide, the last one lights the room again.
        for (std::string_view id : {BossNames::BossInTween, BossNames::BossThunderTween, BossNames::BossWinTween})
            EXPECT_NE(engine::Tween::GetInChildren(*back, id), nullptr) << id;
        engine::Tween::RewindAll(*back);
        EXPECT_EQ(backImage->GetColor(), engine::Color::White());
        // The flag decoration takes presses on its sprite.
        GameObject* flag = Child(root, ScenePaths::FlagDecoration);
        ASSERT_NE(flag, nullptr);
        EXPECT_NE(flag->GetComponent<ClickDetector>(), nullptr);
        EXPECT_NE(flag->GetComponent<SpriteRenderer>(), nullptr);

        // The vertical belt lifts plates to the top-left belt's height; plates for seats 0-2 ride the left
        // belt, 4-6 the right one, seat 3 is served at the middle.
        const Box vertical = WorldBox(engine::GameObject::Find(ScenePaths::VerticalConveyor));
        const Box left = WorldBox(engine::GameObject::Find(ScenePaths::TopLeftConveyor));
        const Box right = WorldBox(engine::GameObject::Find(ScenePaths::TopRightConveyor));
        const float topY = (left.bottom + left.top) / 2;
        EXPECT_FLOAT_EQ((right.bottom + right.top) / 2, topY);
        EXPECT_TRUE(vertical.bottom < topY && topY <= vertical.top);
        EXPECT_LE(vertical.left, 0.0f);
        EXPECT_GE(vertical.right, 0.0f);
        for (int seat : ScenePaths::CommonSeats) {
            const Box& belt = seat < ScenePaths::VipSeat ? left : right;
            const float x = BurgerUtility::CustomerIndexToPos(seat);
            EXPECT_TRUE(belt.left <= x && x <= belt.right) << "seat " << seat;
        }

        const int sceneId = scene->Id();
        auto chefName = [sceneId](std::string_view name) {
            return sceneId < 2 ? std::string(name) : std::string(name) + "_" + std::to_string(sceneId);
        };
        for (int i = 0; i < ScenePaths::WorkStationCount; ++i) {
            SCOPED_TRACE(ScenePaths::StationParents[i]);
            GameObject* station = engine::GameObject::Find(ScenePaths::StationPath(i, ScenePaths::WorkTable));
            GameObject* line = engine::GameObject::Find(ScenePaths::StationPath(i, ScenePaths::LineBelt));
            ASSERT_NE(station, nullptr);
            ASSERT_NE(line, nullptr);
            ASSERT_NE(station->GetComponent<SpriteRenderer>(), nullptr);
            ASSERT_NE(line->GetComponent<SpriteRenderer>(), nullptr);

            // Parts run to the station end of the belt, next to the work table; the table's plate (0.21 of its
            // height above it) slides onto the vertical belt; everything stays inside the view's width.
            const Box table = WorldBox(station);
            const Box belt = WorldBox(line);
            // The left stations' lines run towards the middle.
            if (i % 2 == 0)
                EXPECT_NEAR(belt.right, table.left, 0.05f);
            else
                EXPECT_NEAR(belt.left, table.right, 0.05f);
            // A tap counts on a rectangle as high as the table, centred on the belt's bottom edge.
            EXPECT_TRUE(table.bottom <= belt.bottom && belt.bottom <= table.top);
            EXPECT_LE(-kHalfWidth - 0.01f, std::min(belt.left, table.left));
            EXPECT_LE(std::max(belt.right, table.right), kHalfWidth + 0.01f);
            const float plateY = station->GetTransform()->Position().y + 0.21f * (table.top - table.bottom);
            EXPECT_TRUE(vertical.bottom < plateY && plateY < topY);

            GameObject* parent = station->GetTransform()->Parent()->GetGameObject();
            for (std::string_view path : kBoardPaths) EXPECT_NE(Child(parent, path), nullptr) << path;
            EXPECT_NE(Child(parent, ScenePaths::BoardBackground)->GetComponent<SpriteRenderer>(), nullptr);
            EXPECT_NE(Child(parent, ScenePaths::BoardButton)->GetComponent<engine::Button>(), nullptr);
            EXPECT_NE(Child(parent, ScenePaths::StarLabel)->GetComponent<SpriteRenderer>(), nullptr);
            for (std::string_view text : {ScenePaths::LockedText, ScenePaths::OpenText, ScenePaths::LevelText})
                EXPECT_NE(Child(parent, text)->GetComponent<engine::TextMesh>(), nullptr) << text;

            // The chef: its first tween is the one the unlock waits for; body and face are named after their
            // making clips, all clips with the scene's suffix.
            GameObject* chef = Child(station, ScenePaths::Chef);
            ASSERT_NE(chef, nullptr);
            ASSERT_NE(chef->GetComponent<engine::Tween>(), nullptr);
            EXPECT_EQ(chef->GetComponent<engine::Tween>()->Id(), ScenePaths::ChefInTween);
            const std::vector<std::string_view> chefParts[] = {
                {ScenePaths::ChefMakeBodyClip, ScenePaths::ChefHurryBodyClip, ScenePaths::ChefFreeBodyClip},
                {ScenePaths::ChefMakeFaceClip, ScenePaths::ChefHurryFaceClip, ScenePaths::ChefFreeFaceClip}};
            for (const auto& clips : chefParts) {
                GameObject* object = Child(chef, chefName(clips.front()));
                ASSERT_NE(object, nullptr) << chefName(clips.front());
                auto* animation = object->GetComponent<engine::Animation>();
                ASSERT_NE(animation, nullptr);
                for (std::string_view clip : clips)
                    EXPECT_NE(animation->GetState(chefName(clip)), nullptr) << chefName(clip);
            }
            GameObject* cover = Child(station, ScenePaths::ClosedCover);
            ASSERT_NE(cover, nullptr);
            EXPECT_NE(engine::Tween::Get(*cover, ScenePaths::ClosedCoverOpenTween), nullptr);
            // The first station is always open: its cover is never shown.
            EXPECT_EQ(cover->ActiveSelf(), i != 0);
        }
        engine::Destroy(root);
        m_App.RunFrame(1.0 / 30);  // the destroyed scene leaves the world before the next one is found by path
    }
}

// ---- every entity row's template; plate, flag, parts and the golden border ---------------------------

TEST_F(RestaurantContent, EveryEntityRowHasItsTemplateAndTheItemsHaveTheirSpritesTweensAndBorder) {
    auto entities = LoadTable<DREntity>("Entity");
    auto materials = LoadTable<DRMaterail>("Materail");
    // Every material a burger can list is shown through an "Entity" row of the same id.
    for (const DRMaterail* material : materials->GetAllDataRows())
        EXPECT_NE(entities->GetDataRow(material->Id()), nullptr) << "material " << material->Id();

    for (const DREntity* row : entities->GetAllDataRows()) {
        const int id = row->Id();
        SCOPED_TRACE("entity " + std::to_string(id) + " " + row->AssetName());
        std::string_view logic;
        if (id == 12 || (id >= 22 && id <= 28))
            logic = EntityExtension::GameBackgroundLogic;
        else if (id == 13)
            logic = EntityExtension::FlagLogic;
        else if (id == 102)
            logic = EntityExtension::PlateLogic;
        else if (id >= 30 && id <= 40)
            logic = EntityExtension::CustomerLogic;
        else if (id >= 1001 && id <= 1032)
            logic = EntityExtension::BossLogic;
        else
            logic = EntityExtension::GetHamburgResourceType(id);
        EXPECT_TRUE(fs::exists(EntityTemplate(logic, row->AssetName()))) << EntityTemplate(logic, row->AssetName());
    }

    // The plate, the flag and the parts: a sprite renderer each; the make tween on the plate and on every
    // part but the top bun kind, which the plate does not restart.
    const struct {
        const char* asset;
        bool burgerMake;
    } items[] = {
        {"Plate", true}, {"Flag", false}, {"HamburgBottom", true}, {"HamburgTop", false}, {"BurgerPart", true}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.asset);
        GameObject* root = Instantiate(kGame / "Entities" / "Item" / (std::string(item.asset) + ".prefab"));
        ASSERT_NE(root, nullptr);
        auto* renderer = root->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->SortingLayerName(), "Default");
        EXPECT_EQ(engine::Tween::Get(*root, PlateNames::BurgerMakeTween) != nullptr, item.burgerMake);
    }
    // A golden plate's border: a material with the glow parameter the plate ramps.
    const std::any border = LoadAsset(std::string(PlateNames::BorderMaterial), framework::AssetKind::Material);
    const auto* material = std::any_cast<std::shared_ptr<engine::Material>>(&border);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE((*material)->HasFloat(PlateNames::GlowStrengthParameter));
}

// ---- customers -----------------------------------------------------------------------------------------

TEST_F(RestaurantContent, CustomersHaveTheirLookSlotsTweensAndClipsAndComeFromOutsideTheView) {
    for (const char* asset : {"ShortCustomer", "TallCustomer"}) {
        SCOPED_TRACE(asset);
        GameObject* root = Instantiate(EntityTemplate(EntityExtension::CustomerLogic, asset));
        ASSERT_NE(root, nullptr);
        for (std::string_view slot : CustomerNames::LookSlots) {
            GameObject* part = Child(root, slot);
            ASSERT_NE(part, nullptr) << slot;
            EXPECT_NE(part->GetComponent<SpriteRenderer>(), nullptr) << slot;
        }
        // It walks in from beyond the side of the view to its seat.
        EXPECT_GT(std::fabs(root->GetTransform()->Position().x), 5.4f + 0.64f);
    }

    auto customers = LoadTable<DRCustomer>("Customer");
    auto entities = LoadTable<DREntity>("Entity");
    int vips = 0;
    for (const DRCustomer* row : customers->GetAllDataRows()) {
        if (!row->IsVip()) continue;
        ++vips;
        const DREntity* entity = entities->GetDataRow(row->EntityId());
        ASSERT_NE(entity, nullptr);
        SCOPED_TRACE(entity->AssetName());
        GameObject* root = Instantiate(EntityTemplate(EntityExtension::CustomerLogic, entity->AssetName()));
        ASSERT_NE(root, nullptr);
        GameObject* figure = Child(root, CustomerNames::VipFigure);
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_NE(figure->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
        engine::Tween* in = engine::Tween::Get(*root, CustomerNames::VipInTween);
        ASSERT_NE(in, nullptr);
        auto* animation = root->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_NE(animation->GetState(row->EatAnimation()), nullptr) << row->EatAnimation();
        EXPECT_NE(animation->GetState(row->GetPtAnimation()), nullptr) << row->GetPtAnimation();
        // It comes down from above the view to y 4.5 at 8 units per second; its entrance outlasts the descent,
        // so the position its completion records (the base line of its walk out) is the seat.
        const float startY = root->GetTransform()->Position().y;
        EXPECT_GT(WorldBox(figure).bottom, 9.6f);
        EXPECT_GE(in->Delay() + in->Duration(), (startY - 4.5f) / 8.0f);
    }
    EXPECT_EQ(vips, 9);
}

// ---- bosses and the challenge's content -----------------------------------------------------------------

TEST_F(RestaurantContent, BossesComeDownToSeatThreeWithTheirPresentationAndTheChallengeHasItsEffects) {
    auto challenges = LoadTable<DRChallenge>("Challenge");
    auto entities = LoadTable<DREntity>("Entity");
    for (const DRChallenge* challenge : challenges->GetAllDataRows()) {
        const DREntity* entity = entities->GetDataRow(challenge->PrefabId());
        ASSERT_NE(entity, nullptr) << "challenge " << challenge->Id();
        SCOPED_TRACE(entity->AssetName());
        GameObject* root = Instantiate(EntityTemplate(EntityExtension::BossLogic, entity->AssetName()));
        ASSERT_NE(root, nullptr);
        GameObject* figure = Child(root, BossNames::Figure);
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_NE(figure->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
        // It comes down from above the view and sits at seat 3, its feet behind the counter.
        engine::Tween* in = engine::Tween::GetInChildren(*root, BossNames::VipInTween);
        ASSERT_NE(in, nullptr);
        EXPECT_GT(WorldBox(figure).bottom, 9.6f);
        in->Kill(true);
        EXPECT_FLOAT_EQ(root->GetTransform()->Position().x, 0.0f);
        EXPECT_LT(WorldBox(figure).bottom, 4.5f);
        if (challenge->FinalBoss()) {
            auto* animation = root->GetComponent<engine::Animation>();
            ASSERT_NE(animation, nullptr);
            for (const std::string& clip : {challenge->EatAnimation(), challenge->WinAnimation(),
                                            challenge->LoseAnimation(), challenge->ResetAnimation()})
                EXPECT_NE(animation->GetState(clip), nullptr) << clip;
            GameObject* stars = engine::GameObject::Find(BossNames::LoseStars);
            ASSERT_NE(stars, nullptr);
            EXPECT_FALSE(stars->GetComponent<engine::ParticleSystem>()->IsPlaying());
        } else {
            EXPECT_NE(engine::Tween::Get(*root, BossNames::LoseTween), nullptr);
        }
        engine::Destroy(root);
        m_App.RunFrame(1.0 / 30);
    }

    // The end effects play on their own once made; the VIP plates carry each scene's super burger picture.
    for (std::string_view effect : {BossNames::GameEndEffect, BossNames::GameEndLineEffect}) {
        GameObject* root = Instantiate(kGame / "Entities" / "Effect" / (std::string(effect) + ".prefab"));
        ASSERT_NE(root, nullptr) << effect;
        ASSERT_NE(root->GetComponent<engine::ParticleSystem>(), nullptr) << effect;
    }
    auto scenes = LoadTable<DRScene>("Scene");
    for (const DRScene* scene : scenes->GetAllDataRows()) {
        GameObject* burger =
            Instantiate(kGame / "Entities" / "Item" / (BossNames::VipBurgerAsset(scene->Id()) + ".prefab"));
        ASSERT_NE(burger, nullptr) << scene->Id();
        const auto renderers = burger->GetComponentsInChildren<SpriteRenderer>();
        ASSERT_GE(renderers.size(), 3u);
        for (const SpriteRenderer* r : renderers) EXPECT_NE(r->GetSprite(), nullptr);
    }

    // A challenge customer's task panel: the component and every object it refers to.
    GameObject* panel =
        Instantiate(kGame / "Entities" / "Effect" / (std::string(CustomerNames::BossDemandEffect) + ".prefab"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<BossDemand>(), nullptr);
    EXPECT_NE(engine::Tween::Get(*panel, CustomerNames::DemandZoomInTween), nullptr);
    EXPECT_NE(engine::Tween::Get(*panel, CustomerNames::DemandZoomOutTween), nullptr);
    for (std::string_view path :
         {BossNames::DemandBurgerPanel, BossNames::DemandGoldenPanel, BossNames::DemandSlider, BossNames::DemandText})
        EXPECT_NE(Child(panel, path), nullptr) << path;
    for (std::string_view path : BossNames::DemandStarPanels) EXPECT_NE(Child(panel, path), nullptr) << path;
}

// ---- board burger models and effects -------------------------------------------------------------------

TEST_F(RestaurantContent, BoardModelsAndEffectsCarryWhatTheSceneAndTheCustomersPlay) {
    auto models = LoadTable<DRBurgerPrefab>("BurgerPrefab");
    for (const DRBurgerPrefab* row : models->GetAllDataRows()) {
        SCOPED_TRACE(row->Prefab());
        GameObject* root = Instantiate(kGame / "Entities" / "UIBurger" / (row->Prefab() + ".prefab"));
        ASSERT_NE(root, nullptr);
        const auto renderers = root->GetComponentsInChildren<SpriteRenderer>();
        ASSERT_GE(renderers.size(), 2u);  // at least both buns
        for (const SpriteRenderer* r : renderers) EXPECT_NE(r->GetSprite(), nullptr);
        engine::Destroy(root);
    }

    for (std::string_view effect : {ScenePaths::BurgerOutEffect, ScenePaths::TouchEffect, ScenePaths::TouchSceneEffect,
                                    PlateNames::ReleaseEffect, PlateNames::PerfectEffect}) {
        GameObject* root = Instantiate(kGame / "Entities" / "Effect" / (std::string(effect) + ".prefab"));
        ASSERT_NE(root, nullptr) << effect;
        auto* system = root->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr) << effect;
        // Pooled and replayed by code: they neither start on their own nor destroy themselves.
        EXPECT_FALSE(system->IsPlaying()) << effect;
    }

    using namespace CustomerNames;
    const auto prefab = [](std::string_view name) { return std::string(name) + ".prefab"; };
    GameObject* demand = Instantiate(kGame / "Entities" / "Effect" / prefab(BurgerDemandEffect));
    ASSERT_NE(demand, nullptr);
    EXPECT_NE(engine::Tween::Get(*demand, DemandZoomInTween), nullptr);
    EXPECT_NE(engine::Tween::GetInChildren(*demand, DemandFinishTween), nullptr);
    EXPECT_NE(Child(demand, DemandIconParent), nullptr);
    GameObject* icon = Instantiate(kGame / "UI" / "UIItems" / prefab(DemandIconItem));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(Child(icon, DemandIconFinished), nullptr);

    GameObject* point = Instantiate(kGame / "Entities" / "Effect" / prefab(BurgerPointEffect));
    ASSERT_NE(point, nullptr);
    EXPECT_NE(engine::Tween::Get(*point, PointInTween), nullptr);
    engine::Tween* zoomOut = engine::Tween::Get(*point, PointZoomOutTween);
    ASSERT_NE(zoomOut, nullptr);
    // Nothing else plays it: the label shrinks away (and is destroyed) on its own.
    EXPECT_TRUE(zoomOut->AutoPlay());
    EXPECT_NE(point->GetComponentInChildren<engine::TextMesh>(), nullptr);
}

// ---- main scene ----------------------------------------------------------------------------------------

TEST_F(RestaurantContent, TheMainSceneHasTheCameraOfTheDesignViewAndTheEventSystem) {
    auto scene = engine::Prefab::LoadFile(kGame / "Scenes" / "Main.scene");
    ASSERT_TRUE(scene.Ok()) << scene.Error();
    auto loaded = m_App.GetWorld().LoadScene(*scene.Value());
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    m_App.RunFrame(1.0 / 30);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 9.6f);
    // Taps reach the interface and the station boards only through an event system.
    EXPECT_NE(engine::EventSystem::Current(), nullptr);
}

}  // namespace
}  // namespace Quillory
