// DialogParams: the parameters of a generic dialog (mode, texts, up to three buttons and their actions).
// The game declares the record but shows no such dialog: UIExtension::OpenDialog does nothing with it.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace Quillory {

struct DialogParams {
    using ClickAction = std::function<void(const std::any& userData)>;

    int Mode = 0;
    std::string Title;
    std::string Message;
    // Whether the game pauses while the dialog is shown.
    bool PauseGame = false;
    std::string ConfirmText;
    ClickAction OnClickConfirm;
    std::string CancelText;
    ClickAction OnClickCancel;
    std::string OtherText;
    ClickAction OnClickOther;
    // Handed to the actions.
    std::string UserData;
};

}  // namespace Quillory
