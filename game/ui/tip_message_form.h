// TipMessageForm: the toast. Its user data is a localization key (std::string), the message line shows
// that key's text; or an amount as std::shared_ptr<ObjectPair>: First a bool (true: coins), Second a
// BigInteger of coins or an int of diamonds; the amount line shows "+" and the amount beside the coin or
// diamond icon. No user data keeps the lines as they were.
//
// The toast plays its tween "Tips_In" on every opening and closes itself when that tween completes. Only
// one toast shows at a time: opening one closes every other toast still open (the newest message wins),
// so toasts never pile up; the UI manager then reuses the closed instances. On close every tween of the
// toast is rewound, so a reused instance starts from the beginning. Escape closes it (UGuiForm).
//
// Template fields (references): "TextTip" (text), "TextResource" (text), "ImgDiamond" (image), "ImgCoin"
// (image).
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quillory {

class ObjectPair;

class TipMessageForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.TipMessageForm";
    static constexpr std::string_view TipsInTween = "Tips_In";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // Plays the first tween "Tips_In" on the form or its active children; its completion closes the toast.
    void StartAnimation();

private:
    void ShowMessage(const std::string& key);
    // Logs and changes nothing when the pair does not hold a bool and the matching amount.
    void ShowAmount(const ObjectPair& amount);
    // Closes the other toasts still open.
    void CloseOtherTips();

    engine::Ref<engine::Text> TextTip;
    engine::Ref<engine::Text> TextResource;
    engine::Ref<engine::Image> ImgDiamond;
    engine::Ref<engine::Image> ImgCoin;
};

}  // namespace Quillory
