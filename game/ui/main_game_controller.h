// What the main game screen and the tutorial guide ask of the phase that opened the screen: the phase hands
// itself to the screen (as its user data) and to the guide as this interface, so neither need know the
// phase's type.
#pragma once

namespace Quillory {

class GameBackground;
class GameForm;

class IMainGameController {
public:
    // The splash scene is unloaded by the phase's next update.
    virtual void UnloadPreviousScene() = 0;
    // The station boards refresh (an upgrade may have become affordable).
    virtual void UpdateWorkstationBoard() = 0;
    // The main screen's logic once it has opened; null before.
    virtual GameForm* GetGameForm() = 0;
    // The logic of the restaurant scene shown last; null before the first reports ready.
    virtual GameBackground* GetGameBackground() const = 0;

protected:
    ~IMainGameController() = default;
};

}  // namespace Quillory
