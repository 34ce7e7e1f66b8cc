// IPxLayout: the form class between UGuiForm and the two form families, the main screen (GameForm) and the
// status-bar dialogs (StatusFormBase). It adds no state or behaviour of its own.
#pragma once

#include "game/ui/ugui_form.h"

namespace Quillory {

class IPxLayout : public UGuiForm {
protected:
    IPxLayout() = default;
};

}  // namespace Quillory
