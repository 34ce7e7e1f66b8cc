// LoadingForm: a loading screen (form LoadingForm). Opening fades it in ("Shadow_In" on its root) and records
// it in the run state (Global::LoadingFrom); nothing of the game opens it yet. On close the tweens of its
// root are rewound.
//
// No template fields.
#pragma once

#include <any>

#include "game/ui/ugui_form.h"

namespace Quillory {

class LoadingForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.LoadingForm";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;
};

}  // namespace Quillory
