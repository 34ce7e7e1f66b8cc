// The requesters of rewarded videos: which place asked (AdType) and the answer they receive.
#pragma once

#include <memory>

namespace Quillory {

enum class AdType {
    GameFormRightAd = 0,
    LevelUp = 1,
    Offline = 2,
    FreeDiamond = 3,
    UnlockScene = 4,
    AdEarning = 5,
    ShopLobbyManager = 6,
    ShopDutyManager = 7,
};

class IAdSource {
public:
    virtual ~IAdSource() = default;
    // played: the video was watched to the end. adType: the type of the request being answered.
    virtual void AdEvent(bool played, AdType adType) = 0;

    // Expires when the requester is destroyed, so an answer that arrives later is never delivered to it.
    std::weak_ptr<const int> Liveness() const { return m_Liveness; }

private:
    std::shared_ptr<const int> m_Liveness = std::make_shared<const int>(0);
};

}  // namespace Quillory
