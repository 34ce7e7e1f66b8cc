// The status-bar base on the real UI manager: the bar's texts, the coin and diamond count-ups, the reward
// effects and their particles, the income while open and the close button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_events.h"
#include "game/ui/par_move.h"
#include "tests/game/ui/form_fixture.h"

namespace Quillory::testing {
namespace {

// Builds a StatusForm from inline JSON templates and checks its labels against the saved totals,
// the requested sounds and the fired events. The fixture's constructor registers the form and both
// effect templates and saves the starting amounts, so all of that is in place before OpenDialog
// opens the form. AddCoins and AddDiamond change the saved total at once while the label catches
// up over the next frames, which Count samples one by one. Rewards of one kind share three effect
// slots. The icon JSON below goes into both amount labels, so the two icons carry a tween with the
// same id.
constexpr const char* kIcon = R"({"name": "Icon", "components": [{"type": "engine.Image"},
    {"type": "engine.Tween", "fields": {"id": "Coin_Zoom", "property": "Scale", "to": [1.2, 1.2, 1], "duration": 0.2}}]})";

class StatusFormBaseTest : public FormTest {
protected:
    StatusFormBaseTest() {
        Services.Localization.AddRawString("Level_Level", "Level {[Int]}");
        // The second JSON ties the form's fields to these objects by name, so renaming an object
        // here means changing its "ref" too. Item stands away from the origin, so an effect found
        // at its position was really moved there.
        AddForm("ShopForm", StatusForm::TypeName,
                std::string(R"([{"name": "Close", "components": [{"type": "engine.Image"}, {"type": "engine.Button"}]},
                    {"name": "Coins", "components": [{"type": "engine.Text"}], "children": [)") +
                    kIcon + R"(]},
                    {"name": "Diamonds", "components": [{"type": "engine.Text"}], "children": [)" +
                    kIcon + R"(]},
                    {"name": "Level", "components": [{"type": "engine.Text"}]},
                    {"name": "Item", "transform": {"position": [300, 900, 0]}}])",
                R"({"CloseButton": {"ref": "Close"}, "CoinText": {"ref": "Coins"}, "DiamondText": {"ref": "Diamonds"},
                    "LevelTitleText": {"ref": "Level"}})");
        // Each template emits one burst of four motionless particles that live 10 seconds, and
        // playOnAwake is off so that a new effect stays idle until a reward plays it. ParMove on
        // the same object holds the target that the reward test reads.
        for (const char* effect : {"P_GetReward_Coin", "P_GetReward_Diamond"})
            Services.Assets->Add(std::string("Assets/Game/Entities/Effect/") + effect + ".prefab",
                                 std::string(R"({"name": ")") + effect + R"(", "components": [
                                     {"type": "engine.ParticleSystem", "fields": {"duration": 0.1, "looping": false,
                                      "playOnAwake": false, "startLifetime": 10, "startSpeed": 0, "maxParticles": 4,
                                      "rateOverTime": 0, "bursts": [{"time": 0, "count": 4}]}},
                                     {"type": "Quillory.ParMove"}]})");
        // The tests' expected amounts count from these values: adding 500 coins must end on 1500,
        // spending 30 diamonds on 70.
        SaveData.SetCoinCount(BigInteger(1000));
        SaveData.SetDiamondCount(100);
        SaveData.SetPlayerLevel(12);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &StatusFormBaseTest::OnCommonEvent});
    }
    // Removes the same object and method pair that the constructor subscribed, so no later event
    // can reach a destroyed fixture.
    ~StatusFormBaseTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &StatusFormBaseTest::OnCommonEvent});
    }

    // Keeps the sender rather than a count, so a test can check both how often the event came and
    // that the form itself sent it.
    void OnCommonEvent(void* sender, const framework::GameEventArgs& e) {
        if (static_cast<const CommonEvent&>(e).EventType == CommonEventType::DiamondChanged)
            DiamondChangedBy.push_back(sender);
    }

    // Opens the dialog and runs the frames in which its effect templates arrive.
    StatusForm* OpenDialog() {
        auto* form = Open<StatusForm>(StatusDialog);
        Step(2);
        return form;
    }

    // The label's text after each of `frames` frames (the first entry: at once).
    std::vector<std::string> Count(const engine::Text* label, int frames) {
        // Reads the label before the first step, so the result holds one entry more than `frames`.
        std::vector<std::string> seen{label->GetText()};
        for (int i = 0; i < frames; ++i) {
            Step();
            seen.push_back(label->GetText());
        }
        return seen;
    }

    static bool Plays(engine::GameObject* effect) {
        return effect->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
    static int PlayingEffects(const StatusForm::EffectSlots& slots) {
        int playing = 0;
        // An empty slot counts as not playing, which lets this run on slots whose effects are
        // missing.
        for (const auto& effect : slots) playing += effect && Plays(effect.Get()) ? 1 : 0;
        return playing;
    }
    static engine::Transform* Item(StatusForm* form) { return form->GetTransform()->Find("Item"); }

    std::vector<void*> DiamondChangedBy;
};

