// The new-player gift dialog on the real services, from its shipped template, with the host bridge on the
// stand-in host: the offer by the no-ad flag (price, diamonds, pictures), the buy button reading the flag at
// the press, and the host's answers (a failure's toast, a gift closing the dialog, other products ignored, no
// answer handled once the dialog has closed). The dialog grants nothing itself.
#include "game/ui/new_gift_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "game/core/constant.h"
#include "game/core/game_events.h"
#include "game/host/host_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/ui_extension.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

constexpr int kGiftDialog = 13;  // "NewGiftForm"
constexpr int kToast = 4;        // "TipMessageForm"

// Builds the purchase record that the host passes with OnProductBought. Only the product id varies
// between tests; the other values are fixed filler, so a test that uses it is about which product
// came back.
std::string Record(const std::string& productId) {
    return nlohmann::json{{"orderId", "O.1"},   {"packageName", "p"},     {"productId", productId}, {"purchaseTime", 1},
                          {"purchaseState", 0}, {"developerPayload", ""}, {"purchaseToken", "T"}}
        .dump();
}

class NewGiftFormTest : public FormTest {
protected:
    NewGiftFormTest() {
        // Sdk is put into CustomRegistry by its member initialiser, which runs before this body,
        // so the registry handed over here already holds it.
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        Host.SetPurchaseAnswer(backends::StandInHost::PurchaseAnswer::Silent);
        AddSourceAsset("Game/UI/UIForms/NewGiftForm.prefab");
        AddSourceAsset("Game/UI/UIForms/TipMessageForm.prefab");
        // For each serialised field of the form, the template gives a "ref" path. Field and
        // ToastText follow these paths in the opened form, so the tests use the form's field names
        // and not a hierarchy written out here.
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/NewGiftForm.prefab", FreshGift::TypeName);
        m_ToastFields = testsupport::TemplateFields("Game/UI/UIForms/TipMessageForm.prefab", "Quillory.TipMessageForm");
        LoadTable("Param", {"25\tGift_NewPlayer_Diamonds\t300", "26\tGift_Diamonds_Only\t120"});
        // The second price is given as 0.5 but expected on the button as "$0.50", so the label has
        // to pad to two decimals.
        LoadTable("IAP", {"1\tplenko.vask.freshgift.1\t2.99", "2\tplenko.vask.freshgift.2\t0.5",
                          "3\tplenko.vask.freshgift.3\t3.99"});
        // A known balance, so that the test of the bought gift can show that it is still 10
        // afterwards.
        SaveData.SetDiamondCount(10);
        // The handler is identified by the object and the method together. The destructor must
        // pass the same pair, or the event service would keep a pointer to a fixture that is gone.
        Services.Event.Subscribe(GiftBoughtEvent::EventId(), {this, &NewGiftFormTest::OnGift});
    }
    ~NewGiftFormTest() override {
        Services.Event.Unsubscribe(GiftBoughtEvent::EventId(), {this, &NewGiftFormTest::OnGift});
    }

