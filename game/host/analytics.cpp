// The analytics events of the bridge: each a fresh JSON object, keys in their fixed order, written
// compactly by the JSON writer and sent through "SendCustomEvent".
#include <nlohmann/json.hpp>

#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

using Json = nlohmann::ordered_json;

// An object with the keys in the given order.
Json Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    // An ordered_json object keeps its members in insertion order, so the order of the list in
    // each call below is the order of the keys in the text sent. A key listed twice would keep its
    // first place and take the last value.
    Json object = Json::object();
    for (const auto& [key, value] : members) object[std::string(key)] = value;
    return object;
}

}  // namespace

void MobileSDKComponent::SendAnalytics(std::string_view eventName, const nlohmann::ordered_json& payload) {
    // Invalid UTF-8 in a text value is replaced rather than thrown on.
    CallHost("SendCustomEvent", {std::string(eventName), payload.dump(-1, ' ', false, Json::error_handler_t::replace)});
}

// With source "shop" and level 5 the payload is {"source":"shop","level":5}; the string is quoted
// and the integer is not.
void MobileSDKComponent::SendEvent_RewardAd(const std::string& source, int level) {
    SendAnalytics(kEvent_RewardAd, Object({{kSource, source}, {kLevel, level}}));
}

void MobileSDKComponent::SendEvent_InterstitialAd(const std::string& source) {
    SendAnalytics(kEvent_InterstitialAd, Object({{kSource, source}}));
}

void MobileSDKComponent::SendEvent_EarningAd(int status) {
    SendAnalytics(kEvent_EarningAd, Object({{kStatus, status}}));
}

void MobileSDKComponent::SendEvent_EnterGame(int status) {
    SendAnalytics(kEvent_EnterGame, Object({{kStatus, status}}));
}

// The step travels under the key "status", as there is no key of its own for it.
void MobileSDKComponent::SendEvent_Guide(int step) { SendAnalytics(kEvent_Guide, Object({{kStatus, step}})); }

// Only reports the attempt; the purchase itself is started by BuyProduct.
void MobileSDKComponent::SendEvent_IAPTry(const std::string& goods) {
    SendAnalytics(kEvent_IAPTry, Object({{kGoods, goods}}));
}

void MobileSDKComponent::SendEvent_IAPSuccess(const std::string& goods) {
    SendAnalytics(kEvent_IAPSuccess, Object({{kGoods, goods}}));
}

// Has the same three keys as the success event below, so the two differ only in the event name.
void MobileSDKComponent::SendEvent_DiamondTry(const std::string& goods, int level, int diamond) {
    SendAnalytics(kEvent_DiamondTry, Object({{kGoods, goods}, {kLevel, level}, {kDiamond, diamond}}));
}

void MobileSDKComponent::SendEvent_DiamondSuccess(const std::string& goods, int level, int diamond) {
    SendAnalytics(kEvent_DiamondSuccess, Object({{kGoods, goods}, {kLevel, level}, {kDiamond, diamond}}));
}

// The bool is written as JSON true or false, not as 1 or 0.
void MobileSDKComponent::SendEvent_WorkComplete(const std::string& method, bool golden) {
    SendAnalytics(kEvent_WorkCompleted, Object({{kMethod, method}, {kGolden, golden}}));
}

void MobileSDKComponent::SendEvent_BurgerUnlock(int type) {
    SendAnalytics(kEvent_BurgerUnlock, Object({{kType, type}}));
}

// The parameters are not in key order: a call with (4, 12, 2) writes
// {"type":2,"level":4,"playerlevel":12}. All three are plain ints, so the compiler will not notice
// swapped arguments.
void MobileSDKComponent::SendEvent_BugerLevelUp(int level, int playerLevel, int type) {
    SendAnalytics(kEvent_BurgerLevelUp, Object({{kType, type}, {kLevel, level}, {kPlayerLevel, playerLevel}}));
}

void MobileSDKComponent::SendEvent_PlayerLevelUp(int level, int multipleType) {
    SendAnalytics(kEvent_PlayerLevelUp, Object({{kMultipleType, multipleType}, {kLevel, level}}));
}

// The scene is written first although the level is the first parameter, so callers must go by the
// parameter names and not by the JSON order.
void MobileSDKComponent::SendEvent_SceneUnlock(int level, int scene, const std::string& method) {
    SendAnalytics(kEvent_SceneUnlock, Object({{kScene, scene}, {kLevel, level}, {kMethod, method}}));
}

void MobileSDKComponent::SendEvent_ScenUpgrade(int level, const std::string& content) {
    SendAnalytics(kEvent_SceneUpgrade, Object({{kContent, content}, {kLevel, level}}));
}

// The coin amount is a string and reaches the host as quoted text, not as a JSON number; the same
// holds for the event below.
void MobileSDKComponent::SendEvent_PlayTime(const std::string& coin) {
    SendAnalytics(kEvent_PlayTime, Object({{kCoin, coin}}));
}

void MobileSDKComponent::SendEvent_PlayDay(const std::string& coin) {
    SendAnalytics(kEvent_PlayDay, Object({{kCoin, coin}}));
}

void MobileSDKComponent::SendEvent_OfflineReward(int time, int level) {
    SendAnalytics(kEvent_OfflineReward, Object({{kTime, time}, {kLevel, level}}));
}

// The keys "lv" and "level" are separate values: a call with (12, 3) writes {"lv":3,"level":12}.
void MobileSDKComponent::SendEvent_SuperBurger(int level, int lv) {
    SendAnalytics(kEvent_SuperBurger, Object({{kLv, lv}, {kLevel, level}}));
}

void MobileSDKComponent::SendEvent_VipCustomer(int level, int lv) {
    SendAnalytics(kEvent_VipCustomer, Object({{kLv, lv}, {kLevel, level}}));
}

void MobileSDKComponent::SendEvent_Task(int type, int playerLevel) {
    SendAnalytics(kEvent_Task, Object({{kType, type}, {kPlayerLevel, playerLevel}}));
}

// Here parameters and keys share one order, with the player level last.
void MobileSDKComponent::SendEvent_TreasureReward(int sceneId, int treasureType, int playerLevel) {
    SendAnalytics(kEvent_TreasureReward,
                  Object({{kSceneId, sceneId}, {kTreasureType, treasureType}, {kPlayerLevel, playerLevel}}));
}

void MobileSDKComponent::SendEvent_NewGift(const std::string& method) {
    SendAnalytics(kEvent_NewGift, Object({{kMethod, method}}));
}

void MobileSDKComponent::SendEvent_Achievement(int type, int level) {
    SendAnalytics(kEvent_Achivement, Object({{kType, type}, {kLevel, level}}));
}

// The status sits between type and level in both the parameters and the payload.
void MobileSDKComponent::SendEvent_Challenge(int type, int status, int level) {
    SendAnalytics(kEvent_Challenge, Object({{kType, type}, {kStatus, status}, {kLevel, level}}));
}

}  // namespace Quillory