TEST_F(StatusFormBaseTest, OpeningFillsTheBarAndMakesThreeEffectsOfEachKind) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LevelTitleText->GetText(), "Level 12");
    EXPECT_EQ(form->CoinText->GetText(), BigInteger(1000).CustomString());
    EXPECT_EQ(form->DiamondText->GetText(), "100");
    for (const StatusForm::EffectSlots* slots : {&form->coinEffects, &form->diamondEffects})
        for (const auto& effect : *slots) {
            ASSERT_TRUE(effect);
            EXPECT_EQ(effect->GetTransform()->Parent(), form->GetTransform());
            EXPECT_FALSE(Plays(effect.Get()));
        }
    // With all three effects idle, the first slot is the one picked.
    EXPECT_EQ(form->PickCoinEffect(), form->coinEffects[0].Get());
}

TEST_F(StatusFormBaseTest, CoinsCountUpInWholePercentsAndEndOnTheSavedTotal) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    form->AddCoins(BigInteger(500), false);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1500));
    EXPECT_EQ(SoundRequests(11), 1);
    EXPECT_TRUE(engine::Tween::Get(*form->CoinIcon()->GetGameObject(), "Coin_Zoom")->IsPlaying());

    const std::vector<std::string> seen = Count(form->CoinText.Get(), 16);
    // The readings are 6, 13 and 20 percent of the 500 added: 1000 + 30, 1000 + 65 and 1000 + 100.
    // The first is there before any frame has run, because AddCoins already takes one step.
    const std::vector<std::string> expected = {BigInteger(1030).CustomString(), BigInteger(1065).CustomString(),
                                               BigInteger(1100).CustomString()};
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3), expected);
    EXPECT_EQ(seen.back(), BigInteger(1500).CustomString());
}

TEST_F(StatusFormBaseTest, IncomeWhileOpenCountsFromTheTotalBeforeIt) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // The income is already part of the saved total when the event arrives, so the form has to
    // start from 1540 - 40 = 1500. 13 percent of 40 is 5.2, shown as 1505.
    SaveData.SetCoinCount(BigInteger(1540));
    auto* out = framework::ReferencePool::Acquire<BurgerOutEvent>();
    out->AddedCoin = BigInteger(40);
    Services.Event.Fire(this, out);
    Step();  // the count-up's first step and its end-of-frame step: 13 %
    EXPECT_EQ(form->CoinText->GetText(), BigInteger(1505).CustomString());
    Step(16);
    EXPECT_EQ(form->CoinText->GetText(), BigInteger(1540).CustomString());
    // The form only displays this income: adding the 40 again would save 1580. It also requests no
    // coin sound and plays no effect.
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1540));
    EXPECT_EQ(SoundRequests(11), 0);
    EXPECT_EQ(PlayingEffects(form->coinEffects), 0);

    // Once closed, the form must ignore income: the label keeps 1540 although the saved total
    // moves on to 2000.
    form->Close();
    SaveData.SetCoinCount(BigInteger(2000));
    out = framework::ReferencePool::Acquire<BurgerOutEvent>();
    out->AddedCoin = BigInteger(460);
    Services.Event.Fire(this, out);
    Step();
    EXPECT_EQ(form->CoinText->GetText(), BigInteger(1540).CustomString());
}

