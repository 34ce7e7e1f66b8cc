// Customers: the side a common customer starts from, its per-frame walk that neither game speed nor frame time
// scales, standing still while paused, the VIP's descent at 8 units per second, the sorting offsets, the
// demand icons, the face change per burger, coin labels, challenge counts, the look by sex, and the reset of a
// reused customer.
#include "game/restaurant/customer.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "game/core/asset_utility.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_parts.h"
#include "game/data/entity_extension.h"
#include "game/restaurant/customer_names.h"
#include "tests/game/restaurant/restaurant_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory {
namespace {

// Exercises the Customer logic by showing customers through the entity service and stepping
// frames. SetUp registers the logics, loads table rows and templates, and shows a scene entity;
// Show then attaches a customer to that scene, whose OnAttached starts the walk. StepUntilReady
// waits for the ready event that OnReady collects in m_Ready, which comes both on reaching the
// seat and on reaching the exit. The customer counters in Global outlive a test, so SetUp and
// TearDown both zero them.
constexpr int SceneEntityId = 900;
constexpr const char* SceneLogic = "Quillory.Test.SeatingScene";

// The scene's part in seating: a customer that attaches is seated (a VIP aimed at 4.5) and starts walking.
class SeatingScene : public Entity {
public:
    void OnAttached(framework::EntityLogic* child, engine::Transform* parentTransform,
                    const std::any& userData) override {
        Entity::OnAttached(child, parentTransform, userData);
        if (auto* customer = dynamic_cast<Customer*>(child)) {
            // Only a VIP gets its target here; a common customer's target follows from its seat
            // number, which the first test compares with CustomerIndexToPos.
            if (customer->IsVip()) customer->SetTargetPosition(4.5f);
            customer->GoSeat();
        }
    }
};

nlohmann::json Renderer(int sortingOrder = 0) {
    return testing::TemplateTree::Component("engine.SpriteRenderer", {{"sortingOrder", sortingOrder}});
}

// A common customer standing at x with every look slot; the root draws at order 10.
std::string CustomerTemplate(std::string_view name, float x) {
    testing::TemplateTree tree(name);
    // The root draws at 10 and the slots at 0, so the sorting tests can tell an offset added to
    // each renderer's own order from one that overwrites it.
    tree.AddAt("", {x, -2, 0}, Renderer(10));
    for (std::string_view slot : CustomerNames::LookSlots) tree.Add(slot, Renderer());
    return tree.Json();
}

// A scale tween; extra fields (a delay, autoPlay) replace the defaults.
nlohmann::json ScaleTween(std::string_view id, float duration, const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json fields = {{"id", std::string(id)}, {"property", "Scale"}, {"to", {1, 1, 1}}, {"duration", duration}};
    fields.update(extra);
    return testing::TemplateTree::Component("engine.Tween", fields);
}

class CustomerTest : public testing::RestaurantTest {
protected:
    void SetUp() override {
        RegisterLogic<Customer>(EntityExtension::CustomerLogic);
        RegisterLogic<SeatingScene>(SceneLogic);
        LoadTable<DREntity>("Entity", {"30\tshort\tFromRight", "34\ttall\tFromLeft", "31\tvip\tVipCustomer1"});
        // Show picks row 2 for a VIP and row 1 for a common customer. The clip names in row 2 have
        // to match those in vipClips below, or the VIP would have nothing to play.
        LoadTable<DRCustomer>("Customer", {"1\tFalse\t\t1\t1\t1\t30\t\t\t1\t0",
                                           "2\tTrue\tVipCustomer1\t1.2\t2\t6\t31\tVip_Eat\tVip_Leave\t1\t1"});
        // The eye and mouth rows name a second sprite, which is the face shown after a burger.
        // Rows 8 and 9 supply the two sets of clothes by which the look test tells men from women.
        LoadTable<DRParts>("Parts", {"1\t1\t0\t1\tC_Hair,C_Hair_Back\t", "2\t2\t0\t1\tC_Face\t", "3\t3\t0\t1\tC_Brow\t",
                                     "4\t4\t0\t1\tC_Eye\tC_Eye2", "5\t5\t0\t1\tC_Mouth\tC_Mouth2",
                                     "6\t6\t0\t1\tC_Short\t", "7\t7\t0\t1\tC_Tall\t", "8\t8\t1\t1\tC_Clothes_M\t",
                                     "9\t8\t2\t1\tC_Clothes_F\t", "10\t9\t0\t1\tC_Trousers\t",
                                     "11\t100\t0\t1\tC_Neck\t", "12\t102\t0\t1\tC_Glass\t", "13\t101\t0\t2\tC_Hat\t"});
        LoadTable<DRMaterail>(
            "Materail", {"100\t0\tBottom\tB_Bottom\t1\t0", "101\t0\tTop\tB_Top\t1\t0", "10301\t1\tBeef\tB_Beef\t1\t0"});
        LoadTable<DRBurger>("Burger", {"1\t1\t1\tClassic\t100,10301,101\t10\t1\t3\t10\t5\t0"});
        LoadTable<DRChallengeTask>("ChallengeTask", {"3\t1\t3\t1\t2\t10"});
        // C_Hat is in the atlas although no test expects to see it, so an empty head wear slot
        // means the hat was not chosen, not that its sprite was lacking.
        AddAtlas("Customer", {{"C_Hair"},
                              {"C_Hair_Back"},
                              {"C_Face"},
                              {"C_Brow"},
                              {"C_Eye"},
                              {"C_Eye2"},
                              {"C_Mouth"},
                              {"C_Mouth2"},
                              {"C_Short"},
                              {"C_Tall"},
                              {"C_Clothes_M"},
                              {"C_Clothes_F"},
                              {"C_Trousers"},
                              {"C_Neck"},
                              {"C_Glass"},
                              {"C_Hat"}});
        AddEntityTemplate("FromRight", CustomerTemplate("FromRight", 5));
        AddEntityTemplate("FromLeft", CustomerTemplate("FromLeft", -5));
        using namespace CustomerNames;
        using testing::TemplateTree;
        const nlohmann::json vipClips = {{{"name", "Vip_Eat"}, {"length", 1}}, {{"name", "Vip_Leave"}, {"length", 1}}};
        AddEntityTemplate("VipCustomer1", TemplateTree("VipCustomer1")
                                              .AddAt("", {0, 9.6f, 0},
                                                     TemplateTree::Component("engine.Animation", {{"clips", vipClips}}))
                                              .Add("", ScaleTween(VipInTween, 0.2f))
                                              .Json());
        AddEntityTemplate(Effect(BurgerDemandEffect), TemplateTree(BurgerDemandEffect)
                                                          .Add("", ScaleTween(DemandZoomInTween, 0.1f))
                                                          .Add("", ScaleTween(DemandFinishTween, 0.1f))
                                                          .Add(DemandIconParent)
                                                          .Json());
        AddEntityTemplate(Effect(BossDemandEffect), TemplateTree(BossDemandEffect)
                                                        .Add("", ScaleTween(DemandZoomInTween, 0.1f))
                                                        .Add("", ScaleTween(DemandZoomOutTween, 0.1f))
                                                        .Json());
        // The zoom-out starts by itself after 0.5 s and takes 0.1 s, so a label lives for about
        // 0.6 s. The burger test relies on this when it first counts three labels and later none.
        AddEntityTemplate(Effect(BurgerPointEffect),
                          TemplateTree(BurgerPointEffect)
                              .Add("", TemplateTree::Component("engine.TextMesh"))
                              .Add("", ScaleTween(PointInTween, 0.1f))
                              .Add("", ScaleTween(PointZoomOutTween, 0.1f, {{"delay", 0.5}, {"autoPlay", true}}))
                              .Json());
        AddAsset(AssetUtility::GetUIItemAssets(DemandIconItem),
                 testing::TemplateTree(DemandIconItem).Add(DemandIconFinished).Json());
        AddEntityTemplate("Scene", R"({"name": "Scene"})");
        Entities.ShowEntity(SceneEntityId, SceneLogic, "Assets/Game/Entities/Scene.prefab", "BackgroundGroup", 0,
                            std::shared_ptr<EntityData>(std::make_shared<GameBackgroundLikeData>(SceneEntityId)));
        Step(2);
        // Each customer's data names this entity as its parent, so without it no customer would be
        // seated; the assertion stops the test here instead.
        ASSERT_TRUE(Entities.HasEntity(SceneEntityId));
        Services.Event.Subscribe(CustomerReadyEvent::EventId(), framework::EventHandler(this, &CustomerTest::OnReady));
        // The sorting offset is 30 per customer counted, so a count left by an earlier test would
        // shift the expected draw orders.
        Global::customerCnt = 0;
        Global::SetTaskCommonUserRealCnt(0);
    }

