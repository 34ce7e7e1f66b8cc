// The plate: stacking heights and make tweens, the flag drop and squash, the golden border and sparkle, super
// burgers, the clean-up on hide, and a reused plate that never acts on anything of an earlier show.
#include "game/restaurant/plate.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/core/game_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_burger.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/plate_names.h"
#include "tests/game/restaurant/restaurant_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory {
namespace {

using testing::CloneName;
using testing::TemplateTree;

// A sprite renderer, and a long make tween that only the plate starts.
std::string ItemTemplate(std::string_view name) {
    // Ten seconds is far longer than it takes to stack a burger, so a tween that was started is
    // still playing when a test looks at it.
    const nlohmann::json tween = {
        {"id", std::string(PlateNames::BurgerMakeTween)}, {"property", "Alpha"}, {"to", 1}, {"duration", 10}};
    return TemplateTree(name)
        .Add("", TemplateTree::Component("engine.SpriteRenderer"))
        .Add("", TemplateTree::Component("engine.Tween", tween))
        .Json();
}

std::string EffectTemplate(std::string_view name) {
    // With playOnAwake off, a playing system proves that the plate started it and not that it was
    // merely created.
    return TemplateTree(name)
        .Add("", TemplateTree::Component("engine.ParticleSystem",
                                         {{"playOnAwake", false}, {"looping", false}, {"duration", 1}}))
        .Json();
}

// The effect instance made as a root of the world, or null.
engine::GameObject* RootEffect(std::string_view name) {
    return engine::GameObject::Find(std::string("/").append(CloneName(name)));
}

// The tests build on each other's steps in a fixed order: ShowPlate gives an empty plate, Stack
// adds the parts, the stacked top calls for the flag, and StepUntilFlagLanded stops as the squash
// begins. About twelve frames later the burger is reported, and the handler puts it in m_Done.
class PlateTest : public testing::RestaurantTest {
protected:
    // What a burger report carried. Burger points to the table row itself, so tests compare it
    // with BurgerRow by address.
    struct Done {
        void* Sender;
        const DRBurger* Burger;
        bool IsGolden;
    };

    void SetUp() override {
        RegisterLogic<Plate>(EntityExtension::PlateLogic);
        RegisterLogic<Flag>(EntityExtension::FlagLogic);
        RegisterLogic<HamBurgResourceBase>(EntityExtension::HamBurgResourceBaseLogic);
        RegisterLogic<HamburgTop>(EntityExtension::HamburgTopLogic);
        RegisterLogic<HamburgBottom>(EntityExtension::HamburgBottomLogic);
        // The ids of the parts are the same in this table and in the material table below. Those
        // are the numbers that AddResource, Stack and the burger recipes use.
        LoadTable<DREntity>("Entity", {"13\tflag\tFlag", "100\tbottom\tHamburgBottom", "101\ttop\tHamburgTop",
                                       "102\tplate\tPlate", "10301\tbeef\tBeef", "90031\tsuper top\tSuperTop"});
        LoadTable<DRMaterail>("Materail", {"100\t0\tBottom\tB_Bottom\t1\t0", "101\t0\tTop\tB_Top\t1\t0",
                                           "10301\t1\tBeef\tB_Beef\t1\t0", "90031\t0\tSuperTop\tB_SuperTop\t1\t0"});
        LoadTable<DRScene>("Scene", {"1\t1\t0\tPlate_1\tFlag_1\t12\tScene1\t0\t0\t0\t0\t0\tBg\t#FFFFFF\t#000000"});
        // Two recipes that differ in the top only: burger 1 ends with the plain bun 101, burger 4
        // with the super top 90031.
        LoadTable<DRBurger>("Burger", {"1\t1\t1\tClassic\t100,10301,101\t10\t1\t3\t10\t5\t0",
                                       "4\t1\t1\tSuper\t100,10301,90031\t10\t1\t3\t10\t5\t1"});
        // Pixel sizes count: 100 pixels are one unit, so a top 40 high is 0.4 units.
        // StepUntilFlagLanded and the GetVec test work with these numbers, and both tops share the
        // height so that one landing check fits them.
        AddAtlas("Burger", {{"Plate_1", 200, 40},
                            {"Flag_1", 40, 60},
                            {"B_Bottom", 100, 20},
                            {"B_Beef", 100, 15},
                            {"B_Top", 100, 40},
                            {"B_SuperTop", 100, 40}});
        for (const char* name : {"Plate", "HamburgBottom", "Beef", "HamburgTop", "SuperTop", "Flag"})
            AddEntityTemplate(std::string("Item/") + name, ItemTemplate(name));
        for (std::string_view effect : {PlateNames::ReleaseEffect, PlateNames::PerfectEffect})
            AddEntityTemplate("Effect/" + std::string(effect), EffectTemplate(effect));
        // The glow starts at 0 in the asset, so the values from 0.05 to 0.5 seen later come from
        // the plate.
        AddAsset(std::string(PlateNames::BorderMaterial),
                 nlohmann::json{{"floats", {{std::string(PlateNames::GlowStrengthParameter), 0}}}}.dump());
        Services.Event.Subscribe(BurgerDoneEvent::EventId(), framework::EventHandler(this, &PlateTest::OnBurgerDone));
        Services.Event.Subscribe(PlateShownEvent::EventId(), framework::EventHandler(this, &PlateTest::OnPlateShown));
    }