TEST_F(StatusFormBaseTest, SpendingOrAddingNoDiamondsCountsWithoutParticlesButTellsTheGame) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // Names start and target first, so that missing particles are due to the amount and not to a
    // missing icon.
    form->SetDiamondEffectPosition(Item(form), engine::RectTransform::Of(form->DiamondIcon()->GetGameObject()));

    const struct {
        int diff;
        const char* first;
        // The cases run in order on one form, so the second starts from the 70 the first leaves.
        // For -30 the first step is 6 percent, -1.8, and 98.2 shows as 98.
        const char* last;
    } cases[] = {{-30, "98", "70"}, {0, "70", "70"}};
    for (const auto& c : cases) {
        DiamondChangedBy.clear();
        form->AddDiamond(c.diff);
        EXPECT_EQ(SaveData.GetDiamondCount(), std::stoi(c.last)) << c.diff;
        const std::vector<std::string> seen = Count(form->DiamondText.Get(), 17);
        EXPECT_EQ(seen.front(), c.first) << c.diff;
        EXPECT_EQ(seen.back(), c.last) << c.diff;
        // Exactly one event per call, even when the amount is 0 and the total stays the same.
        EXPECT_EQ(DiamondChangedBy, std::vector<void*>{form}) << c.diff;
    }
    EXPECT_EQ(SoundRequests(1), 0);
    EXPECT_EQ(PlayingEffects(form->diamondEffects), 0);
    EXPECT_FALSE(engine::Tween::Get(*form->DiamondIcon()->GetGameObject(), "Coin_Zoom")->IsPlaying());
}

TEST_F(StatusFormBaseTest, RewardsSendAFreeEffectsParticlesToTheIconNamedLast) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    form->AddCoins(BigInteger(10), false);
    EXPECT_EQ(PlayingEffects(form->coinEffects), 0);  // no icon named yet

    engine::RectTransform* icon = engine::RectTransform::Of(form->CoinIcon()->GetGameObject());
    // Four rewards meet three slots: the fourth finds no idle effect, yet its coins and sound
    // still count. With the reward before the loop that makes 5 x 10 coins and five sounds.
    for (int reward = 1; reward <= 4; ++reward) {
        form->SetCoinEffectPosition(Item(form), icon);
        form->AddCoins(BigInteger(10), false);
    }
    EXPECT_EQ(PlayingEffects(form->coinEffects), 3);
    EXPECT_EQ(form->PickCoinEffect(), nullptr);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1050));
    EXPECT_EQ(SoundRequests(11), 5);
    for (const auto& effect : form->coinEffects) {
        EXPECT_EQ(effect->GetTransform()->Position(), Item(form)->Position());
        EXPECT_EQ(effect->GetComponent<ParMove>()->Target(), icon->GetTransform()->Position());
    }

    form->SetDiamondEffectPosition(Item(form), engine::RectTransform::Of(form->DiamondIcon()->GetGameObject()));
    // Naming the icon once is enough for several rewards. Unlike coins, the fourth diamond reward,
    // which gets no effect, makes no sound either, but its 5 diamonds are saved: 100 + 4 x 5 =
    // 120.
    for (int reward = 1; reward <= 4; ++reward) form->AddDiamond(5);
    EXPECT_EQ(PlayingEffects(form->diamondEffects), 3);
    EXPECT_EQ(SoundRequests(1), 3);
    EXPECT_EQ(SaveData.GetDiamondCount(), 120);

    // By now an effect of each kind has finished and can be picked again.
    Step(60);
    EXPECT_NE(form->PickCoinEffect(), nullptr);
    EXPECT_NE(form->PickDiamondEffect(), nullptr);
}

TEST_F(StatusFormBaseTest, ClosingDestroysTheEffectsAndALateTemplateFillsNothing) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    // A second reference to the effect, kept apart from the form's slots: it turns false only if
    // the object is destroyed, not merely because the slot was cleared.
    const engine::Ref<engine::GameObject> first = form->coinEffects[0];
    form->Close();
    Step();
    EXPECT_FALSE(first);

    // Emptying the cache makes the second opening request the templates again. The form closes
    // before they arrive, and the three frames give them time to come in late.
    ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    ASSERT_EQ(Open<StatusForm>(StatusDialog), form);
    form->Close();
    Step(3);
    EXPECT_EQ(form->GetTransform()->Find("P_GetReward_Coin(Clone)"), nullptr);
    for (const auto& effect : form->coinEffects) EXPECT_FALSE(effect);
}

TEST_F(StatusFormBaseTest, TheCloseButtonPlaysTheTapSoundAndCloses) {
    StatusForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    form->CloseButton->OnPointerClick();
    EXPECT_EQ(SoundRequests(5), 1);
    EXPECT_FALSE(IsOpen(form));
    // The manager hands back the same form object on reopening. One more sound for the second tap
    // shows that opening again did not attach the button's handler twice.
    EXPECT_EQ(Open<StatusForm>(StatusDialog), form);
    form->CloseButton->OnPointerClick();
    EXPECT_EQ(SoundRequests(5), 2);
}

}  // namespace
}  // namespace Quillory::testing
