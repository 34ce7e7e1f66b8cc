// Who decides the stand-in host's answers to videos and purchases when a script does not: in the window, the
// player through panels drawn over the game. The provider reports each decision once through `done`; the
// stand-in host then sends the matching callback to the game.
#pragma once

#include <functional>
#include <string>

namespace backends {

enum class VideoKind { Rewarded, Interstitial };

class IHostAnswerProvider {
public:
    virtual ~IHostAnswerProvider() = default;
    // done(true): watched to the end; done(false): closed early.
    virtual void ShowVideo(VideoKind kind, std::function<void(bool completed)> done) = 0;
    // done(true): the player confirmed the purchase; done(false): cancelled.
    virtual void ConfirmPurchase(const std::string& productId, std::function<void(bool confirmed)> done) = 0;
};

}  // namespace backends
