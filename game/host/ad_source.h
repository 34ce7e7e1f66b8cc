// The requesters of rewarded videos: which place asked (AdType) and the answer they receive.
#pragma once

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
};

}  // namespace Quillory