    void OnBurgerDone(void* sender, const framework::GameEventArgs& e) {
        const auto& done = static_cast<const BurgerDoneEvent&>(e);
        m_Done.push_back({sender, done.DRBurger, done.IsGolden});
    }
    void OnPlateShown(void* sender, const framework::GameEventArgs&) { m_ShownSenders.push_back(sender); }

    const DRBurger* BurgerRow(int id) { return Services.DataTable.GetDataTable<DRBurger>()->GetDataRow(id); }

    Plate* ShowPlate(bool golden, int customerIndex = 4) {
        auto data = std::make_shared<PlateData>(EntityExtension::GenerateSerialId(&Entities), 102, 0, golden);
        data->CustomerIndex = customerIndex;
        EntityExtension::ShowPlate(Entities, data);
        Step(3);
        Plate* plate = LogicOf<Plate>(data->Id());
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The result may therefore be null, and callers check it themselves.
        EXPECT_NE(plate, nullptr);
        return plate;
    }

    // Adds the parts one at a time, each stacked before the next is added.
    void Stack(Plate& plate, const std::vector<int>& materials) {
        for (int material : materials) {
            const std::size_t before = plate.GetChildResources().size();
            plate.AddResource(material);
            // Stops as soon as the part has joined the list, with six frames at most. The next
            // part is requested only then, which keeps the order of the stack fixed whatever the
            // loading takes.
            for (int i = 0; i < 6 && plate.GetChildResources().size() == before; ++i) Step();
            // A failure here leaves Stack only, and the calling test goes on with a shorter stack.
            ASSERT_EQ(plate.GetChildResources().size(), before + 1) << "material " << material;
        }
    }

    // Steps until the flag has joined the plate.
    Flag* StepUntilFlagJoined(Plate& plate) {
        // Needs a stacked top, since no flag comes before that. Returns null with a recorded
        // failure if none has joined after ten frames.
        for (int i = 0; i < 10 && plate.GetFlag() == nullptr; ++i) Step();
        EXPECT_NE(plate.GetFlag(), nullptr);
        return plate.GetFlag();
    }

    // Steps until the flag rests on the stack (1.1 top heights above the top bun).
    void StepUntilFlagLanded(Plate& plate) {
        Flag* flag = StepUntilFlagJoined(plate);
        ASSERT_NE(flag, nullptr);
        const HamBurgResourceBase* top = plate.GetChildResources().back().Get();
        for (int i = 0; i < 30; ++i) {
            // 0.44 is 1.1 x 0.4, the height of a top. Both heights are local ones, so the
            // comparison doesn't depend on where the plate stands.
            if (std::fabs(flag->GetTransform()->LocalPosition().y - top->GetTransform()->LocalPosition().y - 0.44f) <
                0.001f)
                return;
            // Comes after the check, so the helper returns in the very frame of the landing. Tests
            // rely on this to see the squash begin and to act before the burger is reported.
            Step();
        }
        FAIL() << "the flag never landed";
    }

    static engine::SpriteRenderer* RendererOf(const engine::Component* component) {
        return component->GetComponent<engine::SpriteRenderer>();
    }

    // The achievement counter of a type (the instance lives for the whole test program, so tests compare).
    static BigInteger Counted(AchievementType type) {
        // The count returned is a copy, so a value kept before a step can be compared with a new
        // one afterwards.
        return AchievementInstance::Instance().GetAchievement(type)->Count();
    }

