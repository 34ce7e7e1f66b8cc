// Analytics events: each goes out through "SendCustomEvent" with its name and a compact JSON object
// whose keys stand in the written order, which differs from the parameter order in several events.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "tests/game/host/host_fixture.h"

namespace Quillory::hosttest {
namespace {

// Checks the analytics calls of the bridge against the text the host receives. Each table entry
// pairs an event name with a call on the component and the exact JSON expected from it; one test
// walks the table and compares the host's recorded calls after each entry. A second test parses
// the JSON back to show that special characters survive the trip.
struct EventCase {
    const char* Name;
    // Takes the component as a parameter because the table is built before any fixture, and so any
    // component, exists.
    std::function<void(MobileSDKComponent&)> Send;
    // Compared as plain text, so key order, spacing and number format all count.
    const char* Json;
};

// Where an event takes several numbers they differ, so a swapped argument shows up. For example
// SendEvent_BugerLevelUp(5, 8, 104) must give type 104, level 5 and playerlevel 8.
const EventCase kEvents[] = {
    {"active_rewardvideo", [](auto& s) { s.SendEvent_RewardAd("offline", 7); }, R"({"source":"offline","level":7})"},
    {"active_interstitial", [](auto& s) { s.SendEvent_InterstitialAd("burgerLevelup"); },
     R"({"source":"burgerLevelup"})"},
    {"earning_AD", [](auto& s) { s.SendEvent_EarningAd(1); }, R"({"status":1})"},
    {"EnterGame", [](auto& s) { s.SendEvent_EnterGame(1); }, R"({"status":1})"},
    {"guide", [](auto& s) { s.SendEvent_Guide(12); }, R"({"status":12})"},
    {"IAP_try", [](auto& s) { s.SendEvent_IAPTry("newGift"); }, R"({"goods":"newGift"})"},
    {"IAP_success", [](auto& s) { s.SendEvent_IAPSuccess("lobbyManager"); }, R"({"goods":"lobbyManager"})"},
    {"diamond_try", [](auto& s) { s.SendEvent_DiamondTry("earning3", 9, 40); },
     R"({"goods":"earning3","level":9,"diamond":40})"},
    {"diamond_success", [](auto& s) { s.SendEvent_DiamondSuccess("Vip", 9, 40); },
     R"({"goods":"Vip","level":9,"diamond":40})"},
    {"work_complete", [](auto& s) { s.SendEvent_WorkComplete("auto", false); }, R"({"method":"auto","golden":false})"},
    {"burger_unlock", [](auto& s) { s.SendEvent_BurgerUnlock(104); }, R"({"type":104})"},
    {"burger_levelup", [](auto& s) { s.SendEvent_BugerLevelUp(5, 8, 104); },
     R"({"type":104,"level":5,"playerlevel":8})"},
    {"player_levelup", [](auto& s) { s.SendEvent_PlayerLevelUp(8, 3); }, R"({"multiple_type":3,"level":8})"},
    {"scene_unlock", [](auto& s) { s.SendEvent_SceneUnlock(8, 2, "AD"); }, R"({"scene":2,"level":8,"method":"AD"})"},
    {"scene_upgrade", [](auto& s) { s.SendEvent_ScenUpgrade(6, "speed"); }, R"({"content":"speed","level":6})"},
    {"playtime", [](auto& s) { s.SendEvent_PlayTime("1.23m"); }, R"({"coin":"1.23m"})"},
    {"playday", [](auto& s) { s.SendEvent_PlayDay("1234567"); }, R"({"coin":"1234567"})"},
    {"offline_reward", [](auto& s) { s.SendEvent_OfflineReward(61, 4); }, R"({"time":61,"level":4})"},
    {"superBurger", [](auto& s) { s.SendEvent_SuperBurger(8, 2); }, R"({"lv":2,"level":8})"},
    {"VipCustomer", [](auto& s) { s.SendEvent_VipCustomer(8, 3); }, R"({"lv":3,"level":8})"},
    {"Task", [](auto& s) { s.SendEvent_Task(21, 8); }, R"({"type":21,"playerlevel":8})"},
    {"TreasureReward", [](auto& s) { s.SendEvent_TreasureReward(2, 3, 8); },
     R"({"sceneId":2,"treasureType":3,"playerlevel":8})"},
    {"Newgift", [](auto& s) { s.SendEvent_NewGift("login"); }, R"({"method":"login"})"},
    {"achivement", [](auto& s) { s.SendEvent_Achievement(5, 8); }, R"({"type":5,"level":8})"},
    {"challenge", [](auto& s) { s.SendEvent_Challenge(3, 0, 8); }, R"({"type":3,"status":0,"level":8})"},
};

class AnalyticsTest : public HostFixture {};

TEST_F(AnalyticsTest, EveryEventSendsItsNameAndItsKeysInWrittenOrder) {
    for (const EventCase& event : kEvents) {
        SCOPED_TRACE(event.Name);
        // Calls recorded while the bridge started are cleared first, so the comparison also fails
        // on an extra or missing call.
        const auto calls = CallsAfter([&] { event.Send(*Sdk); });
        EXPECT_EQ(calls, (std::vector<backends::StandInHost::Call>{{"SendCustomEvent", {event.Name, event.Json}}}));
    }
}

TEST_F(AnalyticsTest, TextValuesAreEscapedByTheWriter) {
    // Holds a quote, a backslash and a line break, three characters that JSON text must escape.
    const std::string source = "a\"b\\c\nd";
    const auto calls = CallsAfter([&] { Sdk->SendEvent_InterstitialAd(source); });
    ASSERT_EQ(calls.size(), 1u);
    // Argument 0 is the event name and argument 1 the JSON. Parsing undoes the escapes, so the
    // same seven characters must come back.
    const auto parsed = nlohmann::json::parse(calls[0].Arguments.at(1));
    EXPECT_EQ(parsed.at("source"), source);
    // The line break has to travel as a backslash and an n, never as a raw character.
    EXPECT_EQ(calls[0].Arguments[1].find('\n'), std::string::npos);
}

}  // namespace
}  // namespace Quillory::hosttest
