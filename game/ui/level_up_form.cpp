// The level-up dialog: the level labels and the level's reward.
#include "game/ui/level_up_form.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

// Fills the level labels, finds the level's reward and hands it to RewardDialog::OpenReward
// together with the video's multiple. After payment, SendEvent reports the choice to the game and
// to the analytics. The labels serve both as templates and as output, so opening saves their texts
// and closing must put them back.
constexpr int AdMultipleType = 3;
constexpr int TakeMultipleType = 1;

}  // namespace

void LevelUpForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"OldLevel",    "NewLevel", "AdButton",
                                                   "CloseButton", "FacText",  "RewardText"};
    engine::RejectUnknownFields(fields, {kFields});
    // AdButton, CloseButton and RewardText are in the list above because the unknown-field check
    // covers the whole template, but only the three references this class owns are read below.
    ReadRewardFields(fields, reader);
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the level-up dialog needs this reference");
    };
    require("OldLevel", OldLevel);
    require("NewLevel", NewLevel);
    require("FacText", FacText);
}

void LevelUpForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    PlaySound(Constant::Sound::LevelUp);

    oldFormat = OldLevel->GetText();
    newFormat = NewLevel->GetText();
    const int level = GameEntry::PersistentData()->GetPlayerLevel();
    // The saved level is already the raised one, so the old level is one less: a saved 5 shows 4
    // and 5.
    OldLevel->SetText(LocalizeFormatHelper::FormatValue(oldFormat, level - 1));
    NewLevel->SetText(LocalizeFormatHelper::FormatValue(newFormat, level));
    BigInteger reward = 0;
    const auto* table = Table<DRPlayerLevel>();
    // A missing table and a missing row end the same way: the error is logged and the dialog still
    // opens, with a reward of 0.
    if (const DRPlayerLevel* row = table ? table->GetDataRow(level) : nullptr)
        reward = row->Reward();
    else
        framework::Log::Error(
            "Level-up dialog: player level '{0}' has no row in the table PlayerLevel; the reward is 0.", level);
    OpenReward(reward, MultipleFac());
    FacText->SetText(fmt::format("x{}", MultipleFac()));
}

void LevelUpForm::OnClose(bool isShutdown, const std::any& userData) {
    RewardDialog::OnClose(isShutdown, userData);
    // Without this the next opening would take the filled text, such as "5", as its template and
    // lose the placeholder.
    OldLevel->SetText(oldFormat);
    NewLevel->SetText(newFormat);
}

int LevelUpForm::MultipleFac() { return DRParam::AdvertisementLevelUp(); }

void LevelUpForm::SendEvent(bool adShown) {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = CommonEventType::GotLevelBonus;
    e->ExtraData = adShown;
    GameEntry::Event()->Fire(this, e);
    // Without the host bridge only the analytics are skipped; the game event above has been fired
    // by then.
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_PlayerLevelUp(GameEntry::PersistentData()->GetPlayerLevel(),
                                     adShown ? AdMultipleType : TakeMultipleType);
}

}  // namespace Quillory