    void TearDown() override {
        // The asset cache outlives the test: let its requests of this test be answered before the services go.
        Entities.HideAllLoadedEntities();
        Step(3);
        // Zeroed after the hide, because hiding a customer lowers the count itself. The sorting
        // test still ends at 1, as it starts from a made-up customer.
        Global::customerCnt = 0;
        Global::SetTaskCommonUserRealCnt(0);
    }

    // Carries just the entity id and type id 12. That type has no row in the Entity table, so
    // SetUp passes the scene's asset path to ShowEntity directly.
    struct GameBackgroundLikeData : EntityData {
        explicit GameBackgroundLikeData(int id) : EntityData(id, 12) {}
    };

    void OnReady(void* sender, const framework::GameEventArgs&) { m_Ready.push_back(sender); }

    // Shows a customer and steps until it stands at its start, attached and walking.
    Customer* Show(int typeId, int seat, bool vip = false, const DRChallengeTask* task = nullptr) {
        auto data = std::make_shared<CustomerData>(EntityExtension::GenerateSerialId(&Entities), typeId, SceneEntityId,
                                                   vip, vip ? 2 : 1, seat);
        // Set before the customer is shown, since the task count is expected to have risen by the
        // time Show returns.
        data->ChallengeTask = task;
        EntityExtension::ShowCustomer(Entities, data);
        // Gives the entity up to four frames to appear and stops at the first one that has its
        // logic, so little of the walk is used up. On failure the result is null, which callers
        // assert on.
        for (int i = 0; i < 4 && LogicOf<Customer>(data->Id()) == nullptr; ++i) Step();
        Customer* customer = LogicOf<Customer>(data->Id());
        EXPECT_NE(customer, nullptr);
        return customer;
    }