    // The name must be a key of m_Fields, because the const lookup in the JSON object neither
    // inserts nor handles a missing key. If the key exists but its path leads nowhere in the form,
    // the test is marked as failed and the result is null.
    engine::GameObject* Field(const UGuiForm* form, const std::string& name) const {
        engine::Transform* found = form->GetTransform()->Find(m_Fields[name]["ref"].get<std::string>());
        if (found == nullptr) ADD_FAILURE() << "no field " << name;
        return found ? found->GetGameObject() : nullptr;
    }
    // The price label is found in two steps: the button through the template's field, then the
    // label below it by the path that the form class itself publishes.
    std::string Price(const UGuiForm* form) const {
        return Field(form, "BuyButton")
            ->GetTransform()
            ->Find(FreshGift::PriceLabel)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    std::string Diamonds(const UGuiForm* form) const {
        return Field(form, "NPGiftDiamondText")->GetComponent<engine::Text>()->GetText();
    }
    // Reads the objects' own active flags. The two are compared on each call, and a mismatch fails
    // the test without stopping it; the plus picture's state is the one returned.
    bool PicturesShown(const UGuiForm* form) const {
        const bool plus = Field(form, "PlusStaticImage")->ActiveSelf();
        EXPECT_EQ(plus, Field(form, "NoAdStaticImage")->ActiveSelf()) << "the two pictures go together";
        return plus;
    }
    // Calls the button's click handler directly and then runs one frame, so work left for the next
    // frame is done before the test looks at the result.
    void Tap(const UGuiForm* form, const std::string& name) {
        Field(form, name)->GetComponent<engine::Button>()->OnPointerClick();
        Step();
    }
    // The message of the toast open now; empty when none is open.
    std::string ToastText() const {
        UGuiForm* toast = UIExtension::GetUIForm(UI, kToast);
        if (toast == nullptr) return {};
        return toast->GetTransform()
            ->Find(m_ToastFields["TextTip"]["ref"].get<std::string>())
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // What the buy button asked of the host: the products and the "IAP_try" goods, in order.
    std::vector<std::string> HostCalls() const {
        // Other bridge calls are left out, so the order of purchases and events can be compared
        // exactly. An event becomes its name, a space and its JSON, as in IAP_try
        // {"goods":"newGift"}.
        std::vector<std::string> calls;
        for (const auto& call : Host.Calls())
            if (call.Method == "BuyProduct")
                calls.push_back("buy " + call.Arguments.at(0));
            else if (call.Method == "SendCustomEvent")
                calls.push_back(call.Arguments.at(0) + " " + call.Arguments.at(1));
        return calls;
    }
    // The host's answer and the frames that dispatch it and run the closing tweens.
    void Answer(const std::string& method, const std::string& argument) {
        Host.Send(method, argument);
        Step(15);
    }
    void OnGift(void*, const framework::GameEventArgs&) { ++GiftEvents; }

    // Declared before Sdk, so the host is there before the component is added and is destroyed
    // after it.
    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    int GiftEvents = 0;

private:
    nlohmann::json m_Fields;
    nlohmann::json m_ToastFields;
};

TEST_F(NewGiftFormTest, TheOfferFollowsTheNoAdFlagOnEveryOpening) {
    FreshGift* form = Open<FreshGift>(kGiftDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Price(form), "$2.99");
    EXPECT_EQ(Diamonds(form), "300");
    EXPECT_TRUE(PicturesShown(form));
    Tap(form, "CloseButton");
    // After the close button the dialog needs these frames for its closing tweens before it counts
    // as closed.
    Step(15);
    ASSERT_FALSE(IsOpen(form));

    SaveData.SetNoAdFlag(true);  // e.g. after a restored no-ad purchase
    form = Open<FreshGift>(kGiftDialog);
    EXPECT_EQ(Price(form), "$0.50");
    EXPECT_EQ(Diamonds(form), "120");
    EXPECT_FALSE(PicturesShown(form));
    form->Close();
    Step();

    // Going back to the first offer checks the direction that hidden pictures could spoil: the
    // opening has to switch them on again, not just hide them when the flag is set.
    SaveData.SetNoAdFlag(false);
    form = Open<FreshGift>(kGiftDialog);
    EXPECT_EQ(Price(form), "$2.99");
    EXPECT_TRUE(PicturesShown(form)) << "a reused instance shows the pictures again";
}

// The flag changes while the dialog stays open, so a product chosen at the opening would be wrong
// for the second press. The expected list also fixes the order within a press: the purchase
// request first, then the analytics event.
TEST_F(NewGiftFormTest, TheBuyButtonReadsTheFlagAtThePress) {
    FreshGift* form = Open<FreshGift>(kGiftDialog);
    Host.ClearCalls();
    Tap(form, "BuyButton");
    SaveData.SetNoAdFlag(true);
    Tap(form, "BuyButton");
    EXPECT_EQ(HostCalls(),
              (std::vector<std::string>{"buy plenko.vask.freshgift.1", R"(IAP_try {"goods":"newGift"})",
                                        "buy plenko.vask.freshgift.2", R"(IAP_try {"goods":"newDiamondGift"})"}));
    EXPECT_EQ(SoundRequests(Constant::Sound::ButtonTap), 2);
    EXPECT_TRUE(IsOpen(form)) << "the dialog waits for the host's answer";
}

// Sends three answers to one open dialog without pressing the buy button first. The failure and
// the foreign product leave it open, and its own product closes it.
TEST_F(NewGiftFormTest, AFailureShowsTheHostsTextAndAGiftClosesTheDialogWhichGrantsNothing) {
    FreshGift* form = Open<FreshGift>(kGiftDialog);
    Answer("OnBoughtFailed", "The store is closed");
    EXPECT_EQ(ToastText(), "The store is closed");
    EXPECT_TRUE(IsOpen(form));
    Answer("OnProductBought", Record("plenko.vask.diamond.1"));
    EXPECT_TRUE(IsOpen(form)) << "another product is not this dialog's";

    Answer("OnProductBought", Record("plenko.vask.freshgift.1"));
    EXPECT_FALSE(IsOpen(form));
    // Recording and paying the gift is the main phase's (with or without the dialog).
    EXPECT_EQ(GiftEvents, 0);
    EXPECT_FALSE(SaveData.GetNewPlayerGiftFlag());
    EXPECT_FALSE(SaveData.NoAdFlag());
    EXPECT_EQ(SaveData.GetDiamondCount(), 10);
}

TEST_F(NewGiftFormTest, ClosingBeforeTheAnswerRemovesTheHandler) {
    FreshGift* form = Open<FreshGift>(kGiftDialog);
    Tap(form, "BuyButton");
    // The back button closes the dialog within a single frame, unlike the close button, which is
    // given 15.
    form->AndroidBackButtonClicked();
    Step();
    ASSERT_FALSE(IsOpen(form));
    // The closed form can still be named here because the instance is kept for reuse. That is also
    // why the handler has to go at the close: a kept instance would otherwise go on answering.
    EXPECT_FALSE(Services.Event.Check(ProductBoughtArgs::EventId(), {form, &FreshGift::OnBoughtEvent}));
    Answer("OnBoughtFailed", "too late");
    EXPECT_EQ(ToastText(), "");

    form = Open<FreshGift>(kGiftDialog);
    EXPECT_TRUE(Services.Event.Check(ProductBoughtArgs::EventId(), {form, &FreshGift::OnBoughtEvent}))
        << "subscribed once again on the next opening";
}

}  // namespace
}  // namespace Quillory::testing
