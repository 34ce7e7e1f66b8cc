// Every key of the save data. Keys with "{0}" / "{1}" are formats filled with the invariant decimal form of a
// number or, where the getter says so, an enumeration's declared name. The texts are the saved names and
// must never change, misspellings included.
#pragma once

namespace Quillory::SaveKeys {

// Player progress and balances.
inline constexpr const char* PlayerLevel = "Player_Level";
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* CoinCount = "CoinCount";
inline constexpr const char* DiamondCount = "DiamondCount";
inline constexpr const char* TotalScore = "TotalScore";

// Scenes, stations and burgers.
inline constexpr const char* LevelLock = "Level_{0}";
inline constexpr const char* WatchUnlockAdCount = "WatchUnlockAd_Count_{0}";
inline constexpr const char* KnowCanUnlockByDiamond = "KnowCanUnlockByDiamond_{0}";
inline constexpr const char* KnowCanUnlockByAd = "KnowCanUnlockByAd_{0}";
inline constexpr const char* BoxReward = "BoxReward_Flag{0}_Sid{1}";
inline constexpr const char* WorkStationStatus = "WorkStationStatus{0}_SceneId{1}";
inline constexpr const char* BurgerLevel = "Burger{0}_Level";
inline constexpr const char* UpgradePriceLevel = "UpgradePriceLevel_{0}";
inline constexpr const char* UpgradeSpeedLevel = "UpgradeSpeedLevel_{0}";
inline constexpr const char* CustomerUpgradeLevel = "CustomerUpgradeLevel_{0}";
inline constexpr const char* AdvBurgerShown = "AdvBurgerShown_{0}";
inline constexpr const char* VipShown = "VipShown_{0}";
inline constexpr const char* SceneBoss = "Scene_{0}_Boss";
inline constexpr const char* BossTime = "BossTime";
inline constexpr const char* Property = "Property_{0}";

// Shop, boosts and purchases.
inline constexpr const char* SuperBurgerLevel = "SuperBurgerLevel";
inline constexpr const char* VipCustomerLevel = "VipCustomerLevel";
inline constexpr const char* EarningId = "EarningId";
inline constexpr const char* EarningSetTime = "EarningSetTime";
inline constexpr const char* AdEarningDuration = "AdEarningDuration";
inline constexpr const char* AdEarningSetTime = "AdEarningSetTime";
inline constexpr const char* FreeDiamondTime = "FreeDiamondTime";
inline constexpr const char* GotFreeDiamondTimes = "GotFreeDiamondTimes";
inline constexpr const char* BuyCoinsTimesHigh = "BuyCoinsTimes_High";
inline constexpr const char* BuyCoinsTimesLow = "BuyCoinsTimes_Low";
inline constexpr const char* ShopLobbyManagerAdTimes = "ShopLobbyManagerAdTimes";
inline constexpr const char* ShopDutyManagerAdTimes = "ShopDutyManagerAdTimes";
inline constexpr const char* LobbyBoughtFlag = "LobbyBoughtFlag";
inline constexpr const char* DutyBoughtFlag = "DutyBoughtFlag";
inline constexpr const char* NewPlayerGiftFlag = "NewPlayerGiftFlag";
inline constexpr const char* NoAdFlag = "NoAdFlag";
inline constexpr const char* GameReviewed = "GameReviewed";

// Tasks, achievements and guide. An achievement record is saved under its type's declared name.
inline constexpr const char* CurrentTaskId = "CurrentTaskId_Type_{0}";
inline constexpr const char* VipShownCount = "VipShownCount";
inline constexpr const char* SuperBurgerShownCount = "SuperBurgerShownCount";
inline constexpr const char* AchievementLoginSaveKey = "_AchievementLoginSaveKey";
inline constexpr const char* GuidePassed = "Guide_{0}";

// Keys the component offers although nothing in play reads or writes them.
inline constexpr const char* FirstOpen = "FirstOpen";
inline constexpr const char* ShouldShowTargetTip = "ShouldShowTargetTip";
inline constexpr const char* MaterialLock = "Material_{0}";
inline constexpr const char* DecorationLock = "Decoration_{0}";
inline constexpr const char* BuyDiamondCount = "BuyDiamondCount_{0}";
inline constexpr const char* LevelPoints = "Level_{0}_Points";
inline constexpr const char* LevelTargetState = "Level_{0}_Target_{1}_State";
inline constexpr const char* HamburgCountInLevel = "HamburgCountInLevel_{0}";
inline constexpr const char* LevelHighestScore = "Level_{0}_Highest_Score";
inline constexpr const char* UsedConveyorId = "Used_ConveyorId";
inline constexpr const char* UseHamburgTop = "UseHamburgTop";
inline constexpr const char* OfflineEarningLevel = "Offline_EarningLevel";
inline constexpr const char* PerfectLevel = "Perfect_Level";
inline constexpr const char* ChallengeTimeLevel = "Challenge_TimeLevel";
inline constexpr const char* Guide5Type = "Guide5_Type";
inline constexpr const char* GuideStep = "Guide_Step";

}  // namespace Quillory::SaveKeys