    // Steps until the customer reports that it reached its target; false after maxFrames.
    bool StepUntilReady(Customer& customer, int maxFrames = 600) {
        // Remembering the old size keeps an earlier report, such as the arrival at the seat, from
        // passing for the arrival at the exit.
        const std::size_t before = m_Ready.size();
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            // The event hands over its sender as void*, so the customer is converted to Person*
            // before comparing; the address of a base can differ from that of the whole object. A
            // report from another customer ends the wait with false.
            if (m_Ready.size() > before) return m_Ready.back() == static_cast<Person*>(&customer);
        }
        return false;
    }

    static std::string Effect(std::string_view name) { return "Effect/" + std::string(name); }

    // A missing child, a missing renderer and a renderer without a sprite all give the empty
    // string, which is what tests compare with to find a slot bare.
    static std::string SpriteOf(const Customer& customer, std::string_view child) {
        const engine::Transform* found = customer.GetTransform()->Find(child);
        const auto* renderer =
            found != nullptr ? found->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->Name() : "";
    }

    // An empty child name means the root itself. A named slot must exist in the template and have
    // a sprite renderer.
    static int OrderOf(const Customer& customer, std::string_view child) {
        const engine::Transform* found = child.empty() ? customer.GetTransform() : customer.GetTransform()->Find(child);
        return found->GetGameObject()->GetComponent<engine::SpriteRenderer>()->SortingOrder();
    }

