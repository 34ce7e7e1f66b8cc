// SwitchPanels: a behaviour on an object with a toggle that swaps two panels: on shows Menu and hides Panel,
// off the reverse. It listens to the toggle from its creation; on an object without a toggle it logs an
// error and switches nothing.
//
// Template fields (references, both required): "Menu", "Panel" (objects).
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

class SwitchPanels : public engine::Component {
public:
    static constexpr const char* TypeName = "SwitchPanels";

    void OnToggleClick(bool isActive);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<engine::GameObject> Panel;
};
