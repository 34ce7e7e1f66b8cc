// Loads the config, the 28 data tables, the dictionary, the main font and the sprite atlases; once every
// one has loaded, takes the next scene from the config entry "Scene.Main" and moves to the scene change.
// A load that fails is logged and kept as the start-up failure, and keeps the phase waiting: start-up stops
// here. So does a config without "Scene.Main", and an id in one table that names no row of another
// (game/data/data_table_references.h).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedurePreload : public ProcedureBase {
public:
    static constexpr std::array<std::string_view, 28> DataTableNames = {
        "Scene",       "Entity",          "Materail",      "Burger",       "Customer", "Param",
        "PlayerLevel", "CustomerUpgrade", "PriceUpgrade",  "SpeedUpgrade", "UIForm",   "BurgerPrefab",
        "Parts",       "Earning",         "Coin",          "Diamond",      "VipLevel", "SuperBurgerLevel",
        "IAP",         "Sound",           "Music",         "Task",         "Acheive",  "Map",
        "Treasure",    "Challenge",       "ChallengeTask", "ChallengeItem"};

    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    // The load results this phase waits for, subscribed while it is active.
    framework::EventSubscriptions EventHandlers();
    void PreloadResources();
    void LoadConfig(const std::string& configName);
    void LoadDataTable(std::string_view dataTableName);
    void LoadDictionary(const std::string& dictionaryName);
    void LoadFont(const std::string& fontName);
    void LoadSpriteAtlas(const std::string& atlasName);

    void OnLoadConfigSuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadConfigFailure(void* sender, const framework::GameEventArgs& e);
    void OnLoadDataTableSuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadDataTableFailure(void* sender, const framework::GameEventArgs& e);
    void OnLoadDictionarySuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadDictionaryFailure(void* sender, const framework::GameEventArgs& e);

    std::map<std::string, bool> m_LoadedFlag;
    // The ids between the tables are checked once all have loaded; one naming no row stops start-up.
    bool m_ReferencesChecked = false;
    bool m_ReferencesBroken = false;
};

}  // namespace Quillory