    // Looks at direct children only and matches the start of the name, so whatever follows the
    // effect's name does not matter.
    static int CoinLabels(const Customer& customer) {
        int labels = 0;
        for (int i = 0; i < customer.GetTransform()->ChildCount(); ++i)
            if (customer.GetTransform()->GetChild(i)->GetGameObject()->Name().starts_with(
                    CustomerNames::BurgerPointEffect))
                ++labels;
        return labels;
    }

    const DRBurger* Burger() { return Services.DataTable.GetDataTable<DRBurger>()->GetDataRow(1); }

    std::vector<void*> m_Ready;
};

// The seat decides the side, and the template gives only the distance: type 30 stands at 5, yet
// for seat 1 it starts at -5. The exit lies on the opposite side from the start, so seat 1 leaves
// at 7 while seats 5 and 6 start at 5 and leave at -7.
TEST_F(CustomerTest, CommonCustomerStartsOnTheSideOfItsSeatWalksThereAndLeavesTheWayItCame) {
    struct Case {
        int typeId;
        int seat;
        float startX;
        float exitX;
    };
    // Type 30 stands at x = 5 in its template, type 34 at x = -5.
    for (const Case c : {Case{30, 1, -5, 7}, Case{34, 5, 5, -7}, Case{30, 6, 5, -7}}) {
        SCOPED_TRACE(c.seat);
        Customer* customer = Show(c.typeId, c.seat);
        ASSERT_NE(customer, nullptr);
        EXPECT_FLOAT_EQ(customer->OrgPos().x, c.startX);
        EXPECT_TRUE(customer->IsMoving());
        EXPECT_FLOAT_EQ(customer->TargetPosition(), BurgerUtility::CustomerIndexToPos(c.seat));

        ASSERT_TRUE(StepUntilReady(*customer));
        EXPECT_NEAR(customer->GetTransform()->Position().x, BurgerUtility::CustomerIndexToPos(c.seat), 0.001f);
        // The bob moves y during the walk, so this shows that arrival puts the body back on its
        // base line.
        EXPECT_FLOAT_EQ(customer->GetTransform()->Position().y, customer->OrgPos().y);
        EXPECT_FALSE(customer->IsMoving());

        customer->SetLeavingFlag();
        EXPECT_TRUE(customer->GetLeavingFlag());
        EXPECT_FLOAT_EQ(customer->TargetPosition(), c.exitX);
        // The way out crosses the scene to 7 units from the middle. At 0.02 per frame the default
        // 600 frames cover about 12 units, and 1200 cover about 24.
        ASSERT_TRUE(StepUntilReady(*customer, 1200));
        EXPECT_NEAR(customer->GetTransform()->Position().x, c.exitX, 0.001f);
        Entities.HideEntity(customer->Id());
        Step();
    }
}

TEST_F(CustomerTest, WalkStepIsPerFrameWhateverTheGameSpeedAndStopsWhilePaused) {
    // From x = 5 (type 34 mirrored to its seat's side) to seat 4 at 1.35.
    Customer* customer = Show(34, 4);
    ASSERT_NE(customer, nullptr);
    // If game speed scaled the walk, the second round would cover 1.8 units instead of 0.6.
    const float speeds[] = {1.0f, 3.0f};
    for (const float speed : speeds) {
        SCOPED_TRACE(speed);
        Services.Base.SetGameSpeed(speed);
        const float before = customer->GetTransform()->Position().x;
        Step(30);
        // 0.02 per frame: 0.6 units per second at 30 frames per second (the bob takes a little of each step).
        EXPECT_NEAR(before - customer->GetTransform()->Position().x, 0.6f, 0.008f);
    }
    Services.Base.SetGameSpeed(1.0f);

    // The two rounds used about 1.2 of the 3.65 units to the seat, so the customer is still on its
    // way here and only the pause can hold it.
    Services.Base.Pause();
    const engine::Vector3 paused = customer->GetTransform()->Position();
    Step(10);
    EXPECT_FLOAT_EQ(customer->GetTransform()->Position().x, paused.x);
    EXPECT_FLOAT_EQ(customer->GetTransform()->Position().y, paused.y);
    Services.Base.Resume();
    Step();
    EXPECT_LT(customer->GetTransform()->Position().x, paused.x);
}

