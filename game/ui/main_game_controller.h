// What the main game screen asks of the phase that opened it: the phase hands itself to the screen as this
// interface (the screen's user data), so the screen need not know the phase's type.
#pragma once

namespace Quillory {

class IMainGameController {
public:
    // The splash scene is unloaded by the phase's next update.
    virtual void UnloadPreviousScene() = 0;
    // The station boards refresh (an upgrade may have become affordable).
    virtual void UpdateWorkstationBoard() = 0;

protected:
    ~IMainGameController() = default;
};

}  // namespace Quillory
