// SwitchPanels: the toggle's value shows one of two panels.
#include "game/ui/switch_panels.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_toggle.h"
#include "framework/log.h"

// Unknown field names are rejected before anything is read. A reference that is absent and one
// that reads as null both end in Fail under their own key.
void SwitchPanels::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"Menu", "Panel"};
    engine::RejectUnknownFields(fields, {kFields});
    for (auto [key, member] : {std::pair{"Menu", &Menu}, std::pair{"Panel", &Panel}})
        if (!reader.ReadRef(fields, key, *member) || !*member)
            engine::PrefabReader::Fail(key, "the panel switch needs this reference");
}

void SwitchPanels::Awake() {
    auto* toggle = GetGameObject()->GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
        framework::Log::Error("SwitchPanels on '{0}' has no toggle on its object; it switches nothing.", Name());
        return;
    }
    // Registering is all that Awake does, so the panels keep their state until the handler is
    // called.
    toggle->onValueChanged.AddListener(this, &SwitchPanels::OnToggleClick);
}

// Each reference is tested on its own, so a missing panel does not keep the other from being
// switched.
void SwitchPanels::OnToggleClick(bool isActive) {
    if (engine::GameObject* menu = Menu.Get()) menu->SetActive(isActive);
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(!isActive);
}