TEST_F(CustomerTest, BodyBobsByATenthAroundItsBaseLineWhileWalking) {
    Customer* customer = Show(34, 4);
    ASSERT_NE(customer, nullptr);
    const float baseLine = customer->OrgPos().y;
    float lowest = baseLine;
    float highest = baseLine;
    // The walk of 3.65 units lasts about 180 frames, so all 60 fall within it and no standing
    // customer flattens the result.
    for (int i = 0; i < 60; ++i) {
        Step();
        lowest = std::min(lowest, customer->GetTransform()->Position().y);
        highest = std::max(highest, customer->GetTransform()->Position().y);
    }
    EXPECT_NEAR(lowest, baseLine - 0.1f, 0.002f);
    EXPECT_NEAR(highest, baseLine + 0.1f, 0.002f);
}

TEST_F(CustomerTest, VipComesDownAtEightUnitsPerSecondLeavesToARandomSideAndComesDownAgainWhenReused) {
    Customer* vip = Show(31, 3, true);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->IsVip());
    ASSERT_NE(vip->DRCustomer(), nullptr);
    EXPECT_EQ(vip->DRCustomer()->Id(), 2);
    EXPECT_EQ(Global::GetCustomerCount(), 0) << "a VIP is not counted for the drawing order";

    const float before = vip->GetTransform()->Position().y;
    // Six frames at 30 per second make 1.6 units. The whole descent from 9.6 to 4.5 is 5.1 units,
    // so the VIP is still coming down when it is measured.
    Step(6);
    EXPECT_NEAR(before - vip->GetTransform()->Position().y, 8.0f * 6 / 30, 0.01f);
    ASSERT_TRUE(StepUntilReady(*vip));
    EXPECT_NEAR(vip->GetTransform()->Position().y, 4.5f, 0.001f);

    vip->GotAnBurger(Burger(), true);
    EXPECT_TRUE(vip->CachedAnimation()->IsPlaying("Vip_Eat"));
    vip->SetLeavingFlag();
    // The side is random, so only the distance is checked.
    EXPECT_EQ(std::fabs(vip->TargetPosition()), 7.0f);
    // 35 frames last a little over a second, enough for the one-second eating clip to end and the
    // queued one to begin.
    Step(35);
    EXPECT_TRUE(vip->CachedAnimation()->IsPlaying("Vip_Leave")) << "queued behind the eating clip";
    ASSERT_TRUE(StepUntilReady(*vip, 1200));
    EXPECT_NEAR(vip->GetTransform()->Position().x, vip->TargetPosition(), 0.001f);
    // The tolerance leaves room for the bob of 0.1 around the seat's height.
    EXPECT_NEAR(vip->GetTransform()->Position().y, 4.5f, 0.11f) << "it walks out at its seat's height";

    Entities.HideEntity(vip->Id());
    Step();
    Customer* again = Show(31, 3, true);
    ASSERT_EQ(again, vip) << "the pooled object is shown again";
    // The descent takes about 0.27 per frame from 9.6, so a few frames may pass before the check;
    // a VIP whose position was not reset would stand near 4.5.
    EXPECT_GT(again->GetTransform()->Position().y, 9.0f) << "it comes down from the top again";
}

TEST_F(CustomerTest, SortingOffsetGrowsWithTheCustomersPresentAndTheHideRestoresTheTemplateOrders) {
    // Pretends that one customer is already present. The shown one becomes the second, and its
    // offset is 2 x 30 = 60.
    Global::customerCnt = 1;
    Customer* customer = Show(30, 2);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(Global::GetCustomerCount(), 2);
    ASSERT_TRUE(StepUntilReady(*customer));
    EXPECT_EQ(OrderOf(*customer, ""), 10 + 60);
    EXPECT_EQ(OrderOf(*customer, CustomerNames::MouthSlot), 60);

    // Leaving turns the offset negative, so the root goes from 70 to -50 and the customer draws
    // behind those still seated.
    customer->SetLeavingFlag();
    Step();
    EXPECT_EQ(OrderOf(*customer, ""), 10 - 60);
    EXPECT_EQ(OrderOf(*customer, CustomerNames::ClothesSlot), -60);

    // No frame is stepped before the checks: the hide itself has to restore the orders and lower
    // the count.
    Entities.HideEntity(customer->Id());
    EXPECT_EQ(OrderOf(*customer, ""), 10);
    EXPECT_EQ(OrderOf(*customer, CustomerNames::ClothesSlot), 0);
    EXPECT_EQ(Global::GetCustomerCount(), 1);
}