    std::vector<Done> m_Done;
    std::vector<void*> m_ShownSenders;
};

TEST_F(PlateTest, PartsStackAtFixedHeightsAndAllButTheTopBunRestartTheirMakeTween) {
    Plate* plate = ShowPlate(false, 5);
    ASSERT_NE(plate, nullptr);
    Step();
    // Comparing the whole list also proves that the event was sent once only.
    EXPECT_EQ(m_ShownSenders, std::vector<void*>{plate});
    EXPECT_EQ(plate->GetCustomerIndex(), 5);
    EXPECT_FLOAT_EQ(plate->GetTransform()->Position().z, -1.0f);
    ASSERT_NE(RendererOf(plate)->GetSprite(), nullptr);
    EXPECT_EQ(RendererOf(plate)->GetSprite()->Name(), "Plate_1");

    Stack(*plate, {100, 10301, 101});
    const auto& parts = plate->GetChildResources();
    // Each part lies 0.09 above the one before, although the pictures are 20, 15 and 40 pixels
    // high: the heights come from the place in the stack, not from the sprites.
    const float heights[] = {0.06f, 0.15f, 0.24f};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        HamBurgResourceBase* part = parts[i].Get();
        ASSERT_NE(part, nullptr);
        // Parts hang under the plate's container, not the plate itself. The squash scales that
        // container, so the parts are flattened together.
        EXPECT_EQ(part->GetTransform()->Parent(), plate->GetCont()->GetTransform());
        EXPECT_NEAR(part->GetTransform()->LocalPosition().y, heights[i], 1e-5) << i;
        EXPECT_FLOAT_EQ(part->GetTransform()->LocalPosition().z, -1.0f);
        EXPECT_EQ(part->GetTransform()->LocalScale(), engine::Vector3(1.1f, 1.1f, 1.0f));
        // Orders 1, 2 and 3 from the bottom up, so that each part is drawn over the one beneath
        // it.
        EXPECT_EQ(RendererOf(part)->SortingOrder(), static_cast<int>(i) + 1);
        // Index 2 is the top bun, the one part whose tween must not be running.
        EXPECT_EQ(engine::Tween::Get(*part->GetGameObject(), PlateNames::BurgerMakeTween)->IsPlaying(), i != 2) << i;
    }
    EXPECT_NE(dynamic_cast<HamburgBottom*>(parts[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<HamburgTop*>(parts[2].Get()), nullptr);
    EXPECT_EQ(RendererOf(parts[1].Get())->GetSprite()->Name(), "B_Beef");
}

TEST_F(PlateTest, TheFlagDropsAcceleratingOntoTheTopBunThenTheSquashReportsTheBurger) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->SetBurger(BurgerRow(1));
    Stack(*plate, {100, 10301, 101});
    const engine::Vector3 top = plate->GetChildResources().back()->GetTransform()->Position();

    Flag* shown = nullptr;
    // Stops in the frame in which the flag is first shown. Its start position, one unit above the
    // bun, can be checked only then, before it begins to drop.
    for (int i = 0; i < 6 && shown == nullptr; ++i) {
        Step();
        if (!ShownLogics<Flag>().empty()) shown = ShownLogics<Flag>().front();
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform()->Position(), top + engine::Vector3(0, 1, 0));
    EXPECT_EQ(RendererOf(shown)->GetSprite()->Name(), "Flag_1");

    // Joins and drops in the next frame; each frame's step is 1.15 times the one before.
    Step();
    ASSERT_EQ(plate->GetFlag(), shown);
    // Distance fallen in the first frame, measured from the start height. The next one subtracts
    // it again, so each value is the step of a single frame.
    const float first = top.y + 1.0f - shown->GetTransform()->Position().y;
    Step();
    const float second = top.y + 1.0f - shown->GetTransform()->Position().y - first;
    // The growth applies to the first step too: 1.15 x 5 / 30 = 0.1917, and the second is 0.1917 x
    // 1.15 = 0.2204. The flag has 1 - 0.44 = 0.56 to fall, so the third step brings it down.
    EXPECT_NEAR(first, 1.15f * 5.0f / 30.0f, 1e-4);
    EXPECT_NEAR(second / first, 1.15f, 1e-3);

    StepUntilFlagLanded(*plate);
    // The container is already flattened in the frame of the landing, while the report waits for
    // the end of the squash.
    EXPECT_LT(plate->GetCont()->GetTransform()->LocalScale().y, 1.0f);
    EXPECT_TRUE(m_Done.empty());
    // Read between landing and report, so the increase by one can only belong to this burger.
    const BigInteger made = Counted(AchievementType::TotalBurgerCount);
    Step(12);
    EXPECT_EQ(Counted(AchievementType::TotalBurgerCount), made + BigInteger(1));
    ASSERT_EQ(m_Done.size(), 1u);
    EXPECT_EQ(m_Done[0].Sender, plate);
    EXPECT_EQ(m_Done[0].Burger, BurgerRow(1));
    EXPECT_FALSE(m_Done[0].IsGolden);
    EXPECT_EQ(plate->GetCont()->GetTransform()->LocalScale(), engine::Vector3::One());
}

TEST_F(PlateTest, ABurgerMadeDuringAChallengeCountsForNoAchievement) {
    // Golden on purpose: outside a challenge such a plate could raise both counters, so both are
    // checked for standing still.
    Plate* plate = ShowPlate(true);
    ASSERT_NE(plate, nullptr);
    plate->SetBurger(BurgerRow(1));
    Stack(*plate, {100, 10301, 101});
    StepUntilFlagLanded(*plate);
    const BigInteger made = Counted(AchievementType::TotalBurgerCount);
    const BigInteger golden = Counted(AchievementType::TotalGoldBurgerCount);
    // Set only after the flag has landed: what counts is the state when the burger is finished,
    // not when it was begun.
    Global::SetInChallenge(true);
    Step(12);
    // Reset before the first check, because a failed ASSERT leaves the test at once and the global
    // would stay set for the tests that follow.
    Global::SetInChallenge(false);
    ASSERT_EQ(m_Done.size(), 1u);
    EXPECT_EQ(Counted(AchievementType::TotalBurgerCount), made);
    EXPECT_EQ(Counted(AchievementType::TotalGoldBurgerCount), golden);
}

TEST_F(PlateTest, AFlagForATopBunAddedFirstWaitsUntilTheTopBunIsStacked) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->AddResource(101);
    for (int i = 0; i < 8 && ShownLogics<Flag>().empty(); ++i) {
        Step();
        // Checked after each frame, not just at the end, as the rule is about order: while the
        // stack is empty no flag may be shown.
        if (plate->GetChildResources().empty()) {
            EXPECT_TRUE(ShownLogics<Flag>().empty());
        }
    }
    ASSERT_EQ(ShownLogics<Flag>().size(), 1u);
    EXPECT_EQ(plate->GetChildResources().size(), 1u);
}

