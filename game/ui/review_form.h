// ReviewForm: the rating dialog (form ReviewForm) the restaurant opens while the player has not rated yet.
// The player lights one to five stars and submits: the number goes to the host ("SubmitScore"), the review
// flag "GameReviewed" is saved and the dialog closes. Closing without submitting saves nothing.
//
// - Opening: no star lit, the submit button disabled, "Shadow_In" plays. Star button k (1 to 5) lights
//   stars 1 to k and enables the submit button; the last choice counts. Every tap plays ButtonTap first.
// - One rating per opening: the first submit disables the submit button, so a second tap while the dialog
//   closes sends nothing.
// - Closing: "Frame_Out" (with "Shadow_Out") plays and the form closes when "Frame_Out" completes; on close
//   every tween is rewound.
//
// Template fields (references, required): "ButtonStar1" ... "ButtonStar5", "SubmitButton", "CloseButton"
// (buttons). Each star button has a child "Image", the lit star.
#pragma once

#include <any>
#include <array>
#include <string_view>

#include "engine/ref.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
}

namespace Quillory {

class ReviewForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.ReviewForm";
    static constexpr int StarCount = 5;
    static constexpr std::string_view LitStar = "Image";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Index 0 to 4: stars 1 to index + 1 lit, the others not, the score index + 1; any index enables the
    // submit button.
    void StarButtonClicked(int index);
    // "Frame_Out", then the form closes.
    void AnimateClose();

    int Score() const { return mScore; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void Submit();

    std::array<engine::Ref<engine::Button>, StarCount> m_Stars;
    engine::Ref<engine::Button> SubmitButton, CloseButton;
    int mScore = 0;
    bool m_Closing = false;
};

}  // namespace Quillory