TEST_F(CustomerTest, CustomerHiddenOnItsWayKeepsNoSortingOffsetOnTheReusedObject) {
    Customer* customer = Show(30, 2);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(StepUntilReady(*customer));
    ASSERT_EQ(OrderOf(*customer, ""), 10 + 30);
    // Hidden while seated, without SetLeavingFlag, so the positive offset of 30 is still in place
    // and the hide has to take it off.
    Entities.HideEntity(customer->Id());
    Step();
    EXPECT_EQ(OrderOf(*customer, ""), 10);

    Customer* reused = Show(30, 2);
    ASSERT_EQ(reused, customer) << "the pooled object is shown again";
    // A newly shown customer has no offset until later in its visit, so the template's 10 is
    // expected; a leftover from the first visit would read 40.
    EXPECT_EQ(OrderOf(*reused, ""), 10);
    EXPECT_FLOAT_EQ(reused->OrgPos().x, -5.0f) << "it starts where the previous one started";
}

TEST_F(CustomerTest, ThreeBurgersTickTheIconsChangeTheFaceBrieflyThenForGoodAndShowCoinLabels) {
    Customer* customer = Show(30, 4);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(StepUntilReady(*customer));
    customer->SetWantBurgerCount(3);
    // Leaves time for the demand panel to appear and for its 0.1 s zoom-in before the icons are
    // read.
    StepSeconds(0.3);
    ASSERT_EQ(customer->WantBurgerList().size(), 3u);
    const auto finished = [&](int icon) {
        const engine::GameObject* item = customer->WantBurgerList()[static_cast<std::size_t>(icon)].Get();
        return item->GetTransform()->Find(CustomerNames::DemandIconFinished)->GetGameObject()->ActiveSelf();
    };
    EXPECT_FALSE(finished(0));
    EXPECT_EQ(SpriteOf(*customer, CustomerNames::MouthSlot), "C_Mouth");

    // The first two burgers change the face only for a moment: the second sprites show at once and
    // are gone 0.2 s later. After the third the customer has enough, and the changed face stays.
    for (int burger = 1; burger <= 2; ++burger) {
        SCOPED_TRACE(burger);
        customer->GotAnBurger(Burger(), false);
        EXPECT_TRUE(finished(burger - 1));
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::MouthSlot), "C_Mouth2");
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::EyeSlot), "C_Eye2");
        StepSeconds(0.2);
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::MouthSlot), "C_Mouth");
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::EyeSlot), "C_Eye");
        EXPECT_FALSE(customer->GotEnough());
    }
    customer->GotAnBurger(Burger(), true);
    Step();
    // The first label is about 0.4 s old here, short of the 0.5 s at which its zoom-out starts, so
    // all three are still present.
    EXPECT_EQ(CoinLabels(*customer), 3);
    StepSeconds(1.0);
    EXPECT_EQ(SpriteOf(*customer, CustomerNames::MouthSlot), "C_Mouth2");
    EXPECT_TRUE(finished(2));
    EXPECT_TRUE(customer->GotEnough());
    EXPECT_EQ(CoinLabels(*customer), 0) << "each label goes once its zoom-out has completed";
}

TEST_F(CustomerTest, CoinLabelShowsTheBurgersValue) {
    Customer* customer = Show(30, 4);
    ASSERT_NE(customer, nullptr);
    // The same golden flag goes to the customer and to BurgerCoin below, so the label is compared
    // with the value of the same kind of burger.
    customer->GotAnBurger(Burger(), true);
    Step();
    const engine::TextMesh* label = customer->GetComponentInChildren<engine::TextMesh>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), BurgerUtility::BurgerCoin(*Burger(), true).CustomString());
}