TEST_F(PlateTest, ThePausedEngineHoldsTheDroppingFlag) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    Stack(*plate, {100, 101});
    Flag* flag = StepUntilFlagJoined(*plate);
    ASSERT_NE(flag, nullptr);
    const engine::Vector3 held = flag->GetTransform()->Position();
    // Frames still run at time scale 0, but no time passes in them, so the flag must keep its
    // exact position.
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(flag->GetTransform()->Position(), held);
    // The time scale is global and has to go back to 1, both for the check below and for later
    // tests.
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_LT(flag->GetTransform()->Position().y, held.y);
}

TEST_F(PlateTest, AGoldenPlateGlowsWithItsPartsAndFlagSparklesAndRestoresTheMaterialOnHide) {
    Plate* plate = ShowPlate(true);
    ASSERT_NE(plate, nullptr);
    // Kept from before the border is put on, as the reference for what all renderers must wear
    // again after the hide.
    const std::shared_ptr<engine::Material> plateMaterial = RendererOf(plate)->GetMaterial();
    plate->SetBurger(BurgerRow(1));
    Stack(*plate, {100, 10301, 101});
    StepUntilFlagJoined(*plate);
    // The border is requested when the flag joins and is worn a frame later.
    Step();
    const std::shared_ptr<engine::Material> border = RendererOf(plate)->GetMaterial();
    ASSERT_EQ(border->Name(), "BurgerBorder");
    // The very same material object on every piece, so a single change of the glow value shows on
    // the whole burger.
    for (const auto& part : plate->GetChildResources()) EXPECT_EQ(RendererOf(part.Get())->GetMaterial(), border);
    EXPECT_EQ(RendererOf(plate->GetFlag())->GetMaterial(), border);

    // Eases in from 0.05 towards 0.5 over half a second.
    float previous = border->GetFloat(PlateNames::GlowStrengthParameter);
    EXPECT_GT(previous, 0.05f);
    for (int i = 0; i < 20; ++i) {
        Step();
        // Greater or equal, because the easing ends before the twenty frames do and the value then
        // rests at 0.5.
        EXPECT_GE(border->GetFloat(PlateNames::GlowStrengthParameter), previous);
        previous = border->GetFloat(PlateNames::GlowStrengthParameter);
    }
    EXPECT_FLOAT_EQ(border->GetFloat(PlateNames::GlowStrengthParameter), 0.5f);

    Step(10);
    ASSERT_EQ(m_Done.size(), 1u);
    EXPECT_TRUE(m_Done[0].IsGolden);
    engine::GameObject* sparkle = RootEffect(PlateNames::PerfectEffect);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->GetComponent<engine::ParticleSystem>()->IsPlaying());

    // Renderers and ids are collected before the hide, since hiding the plate hides its parts and
    // flag as well. The renderers are read again afterwards, so this needs the hidden objects to
    // be kept.
    std::vector<engine::SpriteRenderer*> renderers = {RendererOf(plate), RendererOf(plate->GetFlag())};
    std::vector<int> children = {plate->GetFlag()->Id()};
    for (const auto& part : plate->GetChildResources()) {
        renderers.push_back(RendererOf(part.Get()));
        children.push_back(part->Id());
    }
    Entities.HideEntity(plate->Id());
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_EQ(renderer->GetMaterial(), plateMaterial);
    for (int child : children) EXPECT_FALSE(Entities.HasEntity(child)) << child;
    // The sparkle is a root object and not a child of the plate, so the plate has to remove it
    // itself.
    EXPECT_FALSE(engine::IsAlive(sparkle));
}

