// ClickDetector: put on a decoration of a scene by the scene content; every press of the player on the
// decoration counts for the flag-click achievement. The object's sprite rectangle is the area that takes
// presses; presses on the interface in front of it do not count.
#pragma once

#include "engine/component.h"

class ClickDetector : public engine::Component {
public:
    // No template fields.
    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Update() override;

private:
    // Whether a press began this frame on the object's sprite rectangle.
    bool PressedThisFrame() const;
};