TEST_F(CustomerTest, GoldenTaskCustomerCountsOnlyGoldenBurgersAndGetsNoCoinLabels) {
    Global::SetInChallenge(true);
    const DRChallengeTask* task = Services.DataTable.GetDataTable<DRChallengeTask>()->GetDataRow(3);
    Customer* customer = Show(30, 1, false, task);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetChallengeTask(), task);
    EXPECT_EQ(Global::TaskCommonUserRealCnt(), 1);

    // A plain burger must leave the count at 0; the two golden ones after it fulfil the task.
    customer->GotAnBurger(Burger(), false);
    EXPECT_EQ(customer->GotBurgerCount(), 0);
    customer->GotAnBurger(Burger(), true);
    EXPECT_EQ(customer->GotBurgerCount(), 1);
    EXPECT_FALSE(customer->GotEnough());
    customer->GotAnBurger(Burger(), true);
    EXPECT_TRUE(customer->GotEnough());
    // One frame is enough for a label to appear in the previous test, so after two its absence is
    // meaningful.
    Step(2);
    EXPECT_EQ(CoinLabels(*customer), 0);
    EXPECT_EQ(customer->BurgerPanel(), nullptr) << "a challenge customer shows its task panel, not burger icons";
}

TEST_F(CustomerTest, OnlyWomenWearTheBackHairAndTheLookFitsTheirSex) {
    bool sawMan = false;
    bool sawWoman = false;
    // Fixed seeds make the random looks repeatable, and the checks after the loop make sure that
    // both sexes came up among the twelve.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Services.Harness.Seed(seed);
        Customer* customer = Show(34, 5);
        ASSERT_NE(customer, nullptr);
        Step();
        const std::string clothes = SpriteOf(*customer, CustomerNames::ClothesSlot);
        ASSERT_TRUE(clothes == "C_Clothes_M" || clothes == "C_Clothes_F") << clothes;
        const bool woman = clothes == "C_Clothes_F";
        (woman ? sawWoman : sawMan) = true;
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::HairFrontSlot), "C_Hair");
        // The one hair row names both sprites, so a man's empty back slot shows that the second
        // was held back for him.
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::HairBackSlot), woman ? "C_Hair_Back" : "");
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::BodySlot), "C_Tall");
        EXPECT_EQ(SpriteOf(*customer, CustomerNames::HeadWearSlot), "") << "the hat is for scene 2 on";
        // Hiding returns the object for reuse, so a man shown after a woman must also have lost
        // her back hair.
        Entities.HideEntity(customer->Id());
        Step();
    }
    EXPECT_TRUE(sawMan);
    EXPECT_TRUE(sawWoman);
}

TEST_F(CustomerTest, ShowWithoutCustomerDataIsRefusedWithAnError) {
    struct OtherData : EntityData {
        // The type id is that of a common customer, so it is only the class of the data that is
        // wrong.
        OtherData() : EntityData(0, 30) {}
    };
    auto data = std::make_shared<OtherData>();
    const int id = EntityExtension::GenerateSerialId(&Entities);
    // Goes to ShowEntity directly, because ShowCustomer is the route for CustomerData.
    Entities.ShowEntity(id, std::string(EntityExtension::CustomerLogic), "Assets/Game/Entities/FromRight.prefab",
                        "Customer", 0, std::shared_ptr<EntityData>(data));
    Step(3);
    // The logic object still exists after the refusal; what must not happen is that it walks or is
    // counted.
    ASSERT_NE(LogicOf<Customer>(id), nullptr);
    EXPECT_TRUE(Log().Contains("is not a CustomerData"));
    EXPECT_FALSE(LogicOf<Customer>(id)->IsMoving());
    EXPECT_EQ(Global::GetCustomerCount(), 0);
}

}  // namespace
}  // namespace Quillory