TEST_F(PlateTest, ASuperBurgerOnAGoldenPlateEndsNotGolden) {
    Plate* plate = ShowPlate(true);
    ASSERT_NE(plate, nullptr);
    plate->SetBurger(BurgerRow(4));
    Stack(*plate, {100, 10301, 90031});
    // The gold is already gone once the super top is stacked, well before the flag lands, so
    // neither border nor sparkle is due later.
    EXPECT_FALSE(plate->IsGolden());
    // typeid asks for the exact class. A dynamic_cast to the base would also accept a HamburgTop,
    // which a super top must not be.
    EXPECT_EQ(typeid(*plate->GetChildResources().back().Get()), typeid(HamBurgResourceBase));
    StepUntilFlagLanded(*plate);
    const BigInteger supers = Counted(AchievementType::MakeSuperBurger4Count);
    const BigInteger golden = Counted(AchievementType::TotalGoldBurgerCount);
    Step(12);
    EXPECT_EQ(Counted(AchievementType::MakeSuperBurger4Count), supers + BigInteger(1));
    // The golden counter stands still although the plate was shown as golden: the state at the end
    // decides.
    EXPECT_EQ(Counted(AchievementType::TotalGoldBurgerCount), golden);
    ASSERT_EQ(m_Done.size(), 1u);
    EXPECT_EQ(m_Done[0].Burger, BurgerRow(4));
    EXPECT_FALSE(m_Done[0].IsGolden);
    EXPECT_NE(RendererOf(plate)->GetMaterial()->Name(), "BurgerBorder");
    EXPECT_EQ(RootEffect(PlateNames::PerfectEffect), nullptr);
}

TEST_F(PlateTest, TheReleaseEffectAndTheVipBurgerPictureSitUnderThePlateUntilItIsHidden) {
    AddEntityTemplate("Item/Boss_SuperBurger_1", R"({"name": "Boss_SuperBurger_1"})");
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->LoadVipBurger("Boss_SuperBurger_1");
    Step(2);
    // Looked up under the plate, unlike the sparkle, which RootEffect finds at the root of the
    // world.
    engine::Transform* effect = plate->GetTransform()->Find(CloneName(PlateNames::ReleaseEffect));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->LocalPosition(), engine::Vector3::Zero());
    auto* particles = effect->GetGameObject()->GetComponent<engine::ParticleSystem>();
    // The effect is loaded along with the plate but stays silent until PlayReleaseEffect is
    // called.
    EXPECT_FALSE(particles->IsPlaying());
    plate->PlayReleaseEffect();
    EXPECT_TRUE(particles->IsPlaying());
    engine::GameObject* vipBurger = plate->VipBurgerObject();
    ASSERT_NE(vipBurger, nullptr);
    EXPECT_EQ(vipBurger->GetTransform()->Parent(), plate->GetTransform());

    Entities.HideEntity(plate->Id());
    EXPECT_FALSE(engine::IsAlive(effect->GetGameObject()));
    EXPECT_FALSE(engine::IsAlive(vipBurger));
}

