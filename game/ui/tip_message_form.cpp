// The toast: its message or amount, its tween and the one-toast-at-a-time rule.
#include "game/ui/tip_message_form.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/tween.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "framework/ui_group.h"
#include "game/core/big_integer.h"
#include "game/core/pair.h"

namespace Quillory {

namespace {

// Accepts null, since each of the form's references may be unset.
void SetShown(const engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject()->SetActive(shown);
}

}  // namespace

// The results of ReadRef are not checked: a template may leave out any of the four references,
// which is why the code below tests each one before using it. Unknown keys are still rejected.
void TipMessageForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"TextTip", "TextResource", "ImgDiamond", "ImgCoin"};
    engine::RejectUnknownFields(fields, {kFields});
    reader.ReadRef(fields, "TextTip", TextTip);
    reader.ReadRef(fields, "TextResource", TextResource);
    reader.ReadRef(fields, "ImgDiamond", ImgDiamond);
    reader.ReadRef(fields, "ImgCoin", ImgCoin);
}

void TipMessageForm::OnOpen(const std::any& userData) {
    // The base goes first because it stops the form's routines and starts the fade in.
    UGuiForm::OnOpen(userData);
    CloseOtherTips();
    // The pointer form of any_cast yields null on a mismatch instead of throwing, and it matches
    // exact types only. A string literal stored in std::any is a const char*, hence the second
    // branch. Data of another type, or a null pair, leaves both lines as they were.
    if (const auto* key = std::any_cast<std::string>(&userData)) {
        ShowMessage(*key);
    } else if (const auto* text = std::any_cast<const char*>(&userData)) {
        ShowMessage(*text ? *text : "");
    } else if (const auto* pair = std::any_cast<std::shared_ptr<ObjectPair>>(&userData)) {
        if (*pair) ShowAmount(**pair);
    }
    // Runs whatever the data was, even after a rejected amount, so the toast still closes itself.
    StartAnimation();
}

void TipMessageForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
}

// An empty key keeps the label's present text but still switches from the amount line to the
// message line.
void TipMessageForm::ShowMessage(const std::string& key) {
    if (!key.empty() && TextTip) TextTip->SetText(LocalizeFormatHelper::GetLocalizedString(key));
    SetShown(TextTip.Get(), true);
    SetShown(TextResource.Get(), false);
}

void TipMessageForm::ShowAmount(const ObjectPair& amount) {
    const auto* coins = std::any_cast<bool>(&amount.First());
    if (coins == nullptr) {
        framework::Log::Error("Tip message: the amount's first value is not a bool (true for coins).");
        return;
    }
    // The text is complete before any line or icon is touched, so a wrong amount type returns with
    // the form unchanged.
    std::string text;
    if (*coins) {
        const auto* value = std::any_cast<BigInteger>(&amount.Second());
        if (value == nullptr) {
            framework::Log::Error("Tip message: a coin amount is not a BigInteger.");
            return;
        }
        // Appended rather than "+" + ...: GCC 12 falsely warns (-Wrestrict) about a literal before a string.
        text = std::string("+").append(value->CustomString());
    } else {
        const auto* value = std::any_cast<int>(&amount.Second());
        if (value == nullptr) {
            framework::Log::Error("Tip message: a diamond amount is not an int.");
            return;
        }
        // An int of 5 gives "+5".
        text = std::string("+").append(std::to_string(*value));
    }
    // The two icons are always set to opposite states, as a reused form may still show the other
    // one.
    SetShown(ImgCoin.Get(), *coins);
    SetShown(ImgDiamond.Get(), !*coins);
    if (TextResource) TextResource->SetText(text);
    SetShown(TextTip.Get(), false);
    SetShown(TextResource.Get(), true);
}

void TipMessageForm::StartAnimation() {
    engine::Tween* tween = engine::Tween::GetInChildren(*GetGameObject(), TipsInTween);
    if (tween == nullptr) {
        framework::Log::Warning("Tip message form '{0}' has no tween '{1}'; it shows until it is closed.", Name(),
                                TipsInTween);
        return;
    }
    // Set on every opening and before Play. Close() without an argument skips the fade out, so the
    // toast goes as soon as the tween ends.
    tween->SetOnComplete([this] { Close(); });
    tween->Play();
}

void TipMessageForm::CloseOtherTips() {
    framework::UIForm* self = UIForm();
    if (self == nullptr || self->UIGroup() == nullptr) return;
    // The search covers forms of the same asset in this form's own group. The comparison with self
    // keeps the new toast from closing itself.
    for (framework::UIForm* other : self->UIGroup()->GetUIForms(self->UIFormAssetName()))
        if (other != self)
            if (auto* tip = dynamic_cast<TipMessageForm*>(other->Logic())) tip->Close();
}

}  // namespace Quillory
