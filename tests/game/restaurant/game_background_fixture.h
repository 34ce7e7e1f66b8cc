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
#include "game/data/entity_extension.h"
#include "game/core/game_events.h"
#include "game/data/global.h"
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
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/customer.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/main_conveyor.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/work_station.h"
#include "tests/game/restaurant/restaurant_fixture.h"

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
    static constexpr const char* StationPaths[6] = {"Line1/Left/WorkTable",  "Line1/Right/WorkTable",
                                                    "Line2/Left/WorkTable",  "Line2/Right/WorkTable",
                                                    "Line3/Left/WorkTable",  "Line3/Right/WorkTable"};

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
        auto restaurant = engine::Prefab::Parse(RestaurantObjects(), "Restaurant");
        EXPECT_TRUE(restaurant.Ok()) << restaurant.Error();
        EXPECT_TRUE(engine::Instantiate(*restaurant.Value()).Ok());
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
        LoadTable<DRMaterail>("Materail", {"100\t0\tBottom\tM_Bottom\t0\t0", "101\t0\tTop\tM_Top\t0\t0",
                                          "10301\t1\tBeef\tM_Beef\t1\t0", "20101\t2\tCheese\tM_Cheese\t5\t0",
                                          "90001\t0\tSuperTop\tM_SuperTop\t0\t0"});
        LoadTable<DRCustomer>("Customer", {"1\tFalse\t\t1\t1\t1\t30\t\t\t1\t0",
                                          "2\tTrue\tVip\t1000\t2\t6\t31\tVip_Eat\tVip_Leave\t2\t1"});
        LoadTable<DRParam>("Param", {"1\tCustomer_Movement\t100", "2\tDefalut_Customer_Frequency\t5",
                                    "3\tDefalut_Customer_Number\t" + std::to_string(customerPlaces),
                                    "4\tTouch_SpeedUp\t2", "5\tChallenge_CustomeShow\t1,2"});
        LoadTable<DRVipLevel>("VipLevel", {"1\t2\t0\tI", "2\t3\t80\tI"});
        LoadTable<DREarning>("Earning", {"1\t3\t30\t30\tI"});
        LoadTable<DREntity>("Entity", {"30\tshort\tShortCustomer", "34\ttall\tTallCustomer", "31\tvip\tVipCustomer1",
                                      "102\tplate\tPlate", "13\tflag\tFlag", "100\tbottom\tHamburgBottom",
                                      "101\ttop\tHamburgTop", "10301\tbeef\tBeef", "20101\tcheese\tCheese",
                                      "90001\tsuper top\tSuperTop"});
    }

    void Unlock(int station, int scene) {
        SaveData.SetBoolValue("WorkStationStatus" + std::to_string(station) + "_SceneId" + std::to_string(scene), true);
    }

    // Shows the scene entity and runs the frames of its show; the recorded events start afresh.
    GameBackground& ShowScene(int customerPlaces = 6) {
        if (!m_TablesLoaded) LoadTables(customerPlaces);
        m_TablesLoaded = true;
        Entities.ShowEntity(SceneEntityId, std::string(EntityExtension::GameBackgroundLogic),
                            "Assets/Game/Entities/Restaurant.prefab", std::string(EntityExtension::Group_Background),
                            0, std::shared_ptr<EntityData>(std::make_shared<GameBackgroundData>(SceneEntityId, 12)));
        Step(3);
        GameBackground* scene = LogicOf<GameBackground>(SceneEntityId);
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    void HideScene() {
        Entities.HideEntity(SceneEntityId);
        Step();
    }

    static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find(path); }
    static MainConveyor* Vertical() { return Object("MainConvoyer/Convoyer_Vertical_Main")->GetComponent<MainConveyor>(); }
    static MainConveyor* TopLeft() {
        return Object("Convoyer_Horizontal_Left/Convoyer_Horizontal_Left_Main")->GetComponent<MainConveyor>();
    }
    static MainConveyor* TopRight() {
        return Object("Convoyer_Horizontal_Right/Convoyer_Horizontal_Right_Main")->GetComponent<MainConveyor>();
    }
    static WorkStation* Station(int i) { return Object(StationPaths[i])->GetComponent<WorkStation>(); }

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
    // The plate reached its target: 0 the top of the vertical conveyor, 1 its seat on a top conveyor.
    void Deliver(Plate* plate, int eventType) {
        auto* arrived = framework::ReferencePool::Acquire<PlateGotTargetEvent>();
        arrived->EventType = eventType;
        arrived->Plate = plate;
        Services.Event.Fire(eventType == 0 ? static_cast<void*>(Vertical()) : TopLeft(), arrived);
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
    int ShownCount() const { return static_cast<int>(ShownLogics<T>().size()); }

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
        AddEntityTemplate("Restaurant", R"({"name": "GameBackground", "children": [{"name": "Background",
            "children": [{"name": "BackImage"}]}]})");
        for (const char* customer : {"ShortCustomer", "TallCustomer"})
            AddEntityTemplate(customer, std::string(R"({"name": ")") + customer +
                                            R"(", "transform": {"position": [0, 3, 0]}})");
        AddEntityTemplate("VipCustomer1", R"({"name": "VipCustomer1", "transform": {"position": [0, 8, 0]}})");
        for (const char* item : {"Plate", "Flag", "HamburgBottom", "HamburgTop", "Beef", "Cheese", "SuperTop"})
            AddEntityTemplate(std::string("Item/") + item, std::string(R"({"name": ")") + item +
                                                               R"(", "components": [{"type": "engine.SpriteRenderer"}]})");
        for (const char* effect : {"P_Release_Plate", "P_BurgerClear", "Burger_Demand"})
            AddEntityTemplate(std::string("Effect/") + effect, std::string(R"({"name": ")") + effect + R"("})");
        AddAtlas("Scene", {{"S_image_one_star"}, {"S_image_two_star"}, {"S_image_three_star"}});
        AddAtlas("Burger", {{"M_Bottom"}, {"M_Top"}, {"M_Beef"}, {"M_Cheese"}, {"M_SuperTop"}, {"Plate"}, {"Flag"}});
    }

    static nlohmann::json Node(const std::string& name, std::vector<double> position, nlohmann::json children,
                               nlohmann::json components = nlohmann::json::array()) {
        return {{"name", name},
                {"transform", {{"position", position}}},
                {"children", std::move(children)},
                {"components", std::move(components)}};
    }
    static nlohmann::json Sprite(double w, double h) {
        return nlohmann::json::array({{{"type", "engine.SpriteRenderer"}, {"fields", {{"size", {w, h}}}}}});
    }
    static nlohmann::json TextMesh() { return nlohmann::json::array({{{"type", "engine.TextMesh"}}}); }

    static nlohmann::json StationSide(const std::string& side, double x) {
        const double table = side == "Left" ? 1.8 : -1.8;
        using nlohmann::json;
        json board = Node(
            "Board", {0, 0.8, 0},
            {Node("Board_BG", {0, 0, 0},
                  {Node("Canvas", {0, 0, 0}, {Node("Button_OpenData", {0, 0, 0}, json::array(), {{{"type", "engine.Button"}}})}),
                   Node("Locked", {0, 0, 0}, {Node("Text", {0, 0, 0}, json::array(), TextMesh())}),
                   Node("Open", {0, 0, 0}, {Node("Text", {0, 0, 0}, json::array(), TextMesh())}),
                   Node("Unlock", {0, 0, 0},
                        {Node("Board_Lable", {0, 0, 0}, json::array(), {{{"type", "engine.SpriteRenderer"}}}),
                         Node("Text_level", {0, 0, 0}, json::array(), TextMesh()),
                         Node("Image_Burger", {0, 0, 0}, json::array())})}),
             Node("Tips_LevelUp", {0, 0, 0}, json::array())});
        json station = Node("WorkTable", {table, 0, 0},
                            {Node("Chief", {0, 0, 0}, json::array()), Node("S_WorkTableClosed_BG", {0, 0, 0}, json::array())},
                            Sprite(1.2, 0.8));
        return Node(side, {x, 0, 0},
                    {Node("ConveyorTable", {0, 0, 0}, {Node("Convoyer", {0, 0, 0}, json::array(), Sprite(3, 0.5))}), station,
                     board});
    }

    static std::string RestaurantObjects() {
        using nlohmann::json;
        json roots = json::array();
        roots.push_back(Node("MainConvoyer", {0, 0, 0},
                             {Node("Convoyer_Vertical_Main", {0, -1, 0}, json::array(), Sprite(0.8, 12))}));
        roots.push_back(Node(
            "TopSell", {0, 5.5, 0},
            {Node("ConveyorTable_Left", {0, 0, 0},
                  {Node("Convoyer_Horizontal_Left", {0, 0, 0},
                        {Node("Convoyer_Horizontal_Left_Main", {-2.5, 0, 0}, json::array(), Sprite(5, 0.8))}),
                   Node("Convoyer_Horizontal_Right", {0, 0, 0},
                        {Node("Convoyer_Horizontal_Right_Main", {2.5, 0, 0}, json::array(), Sprite(5, 0.8))})})}));
        const double lineY[] = {-5, -3, -1};
        for (int line = 0; line < 3; ++line)
            roots.push_back(Node("Line" + std::to_string(line + 1), {0, lineY[line], 0},
                                 {StationSide("Left", -3), StationSide("Right", 3)}));
        return Node("Restaurant", {0, 0, 0}, std::move(roots)).dump();
    }

    bool m_TablesLoaded = false;
};

}  // namespace Quillory::testing
