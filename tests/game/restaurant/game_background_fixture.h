// Fixtures of the restaurant scene's tests. RestaurantSceneTest: the actor services plus what the scene
// entity itself needs (the form manager, the host bridge over the stand-in host, the design screen and its
// camera, a fixed date). GameBackgroundTest: a small restaurant (the conveyors, stations and boards at the
// paths the scene binds) as a root of the world, the scene entity with the real actors (customers, plates,
// parts, flags) on the real services, small data tables, the stand-in host for the analytics, and a
// recorder of the events the scene fires. Scene 1 has six station burgers (rows listed out of Id order)
// and one super burger; scene 2 has six station burgers, no super burger and the only VIP customer. Station
// burgers take 1000 seconds to make, so no burger finishes unless a test delivers it; customers walk to
// their seat in one frame.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "engine/world.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "framework/ui_component.h"
#include "game/core/common_event.h"
#include "game/core/game_events.h"
#include "game/data/achievement_events.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_shop.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/customer.h"
#include "game/restaurant/customer_names.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/plate_names.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"
#include "tests/game/restaurant/restaurant_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory::testing {

class RestaurantSceneTest : public RestaurantTest {
protected:
    RestaurantSceneTest() {
        RegisterLogic<GameBackground>(EntityExtension::GameBackgroundLogic);
        // Again, now that the form manager and the bridge exist.
        GameEntry::InitBuiltinComponents(Services.Registry);
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Services.Harness.SetNow(engine::DateTime(2024, 3, 10, 12, 0, 0));
    }

    // The objects the scene binds, laid out like the shipped restaurant on a smaller scale: the vertical belt
    // from y -7 to 5 at x 0, the top belts at y 5.5, the rows at y -5, -3 and -1 with a 3 x 0.5 line belt at
    // x -3 / 3, a 1.2 x 0.8 work table 1.8 nearer the middle (chef and cover below it) and a board 0.8 above
    // the row.
    static TemplateTree RestaurantObjects() {
        using namespace ScenePaths;
        TemplateTree tree("Restaurant");
        tree.AddAt(VerticalConveyor, {0, -1, 0}, Sprite(0.8, 12));
        tree.AddAt(TopLeftConveyor, {-2.5, 5.5, 0}, Sprite(5, 0.8));
        tree.AddAt(TopRightConveyor, {2.5, 5.5, 0}, Sprite(5, 0.8));
        const float rowY[] = {-5, -3, -1};
        for (int i = 0; i < WorkStationCount; ++i) {
            const bool left = i % 2 == 0;
            tree.AddAt(StationParents[i], {left ? -3.0f : 3.0f, rowY[i / 2], 0});
            tree.Add(StationPath(i, LineBelt), Sprite(3, 0.5));
            tree.AddAt(StationPath(i, WorkTable), {left ? 1.8f : -1.8f, 0, 0}, Sprite(1.2, 0.8));
            tree.Add(StationPath(i, Join(WorkTable, Chef)));
            tree.Add(StationPath(i, Join(WorkTable, ClosedCover)));
            tree.AddAt(StationPath(i, BoardBackground), {0, 0.8f, 0});
            tree.Add(StationPath(i, BoardButton), TemplateTree::Component("engine.Button"));
            tree.Add(StationPath(i, LockedText), TemplateTree::Component("engine.TextMesh"));
            tree.Add(StationPath(i, OpenText), TemplateTree::Component("engine.TextMesh"));
            tree.Add(StationPath(i, StarLabel), TemplateTree::Component("engine.SpriteRenderer"));
            tree.Add(StationPath(i, LevelText), TemplateTree::Component("engine.TextMesh"));
            tree.Add(StationPath(i, BurgerModelParent));
            tree.Add(StationPath(i, LevelUpTip));
        }
        return tree;
    }
    // The scene entity's own template.
    static std::string SceneEntityTemplate() {
        return TemplateTree("GameBackground").Add(ScenePaths::BackImage).Json();
    }
    static nlohmann::json Sprite(double w, double h) {
        return TemplateTree::Component("engine.SpriteRenderer", {{"size", {w, h}}});
    }

