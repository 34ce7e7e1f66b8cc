// The toast: its message and amount variants, the close when its tween completes, one toast at a time and
// the back key.
#include <memory>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "game/core/big_integer.h"
#include "game/core/pair.h"
#include "game/ui/tip_message_form.h"
#include "tests/game/ui/form_fixture.h"

namespace Quillory::testing {
namespace {

// Opens the toast form with different arguments and reads the outcome from its labels, icons and
// scale. The constructor gives the form a prefab whose labels start as "old tip" and "old amount",
// so a test can tell text the form wrote from text it left alone. The argument is either a message
// key or a pair of a bool and an amount. Step moves the one-second Tips_In tween on, and the toast
// closes by itself when that ends.
class TipMessageFormTest : public FormTest {
protected:
    TipMessageFormTest() {
        Services.Localization.AddRawString("Tips_NotEnoughDiamonds", "Not enough diamonds");
        AddForm(
            "TipMessageForm", TipMessageForm::TypeName,
            R"([{"name": "Tip", "components": [{"type": "engine.Text", "fields": {"text": "old tip"}}]},
                    {"name": "Amount", "components": [{"type": "engine.Text", "fields": {"text": "old amount"}}],
                     "children": [{"name": "Coin", "components": [{"type": "engine.Image"}]},
                                  {"name": "Diamond", "components": [{"type": "engine.Image"}]}]}])",
            R"({"TextTip": {"ref": "Tip"}, "TextResource": {"ref": "Amount"}, "ImgDiamond": {"ref": "Amount/Diamond"},
                    "ImgCoin": {"ref": "Amount/Coin"}})",
            R"({"type": "engine.Tween", "fields": {"id": "Tips_In", "property": "Scale", "from": [0.5, 0.5, 1],
                    "to": [1, 1, 1], "duration": 1}}, )");
    }

    static engine::GameObject* Part(const UGuiForm* toast, const char* path) {
        return toast->GetTransform()->Find(path)->GetGameObject();
    }
    static std::string TextOf(const UGuiForm* toast, const char* path) {
        return Part(toast, path)->GetComponent<engine::Text>()->GetText();
    }
    static bool Shown(const UGuiForm* toast, const char* path) { return Part(toast, path)->ActiveSelf(); }
    // Each std::any keeps the exact type passed in: 5 is held as an int and true as a bool. The
    // cases of the wrong kind rely on this.
    static std::shared_ptr<ObjectPair> Amount(std::any first, std::any second) {
        return std::make_shared<ObjectPair>(std::move(first), std::move(second));
    }
    int OpenToasts() const {
        return static_cast<int>(UI.GetUIForms("Assets/Game/UI/UIForms/TipMessageForm.prefab").size());
    }
};

TEST_F(TipMessageFormTest, AKeyShowsItsMessageAndAnAmountShowsItsIconAndPlusText) {
    auto* toast = Open(ToastForm, std::string("Tips_NotEnoughDiamonds"));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(TextOf(toast, "Tip"), "Not enough diamonds");
    EXPECT_TRUE(Shown(toast, "Tip"));
    EXPECT_FALSE(Shown(toast, "Amount"));

    // The first value of the pair picks the icon, true for the coin and false for the diamond.
    // 1234567 is 1.234567 million and is shown as "+1.23m", while the int 5 gives "+5".
    const struct {
        std::shared_ptr<ObjectPair> amount;
        const char* text;
        bool coin;
    } cases[] = {{Amount(false, 5), "+5", false}, {Amount(true, BigInteger(1234567)), "+1.23m", true}};
    for (const auto& c : cases) {
        toast = Open(ToastForm, c.amount);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(TextOf(toast, "Amount"), c.text);
        EXPECT_FALSE(Shown(toast, "Tip"));
        EXPECT_TRUE(Shown(toast, "Amount"));
        EXPECT_EQ(Shown(toast, "Amount/Coin"), c.coin) << c.text;
        EXPECT_EQ(Shown(toast, "Amount/Diamond"), !c.coin) << c.text;
    }
}

TEST_F(TipMessageFormTest, AnAmountOfTheWrongKindIsAnErrorAndChangesNothing) {
    // In turn: an int where the bool belongs, a coin amount given as an int, and a diamond amount
    // given as a BigInteger. The three log lines checked below follow the same order.
    const std::shared_ptr<ObjectPair> bad[] = {Amount(1, 5), Amount(true, 5), Amount(false, BigInteger(5))};
    for (const auto& amount : bad) {
        auto* toast = Open(ToastForm, amount);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(TextOf(toast, "Amount"), "old amount");
        EXPECT_TRUE(Shown(toast, "Tip"));
    }
    EXPECT_TRUE(Log().Contains("ERROR Tip message: the amount's first value is not a bool"));
    EXPECT_TRUE(Log().Contains("ERROR Tip message: a coin amount is not a BigInteger."));
    EXPECT_TRUE(Log().Contains("ERROR Tip message: a diamond amount is not an int."));
}

TEST_F(TipMessageFormTest, TheToastClosesWhenItsTweenEndsAndAReusedOneStartsOver) {
    auto* toast = Open(ToastForm, std::string("Tips_NotEnoughDiamonds"));
    ASSERT_NE(toast, nullptr);
    // The tween lasts one second: 15 steps must fall short of its end, and 35 in all must pass it.
    Step(15);
    EXPECT_TRUE(IsOpen(toast));
    EXPECT_GT(toast->GetTransform()->LocalScale().x, 0.5f);
    Step(20);
    EXPECT_FALSE(IsOpen(toast));

    // The closed instance is handed out again. Its tween had run to scale 1, so a scale below 0.6
    // shows that it restarted from 0.5.
    EXPECT_EQ(Open(ToastForm, Amount(false, 1)), toast);
    EXPECT_LT(toast->GetTransform()->LocalScale().x, 0.6f);
    EXPECT_TRUE(engine::Tween::Get(*toast->GetGameObject(), "Tips_In")->IsPlaying());
}

TEST_F(TipMessageFormTest, ANewToastReplacesTheOneShowing) {
    Open(ToastForm, std::string("first"));
    // i runs from 2 to 5 with no Step between the requests, so only the last one, "+5", may
    // remain.
    for (int i = 2; i <= 5; ++i) UIExtension::OpenUIForm(UI, ToastForm, Amount(false, i));
    Step(3);
    // Must hold before front() is called below, which needs a non-empty result.
    ASSERT_EQ(OpenToasts(), 1);
    auto* shown = UI.GetUIForms("Assets/Game/UI/UIForms/TipMessageForm.prefab").front()->Logic();
    EXPECT_EQ(TextOf(static_cast<UGuiForm*>(shown), "Amount"), "+5");
    Step(40);
    EXPECT_EQ(OpenToasts(), 0);
}

TEST_F(TipMessageFormTest, TheBackKeyClosesTheToastBeforeTheDialogBelow) {
    auto* dialog = Open(DialogForm);
    auto* toast = Open(ToastForm, std::string("Tips_NotEnoughDiamonds"));
    ASSERT_TRUE(dialog && toast);
    Services.Harness.Input().SetBackKeyHeld(true);
    // One step is far too short for the tween to end, so it is the back key that closes the toast.
    Step();
    EXPECT_FALSE(IsOpen(toast));
    EXPECT_TRUE(IsOpen(dialog));
    Services.Harness.Input().SetBackKeyHeld(false);
    // A step with the key up is needed before the next hold counts as a new press.
    Step();
    Services.Harness.Input().SetBackKeyHeld(true);
    Step();
    EXPECT_FALSE(IsOpen(dialog));
}

}  // namespace
}  // namespace Quillory::testing