// A golden plate hidden while its burger is being finished, then reused for a plain burger: nothing that was
// requested or running for the first show (border, glow, squash, sparkle) acts any more.
TEST_F(PlateTest, AHiddenPlateStopsItsRoutinesAndAReusedOneRunsNothingOfTheEarlierShow) {
    struct Case {
        const char* hiddenWhen;
        // Brings the plate to the stage in which it is to be hidden.
        std::function<void(Plate&)> reach;
    };
    const Case cases[] = {
        {"the flag joined (border requested)", [this](Plate& p) { StepUntilFlagJoined(p); }},
        {"the flag landed (glowing, squashing, sparkle requested)", [this](Plate& p) { StepUntilFlagLanded(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiddenWhen);
        // Cleared for each case, so that the check for no reports covers this case alone.
        m_Done.clear();
        Plate* plate = ShowPlate(true);
        ASSERT_NE(plate, nullptr);
        Stack(*plate, {100, 101});
        c.reach(*plate);
        // Material, glow and scale as they are right at the hide. In the first case the border may
        // only have been requested, while in the second the glow and the squash are under way.
        const std::shared_ptr<engine::Material> worn = RendererOf(plate)->GetMaterial();
        const float glow = worn->GetFloat(PlateNames::GlowStrengthParameter);
        const engine::Vector3 squash = plate->GetCont()->GetTransform()->LocalScale();
        Entities.HideEntity(plate->Id());
        // Thirty frames outlast both the squash and the half second of glow, so a routine still
        // running would change one of the values.
        Step(30);
        EXPECT_FLOAT_EQ(worn->GetFloat(PlateNames::GlowStrengthParameter), glow);
        // Hiding freezes the scale where it was, even half squashed. It is back at one after the
        // next show, as checked further down.
        EXPECT_EQ(plate->GetCont()->GetTransform()->LocalScale(), squash);

        Plate* reused = ShowPlate(false);
        // The same object must come back. With a new plate the checks below would say nothing
        // about leftovers of the earlier show.
        EXPECT_EQ(reused, plate);
        Step(30);
        EXPECT_EQ(plate->GetCont()->GetTransform()->LocalScale(), engine::Vector3::One());
        EXPECT_NE(RendererOf(plate)->GetMaterial()->Name(), "BurgerBorder");
        EXPECT_FLOAT_EQ(worn->GetFloat(PlateNames::GlowStrengthParameter), glow);
        EXPECT_TRUE(m_Done.empty());
        EXPECT_EQ(RootEffect(PlateNames::PerfectEffect), nullptr);
        // Puts the plate back, so that the next case can start from a hidden one.
        Entities.HideEntity(plate->Id());
    }
}

TEST_F(PlateTest, InitHamburgBottomStacksTheBottomBunAndShowPointsChangesNothing) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->InitHamburgBottom();
    // The bun is loaded like any other part, so it joins the stack some frames after the call.
    for (int i = 0; i < 6 && plate->GetChildResources().empty(); ++i) Step();
    ASSERT_EQ(plate->GetChildResources().size(), 1u);
    HamBurgResourceBase* bottom = plate->GetChildResources()[0].Get();
    ASSERT_NE(dynamic_cast<HamburgBottom*>(bottom), nullptr);
    EXPECT_EQ(bottom->ResourceTypeId(), 100);
    EXPECT_NEAR(bottom->GetTransform()->LocalPosition().y, 0.06f, 1e-5);
    EXPECT_EQ(RendererOf(bottom)->GetSprite()->Name(), "B_Bottom");

    // Counted after the bun is in place, so any difference later would come from ShowPoints.
    const std::size_t shown = Entities.GetAllLoadedEntities().size();
    plate->ShowPoints(120);
    Step(10);
    EXPECT_EQ(Entities.GetAllLoadedEntities().size(), shown);
    EXPECT_EQ(plate->GetChildResources().size(), 1u);
    EXPECT_EQ(plate->GetCont()->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(m_Done.empty());
}

// A landed flag lands again at once: the stack is squashed and the burger reported a second time.
TEST_F(PlateTest, PlaySuccessEffectLetsALandedFlagSquashTheStackAgain) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->SetBurger(BurgerRow(1));
    Stack(*plate, {100, 10301, 101});
    StepUntilFlagLanded(*plate);
    Step(12);
    ASSERT_EQ(m_Done.size(), 1u);
    // A control run: without a call the landed flag rests and no second report comes, so the one
    // below is due to PlaySuccessEffect.
    Step(10);
    ASSERT_EQ(m_Done.size(), 1u) << "nothing more without the call";
    const engine::Vector3 landed = plate->GetFlag()->GetTransform()->Position();

    plate->PlaySuccessEffect();
    // A single frame is enough for the squash to start again, because the flag is already at its
    // landing height and has nothing to fall.
    Step();
    EXPECT_LT(plate->GetCont()->GetTransform()->LocalScale().y, 1.0f);
    Step(12);
    ASSERT_EQ(m_Done.size(), 2u);
    EXPECT_EQ(m_Done[1].Sender, plate);
    EXPECT_EQ(m_Done[1].Burger, BurgerRow(1));
    EXPECT_EQ(ShownLogics<Flag>().size(), 1u) << "the same flag";
    EXPECT_EQ(plate->GetFlag()->GetTransform()->Position(), landed);
    EXPECT_EQ(plate->GetCont()->GetTransform()->LocalScale(), engine::Vector3::One());
}

// GetVec in hundredths of a unit from the sprites' pixel rectangles: the plate's picture is 200 x 40, the top
// bun's 100 x 40 and the flag's 40 x 60; from the plate's lower edge to the top of the highest piece.
TEST_F(PlateTest, GetVecSpansFromThePlatesLowerEdgeToTheTopOfTheFlagOrTheLastPart) {
    Plate* plate = ShowPlate(false);
    ASSERT_NE(plate, nullptr);
    plate->GetTransform()->SetPosition({1, 2, -1});
    // Height 2 is 200 hundredths, and half of the 40 pixel picture lies below the centre: 200 - 20
    // = 180.
    const float bottom = 200.0f - 20.0f;
    // w is the full height, y its middle and z the plate's width of 200. For the plate alone the
    // top edge is 220, so w is 40 and y is 200. x stays 0 although the plate stands at x = 1.
    const auto expect = [&](float topEdge, const char* what) {
        const engine::Vector4 vec = plate->GetVec();
        EXPECT_FLOAT_EQ(vec.x, 0.0f) << what;
        EXPECT_NEAR(vec.w, topEdge - bottom, 1e-3) << what;
        EXPECT_NEAR(vec.y, (bottom + topEdge) / 2.0f, 1e-3) << what;
        EXPECT_FLOAT_EQ(vec.z, 200.0f) << what;
    };
    expect(200.0f + 20.0f, "the plate alone");

    Stack(*plate, {100, 10301, 101});
    // The flag hasn't joined when Stack returns, so the top bun is still the highest piece and can
    // be measured on its own.
    ASSERT_EQ(plate->GetFlag(), nullptr);
    const HamBurgResourceBase* top = plate->GetChildResources().back().Get();
    expect(top->GetTransform()->Position().y * 100.0f + 20.0f, "the top bun");

    StepUntilFlagLanded(*plate);
    // Half of the flag's 60 pixels lie above its centre, hence 30 where the bun has 20.
    expect(plate->GetFlag()->GetTransform()->Position().y * 100.0f + 30.0f, "the landed flag");
}

TEST(PlateTops, TheStationAndSuperBurgerTopsOnly) {
    // Station tops run from 101 to 801 in steps of 100, super tops from 90001 to 90071 in steps of
    // 10.
    for (int top : {101, 201, 301, 401, 501, 601, 701, 801, 90001, 90011, 90021, 90031, 90041, 90051, 90061, 90071})
        EXPECT_TRUE(Plate::IsBurgerTop(top)) << top;
    // Near misses: 901 and 90081 would be the next in each series, 90000 and 90002 are neighbours
    // of a super top, and 100 and 10301 are the bottom bun and the beef.
    for (int other : {100, 102, 10301, 90000, 90002, 90081, 901}) EXPECT_FALSE(Plate::IsBurgerTop(other)) << other;
}

}  // namespace
}  // namespace Quillory