    backends::StandInHost Host{Services.Harness.App(), {}};
    // No UI group exists, so every dialog the scene opens fails its open (a test can see the request).
    framework::UIComponent& UI =
        Services.Registry.Add<framework::UIComponent>(Services.Resource, Services.Event, ObjectPools);
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
};

class GameBackgroundTest : public RestaurantSceneTest {
protected:
    static constexpr int SceneEntityId = -1000;
    static constexpr int SuperBurgerId = 190;
    static constexpr int VipEntityType = 31;

    GameBackgroundTest() {
        RegisterLogic<Customer>(EntityExtension::CustomerLogic);
        RegisterLogic<Plate>(EntityExtension::PlateLogic);
        RegisterLogic<Flag>(EntityExtension::FlagLogic);
        RegisterLogic<HamBurgResourceBase>(EntityExtension::HamBurgResourceBaseLogic);
        RegisterLogic<HamburgTop>(EntityExtension::HamburgTopLogic);
        RegisterLogic<HamburgBottom>(EntityExtension::HamburgBottomLogic);
        Services.Harness.Seed(7);
        Global::GameStartEventSent = false;
        Global::SetIntAdShowTime(engine::DateTime());
        BurgerUtility::SetCoinTimes(0);

        for (int id : {CommonEvent::EventId(), BurgerCheckOutEvent::EventId(), AchievementSystemEvent::EventId()})
            Services.Event.Subscribe(id, {this, &GameBackgroundTest::OnFired});

        AddTemplates();
        EXPECT_NE(RestaurantObjects().Instantiate(), nullptr);
        SaveData.SetCurrentLevel(1);
    }

    ~GameBackgroundTest() override {
        for (int id : {CommonEvent::EventId(), BurgerCheckOutEvent::EventId(), AchievementSystemEvent::EventId()})
            Services.Event.Unsubscribe(id, {this, &GameBackgroundTest::OnFired});
        Global::SetInChallenge(false);
        Global::SetChallengeCommonUserCnt(0);
        Global::SetTaskCommonUserRealCnt(0);
        Global::TaskProductCnt().clear();
        Global::GameStartEventSent = false;
        BurgerUtility::SetCoinTimes(0);
    }

    // Loads the tables; Defalut_Customer_Number gives the common places (the player level stays 0).
    void LoadTables(int customerPlaces) {
        std::vector<std::string> burgers;
        for (int scene : {1, 2})
            for (int i = 6; i >= 1; --i)
                burgers.push_back(std::to_string(scene * 100 + i) + "\t0\t" + std::to_string(scene) +
                                  "\tBurger\t100,10301,20101,101\t10\t1\t1000\t10,20,30\t1,2,3,4\t0");
        burgers.push_back(std::to_string(SuperBurgerId) + "\t0\t1\tSuper\t100,10301,90001\t10\t1\t1000\t10\t5\t1");
        LoadTable<DRBurger>("Burger", burgers);
        LoadTable<DRScene>("Scene", {"1\t1\t0\tPlate\tFlag\t12\tScene\t0\t\t0\t0\t0\tBg\t#FFFFFF\t#FFFFFF",
                                     "2\t1\t0\tPlate\tFlag\t12\tScene\t0\t\t0\t0\t0\tBg\t#FFFFFF\t#FFFFFF"});
        LoadTable<DRMaterail>(
            "Materail", {"100\t0\tBottom\tM_Bottom\t0\t0", "101\t0\tTop\tM_Top\t0\t0", "10301\t1\tBeef\tM_Beef\t1\t0",
                         "20101\t2\tCheese\tM_Cheese\t5\t0", "90001\t0\tSuperTop\tM_SuperTop\t0\t0"});
        LoadTable<DRCustomer>("Customer", {"1\tFalse\t\t1\t1\t1\t30\t\t\t1\t0",
                                           "2\tTrue\tVip\t1000\t2\t6\t31\tVip_Eat\tVip_Leave\t2\t1"});
        LoadTable<DRParam>("Param", {"1\tCustomer_Movement\t100", "2\tDefalut_Customer_Frequency\t5",
                                     "3\tDefalut_Customer_Number\t" + std::to_string(customerPlaces),
                                     "4\tTouch_SpeedUp\t2", "5\tChallenge_CustomeShow\t1,2"});
        LoadTable<DRVipLevel>("VipLevel", {"1\t2\t0\tI", "2\t3\t80\tI"});
        LoadTable<DREarning>("Earning", {"1\t3\t30\t30\tI"});
        LoadTable<DREntity>(
            "Entity", {"30\tshort\tShortCustomer", "34\ttall\tTallCustomer", "31\tvip\tVipCustomer1",
                       "102\tplate\tPlate", "13\tflag\tFlag", "100\tbottom\tHamburgBottom", "101\ttop\tHamburgTop",
                       "10301\tbeef\tBeef", "20101\tcheese\tCheese", "90001\tsuper top\tSuperTop", "1001\tboss\tBoss1",
                       "1004\tfinal boss\tBoss1_Big"});
    }

