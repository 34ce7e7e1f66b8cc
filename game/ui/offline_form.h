// OfflineForm: the offline-earnings dialog. The run state's offline check opens it with the coins earned
// while the game was away (a BigInteger) as user data, once the economy calculator found some. The player
// takes them once or watches a rewarded video for `times` times them (RewardDialog); the multiple is the
// parameter "Advertisement_Offline" (3 without it), read once per opening. The payment fires CommonEvent
// GotOfflineBonus; the close clears Global::OfflineFormShown, so the next absence can open it again.
//
// Template fields (references, all required): "RewardText", "TimesText" (texts), "AdButton", "CloseButton"
// (buttons).
#pragma once

#include <any>
#include <string_view>

#include "engine/ref.h"
#include "game/ui/reward_dialog.h"

namespace Quillory {

class OfflineForm : public RewardDialog {
public:
    static constexpr const char* TypeName = "Quillory.OfflineForm";
    static constexpr std::string_view VideoPlace = "offline";

    OfflineForm() : RewardDialog("offline-earnings dialog", AdType::Offline, VideoPlace) {}

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // GotOfflineBonus, without extra data, through the video or not.
    void SendEvent(bool adShown) override;

private:
    engine::Ref<engine::Text> TimesText;
};

}  // namespace Quillory
