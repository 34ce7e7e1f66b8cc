// Button: runs its onClick listeners when clicked while interactable.
#pragma once

#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

protected:
    void Clicked() override { onClick.Invoke(); }
};

}  // namespace engine
