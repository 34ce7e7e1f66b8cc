// LevelUpForm: the dialog that opens after the player level rises (the main phase opens it without user
// data). It shows the old and the new level and counts the level's coin reward (the Reward of the
// PlayerLevel row of the saved level) up from 0; the player takes it once or watches a rewarded video for
// MultipleFac() times it (RewardDialog). The payment fires CommonEvent GotLevelBonus (ExtraData: true when
// paid through the video) and sends the "player_levelup" analytics.
//
// - Opening: sound LevelUp, then the reward dialog's opening; on close the level labels get their templates
//   back.
//
// Template fields (references, all required): "OldLevel", "NewLevel", "FacText", "RewardText" (texts),
// "AdButton", "CloseButton" (buttons). The level labels' texts are templates with "{[Int]}".
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "game/ui/reward_dialog.h"

namespace Quillory {

class LevelUpForm : public RewardDialog {
public:
    static constexpr const char* TypeName = "Quillory.LevelUpForm";
    static constexpr std::string_view VideoPlace = "levelup";

    LevelUpForm() : RewardDialog("level-up dialog", AdType::LevelUp, VideoPlace) {}

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The video's multiple: the parameter "Advertisement_LevelUp", 3 without it.
    static int MultipleFac();

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // GotLevelBonus with adShown, and the analytics of the level (multiple type 3 through the video, else 1).
    void SendEvent(bool adShown) override;

private:
    engine::Ref<engine::Text> OldLevel;
    engine::Ref<engine::Text> NewLevel;
    engine::Ref<engine::Text> FacText;

    std::string oldFormat;
    std::string newFormat;
};

}  // namespace Quillory
