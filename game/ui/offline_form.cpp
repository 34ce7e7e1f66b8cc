// The offline-earnings dialog: the coins earned while away and the video's multiple.
#include "game/ui/offline_form.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/global.h"

namespace Quillory {

// Feeds the shared reward dialog with the offline coins and their video multiple, and reports the
// payment. OnOpen takes the amount from the user data and passes it with the multiple to
// OpenReward; SendEvent announces the bonus, and OnClose clears the global shown flag. A missing
// multiple text already fails while the fields are read, so OnOpen can use it unchecked.
void OfflineForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"AdButton", "CloseButton", "RewardText", "TimesText"};
    engine::RejectUnknownFields(fields, {kFields});
    ReadRewardFields(fields, reader);
    if (!reader.ReadRef(fields, "TimesText", TimesText) || !TimesText)
        engine::PrefabReader::Fail("TimesText", "the offline-earnings dialog needs this reference");
}

void OfflineForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    BigInteger coins = 0;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // caller gets a dialog with reward 0.
    if (const auto* reward = std::any_cast<BigInteger>(&userData))
        coins = *reward;
    else
        framework::Log::Error(
            "Offline-earnings dialog: its user data is not the reward (a BigInteger); the reward is 0.");
    // Held in a local so the reward and the "x3" style label use the same multiple.
    const int times = DRParam::AdvertisementOffline();
    OpenReward(coins, times);
    TimesText->SetText(fmt::format("x{}", times));
}

void OfflineForm::OnClose(bool isShutdown, const std::any& userData) {
    RewardDialog::OnClose(isShutdown, userData);
    Global::SetOfflineFormShown(false);
}

void OfflineForm::SendEvent(bool /*adShown*/) {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = CommonEventType::GotOfflineBonus;
    e->ExtraData.reset();
    GameEntry::Event()->Fire(this, e);
}

}  // namespace Quillory