    void Unlock(int station, int scene) {
        SaveData.SetBoolValue("WorkStationStatus" + std::to_string(station) + "_SceneId" + std::to_string(scene), true);
    }

    // Shows the scene entity (for a boss challenge with startChallenge) and runs the frames of its show; the
    // recorded events start afresh.
    GameBackground& ShowScene(int customerPlaces = 6, bool startChallenge = false) {
        if (!m_TablesLoaded) LoadTables(customerPlaces);
        m_TablesLoaded = true;
        auto data = std::make_shared<GameBackgroundData>(SceneEntityId, 12);
        data->StartChallenge = startChallenge;
        Entities.ShowEntity(SceneEntityId, std::string(EntityExtension::GameBackgroundLogic),
                            "Assets/Game/Entities/Restaurant.prefab", std::string(EntityExtension::Group_Background), 0,
                            std::shared_ptr<EntityData>(std::move(data)));
        Step(3);
        GameBackground* scene = LogicOf<GameBackground>(SceneEntityId);
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    void HideScene() {
        Entities.HideEntity(SceneEntityId);
        Step();
    }

    static engine::GameObject* Object(std::string_view path) { return engine::GameObject::Find(path); }
    static MainConveyor* Vertical() { return Object(ScenePaths::VerticalConveyor)->GetComponent<MainConveyor>(); }
    static MainConveyor* TopLeft() { return Object(ScenePaths::TopLeftConveyor)->GetComponent<MainConveyor>(); }
    static MainConveyor* TopRight() { return Object(ScenePaths::TopRightConveyor)->GetComponent<MainConveyor>(); }
    static WorkStation* Station(int i) {
        return Object(ScenePaths::StationPath(i, ScenePaths::WorkTable))->GetComponent<WorkStation>();
    }
    static LineConveyor* Line(int i) {
        return Object(ScenePaths::StationPath(i, ScenePaths::LineBelt))->GetComponent<LineConveyor>();
    }

    // Steps until the seat map holds `count` persons who all reached their seat and were queued at the
    // stations (at most 5 seconds).
    void StepUntilSeated(const GameBackground& scene, std::size_t count) {
        for (int i = 0; i < 150 && !AllSeated(scene, count); ++i) Step();
        ASSERT_TRUE(AllSeated(scene, count)) << scene.Persons().size() << " persons";
        // The arrival is reported through the event pool in the next update.
        Step(2);
    }
    static bool AllSeated(const GameBackground& scene, std::size_t count) {
        if (scene.Persons().size() != count) return false;
        for (const auto& [seat, person] : scene.Persons()) {
            const auto* customer = dynamic_cast<const Customer*>(person.Get());
            if (customer == nullptr || customer->IsMoving()) return false;
        }
        return true;
    }

    // A plate for a seat carrying a burger, shown and ready.
    Plate* ShowPlate(int seat, int burgerId) {
        const int id = EntityExtension::GenerateSerialId(&Entities);
        auto data = std::make_shared<PlateData>(id, 102, 0, false);
        data->CustomerIndex = seat;
        EntityExtension::ShowPlate(Entities, data);
        Step(2);
        Plate* plate = LogicOf<Plate>(id);
        EXPECT_NE(plate, nullptr);
        if (plate) plate->SetBurger(Services.DataTable.GetDataTable<DRBurger>()->GetDataRow(burgerId));
        return plate;
    }
    // The plate reached its target, as the vertical or the top-left conveyor reports it.
    void Deliver(Plate* plate, PlateTarget target) {
        auto* arrived = framework::ReferencePool::Acquire<PlateGotTargetEvent>();
        arrived->EventType = target;
        arrived->Plate = plate;
        Services.Event.Fire(target == PlateTarget::VerticalTop ? static_cast<void*>(Vertical()) : TopLeft(), arrived);
        Step();
    }

    // Steps until station i shows a plate other than entity oldPlateId whose burger the scene has set
    // (at most 2 seconds).
    Plate* StepUntilNewPlate(int station, int oldPlateId) {
        for (int i = 0; i < 60; ++i) {
            Plate* plate = Station(station)->GetCurPlate();
            if (plate != nullptr && plate->Id() != oldPlateId && plate->Burger() != nullptr) return plate;
            Step();
        }
        ADD_FAILURE() << "station " << station << " shows no new plate";
        return nullptr;
    }

    // Calls of an analytics event to the host.
    int AnalyticsCount(std::string_view eventName) const {
        int count = 0;
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent" && !call.Arguments.empty() && call.Arguments[0] == eventName) ++count;
        return count;
    }
    template <class T>
    int ShownCount() const {
        return static_cast<int>(ShownLogics<T>().size());
    }

    void OnFired(void*, const framework::GameEventArgs& e) {
        if (const auto* common = dynamic_cast<const CommonEvent*>(&e)) {
            if (common->EventType == CommonEventType::BackgroundReady) Fired.push_back("BackgroundReady");
        } else if (const auto* checkout = dynamic_cast<const BurgerCheckOutEvent*>(&e)) {
            Fired.push_back("CheckOut " + std::to_string(checkout->Burger ? checkout->Burger->Id() : 0));
        } else if (const auto* achievement = dynamic_cast<const AchievementSystemEvent*>(&e)) {
            if (achievement->Type == AchievementEventType::CustomerLeave) Fired.push_back("CustomerLeave");
        }
    }
    int FiredCount(const std::string& what) const {
        return static_cast<int>(std::count(Fired.begin(), Fired.end(), what));
    }

    std::vector<std::string> Fired;

private:
    void AddTemplates() {
        AddEntityTemplate("Restaurant", SceneEntityTemplate());
        for (const char* customer : {"ShortCustomer", "TallCustomer"})
            AddEntityTemplate(customer,
                              std::string(R"({"name": ")") + customer + R"(", "transform": {"position": [0, 3, 0]}})");
        AddEntityTemplate("VipCustomer1", R"({"name": "VipCustomer1", "transform": {"position": [0, 8, 0]}})");
        for (const char* item : {"Plate", "Flag", "HamburgBottom", "HamburgTop", "Beef", "Cheese", "SuperTop"})
            AddEntityTemplate(
                std::string("Item/") + item,
                std::string(R"({"name": ")") + item + R"(", "components": [{"type": "engine.SpriteRenderer"}]})");
        for (std::string_view effect :
             {PlateNames::ReleaseEffect, ScenePaths::BurgerOutEffect, CustomerNames::BurgerDemandEffect})
            AddEntityTemplate("Effect/" + std::string(effect), TemplateTree(effect).Json());
        AddAtlas("Scene", {{"S_image_one_star"}, {"S_image_two_star"}, {"S_image_three_star"}});
        AddAtlas("Burger", {{"M_Bottom"}, {"M_Top"}, {"M_Beef"}, {"M_Cheese"}, {"M_SuperTop"}, {"Plate"}, {"Flag"}});
    }

    bool m_TablesLoaded = false;
};

}  // namespace Quillory::testing
