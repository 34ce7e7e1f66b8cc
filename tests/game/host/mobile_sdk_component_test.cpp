// The host bridge on the headless harness with the stand-in host: the calls it sends, the callbacks it
// acts on, one answer per rewarded-video request, strict purchase records, restores, the background
// bonus, pauses held apart from the game's own, and a game without any host.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "framework/reference_pool.h"
#include "game/host/host_events.h"
#include "tests/game/host/host_fixture.h"

namespace Quillory::hosttest {
namespace {

using Call = backends::StandInHost::Call;
using Calls = std::vector<Call>;
using Flag = MobileSDKComponent::RestoredFlag;

struct EventRecorder {
    std::vector<std::pair<bool, std::string>> Bought;
    std::vector<std::string> Restored;
    // The cast relies on the subscription: this handler is registered under the id of
    // ProductBoughtArgs alone. The values are copied, so the record does not depend on the
    // lifetime of the event object.
    void OnBought(void*, const framework::GameEventArgs& e) {
        const auto& args = static_cast<const ProductBoughtArgs&>(e);
        Bought.emplace_back(args.Success, args.EventData);
    }
    void OnRestored(void*, const framework::GameEventArgs& e) {
        Restored.push_back(static_cast<const ProductRestoreArgs&>(e).ProductId);
    }
};

class MobileSDKComponentTest : public HostFixture {
protected:
    // The base constructor has already created Events and started the bridge, so the recorder sees
    // only what is fired after startup. The subscriptions keep the address of Recorder, which
    // therefore has to stay in place.
    MobileSDKComponentTest() {
        Events->Subscribe(ProductBoughtArgs::EventId(), {&Recorder, &EventRecorder::OnBought});
        Events->Subscribe(ProductRestoreArgs::EventId(), {&Recorder, &EventRecorder::OnRestored});
    }
    EventRecorder Recorder;
};

// The push text expected while no dictionary is loaded: each key stands for itself, joined by "||"
// in this order.
const std::string kKeysPushText = "Push_FreeGems||Push_2Hours||Push_24Hours||Push_48Hours";

TEST_F(MobileSDKComponentTest, StartGreetsTheHostAndSendsThePushTexts) {
    // The calls are not cleared first, because the ones under test were made by InitAndroidSDK in
    // the fixture's constructor. The greeting must come before the push texts.
    EXPECT_EQ(Host->Calls(), (Calls{{"OnSDKManagerCreated", {""}}, {"SetLocalizedPushMessageText", {kKeysPushText}}}));
}

TEST_F(MobileSDKComponentTest, EachOutgoingOperationCallsItsMethodWithTextArguments) {
    RecordingAdSource source;
    const struct {
        const char* Name;
        std::function<void()> Action;
        // An empty list means that the operation must send nothing to the host.
        Calls Expected;
    } cases[] = {
        {"reward video", [&] { Sdk->ShowRewardVideo(&source, AdType::Offline); }, {{"ShowRewardVideo", {""}}}},
        {"interstitial", [&] { Sdk->ShowIntAd(); }, {{"ShowInterstitialAD", {}}}},
        {"score", [&] { Sdk->SubmitScore(4); }, {{"SubmitScore", {"4"}}}},
        {"player level", [&] { Sdk->SendPlayerLevelMessage("12"); }, {{"GotPlayerLevel", {"12"}}}},
        {"buy", [&] { Sdk->BuyProduct("plenko.vask.freshgift.2"); }, {{"BuyProduct", {"plenko.vask.freshgift.2"}}}},
        {"custom event", [&] { Sdk->SendCustomEvent("e", "{}"); }, {{"SendCustomEvent", {"e", "{}"}}}},
        {"consume", [&] { Sdk->ConsumePurchase("{\"x\":1}"); }, {{"ConsumePurchase", {"{\"x\":1}"}}}},
        {"push refresh", [&] { Sdk->RefreshPushMessageText(); }, {{"SetLocalizedPushMessageText", {kKeysPushText}}}},
        {"free push at level 3",
         [&] {
             // The bridge asks for the level through a hook at the time of the call, so setting
             // the field is enough. Levels 3 and 4 stand on either side of the limit: the first
             // sends nothing, the second sends the delay as text.
             Game.PlayerLevel = 3;
             Sdk->SetupFreePushTask(7200);
         },
         {}},
        {"free push at level 4",
         [&] {
             Game.PlayerLevel = 4;
             Sdk->SetupFreePushTask(7200);
         },
         {{"SetupFreePushTask", {"7200"}}}},
        {"restore products", [&] { Sdk->RestoreProducts(); }, {}},
    };
    // The cases share one bridge and run in order, so counters such as IntAdMarks add up over the
    // whole table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CallsAfter(c.Action), c.Expected);
    }
    // No harness step runs in this test, so the video from the first case gets no completion and
    // the single mark comes from ShowIntAd.
    EXPECT_EQ(Game.IntAdMarks, 1) << "an interstitial marks the ad time before it shows";
}

TEST_F(MobileSDKComponentTest, PushTextsAreSentAgainOnceTheDictionaryHasLoaded) {
    Localization->AddRawString("Push_FreeGems", "Gems!");
    Localization->AddRawString("Push_2Hours", "2h");
    Localization->AddRawString("Push_24Hours", "24h");
    Localization->AddRawString("Push_48Hours", "48h");
    Host->ClearCalls();
    // Strings were added directly rather than by a load, so the event that announces a loaded
    // dictionary is fired by hand. The bridge's answer to it is checked after one step.
    Events->Fire(nullptr, framework::ReferencePool::Acquire<framework::LoadDictionarySuccessEventArgs>());
    Harness.Step();
    EXPECT_EQ(Host->Calls(), (Calls{{"SetLocalizedPushMessageText", {"Gems!||2h||24h||48h"}}}));
    EXPECT_EQ(Host->PushText(), "Gems!||2h||24h||48h");
}

TEST_F(MobileSDKComponentTest, ARewardedVideoCompletesAfterAShortDelayWithOneAnswer) {
    RecordingAdSource offline;
    Sdk->ShowRewardVideo(&offline, AdType::Offline);
    // Stops half a second before the video's end, where no answer may exist yet; the next second
    // carries the clock to half a second past it.
    Harness.StepSeconds(backends::StandInHost::DefaultVideoSeconds - 0.5);
    EXPECT_TRUE(offline.Answers.empty());
    Harness.StepSeconds(1);
    EXPECT_EQ(offline.Answers, (std::vector<AdAnswer>{{true, AdType::Offline}}));
    EXPECT_EQ(Game.IntAdMarks, 1);
}

TEST_F(MobileSDKComponentTest, AnAnswerForARequesterDestroyedMeanwhileReachesNobody) {
    auto gone = std::make_unique<RecordingAdSource>();
    // A silent host never answers on its own, which leaves the moment of the completion to the
    // test.
    Host->SetVideoAnswer(backends::StandInHost::VideoAnswer::Silent);
    Sdk->ShowRewardVideo(gone.get(), AdType::LevelUp);
    // The request is still pending when its requester dies. The bridge must notice this and drop
    // the answer with a log line, not call into a destroyed object.
    gone.reset();
    Host->Send("OnRewardVideoCompleted");
    Harness.Step();
    EXPECT_TRUE(Harness.Log().Contains("answered a rewarded video whose requester is gone"));
}

TEST_F(MobileSDKComponentTest, TheLatestRequesterWinsAndALateDuplicateAnswerPaysNothing) {
    RecordingAdSource levelUp, shop;
    Host->SetVideoAnswer(backends::StandInHost::VideoAnswer::Silent);
    Sdk->ShowRewardVideo(&levelUp, AdType::LevelUp);
    // Replaces the pending LevelUp request. The first requester gets no answer at all, not even a
    // failed one.
    Sdk->ShowRewardVideo(&shop, AdType::FreeDiamond);
    Host->Send("OnRewardVideoCompleted");
    // The first completion uses up the pending request, so this one finds none and pays nobody.
    // The ad time is marked for both, hence 2 below.
    Host->Send("OnRewardVideoCompleted");
    Harness.Step();

    EXPECT_TRUE(levelUp.Answers.empty());
    EXPECT_EQ(shop.Answers, (std::vector<AdAnswer>{{true, AdType::FreeDiamond}}));
    EXPECT_EQ(Game.IntAdMarks, 2) << "every completion still marks the ad time";
    EXPECT_TRUE(Harness.Log().Contains("'OnRewardVideoCompleted' came with no rewarded video pending"));
}

TEST_F(MobileSDKComponentTest, AFailedVideoShowsTheToastAndAnswersThePendingRequestOnce) {
    RecordingAdSource scene;
    Host->SetVideoAnswer(backends::StandInHost::VideoAnswer::Fail);
    Sdk->ShowRewardVideo(&scene, AdType::UnlockScene);
    Harness.StepSeconds(backends::StandInHost::DefaultVideoSeconds + 0.1);
    // The host has already reported its own failure, which answered the request. This second one
    // finds nothing pending, so it adds another toast but no answer, and neither failure marks the
    // ad time.
    Host->Send("OnVideoFailed", "again");
    Harness.Step();

    EXPECT_EQ(scene.Answers, (std::vector<AdAnswer>{{false, AdType::UnlockScene}}));
    EXPECT_EQ(Game.Tips, (std::vector<std::string>{"Tips_UnAdvertisement", "Tips_UnAdvertisement"}));
    EXPECT_EQ(Game.IntAdMarks, 0);
}

TEST_F(MobileSDKComponentTest, APurchaseSucceedsWithTheRecordOrFailsWithTheHostsMessage) {
    Sdk->BuyProduct("plenko.vask.freshgift.1");
    // Two steps are far shorter than the purchase delay, so an event here would mean that the
    // bridge answered by itself.
    Harness.Step(2);
    EXPECT_TRUE(Recorder.Bought.empty()) << "the stand-in host answers after its delay";
    Harness.StepSeconds(backends::StandInHost::DefaultPurchaseSeconds + 0.1);
    ASSERT_EQ(Recorder.Bought.size(), 1u);
    EXPECT_TRUE(Recorder.Bought[0].first);
    // On success the event data is the purchase record as JSON; on failure, as in the second
    // purchase, it is the host's message.
    EXPECT_EQ(nlohmann::json::parse(Recorder.Bought[0].second).at("productId"), "plenko.vask.freshgift.1");

    Host->SetPurchaseAnswer(backends::StandInHost::PurchaseAnswer::Fail);
    Sdk->BuyProduct("plenko.vask.freshgift.2");
    Harness.StepSeconds(backends::StandInHost::DefaultPurchaseSeconds + 0.1);
    ASSERT_EQ(Recorder.Bought.size(), 2u);
    EXPECT_EQ(Recorder.Bought[1], std::make_pair(false, std::string("declined by the stand-in host")));
    EXPECT_FALSE(Harness.Log().Contains("standin-token")) << "the purchase token is never logged";
    EXPECT_FALSE(Harness.Log().Contains("STANDIN.")) << "the order id is never logged";
}

TEST_F(MobileSDKComponentTest, MalformedOrUnfinishedPurchaseRecordsTakeTheFailurePath) {
    // The two fragments wrap the fields that a case varies: head opens the object and ends in a
    // comma, tail closes it. Both carry a SECRET marker, so one search at the end covers every
    // record built from them.
    const std::string tail = R"("purchaseTime":1,"developerPayload":"","purchaseToken":"SECRET-TOKEN"})";
    const std::string head = R"({"orderId":"SECRET-ORDER","packageName":"p",)";
    const struct {
        const char* Name;
        std::string Record;
        // Part of the reason expected in the failed event's data, where the game can read it.
        const char* Cause;
    } cases[] = {
        {"not JSON", "{\"productId\":", "not valid JSON"},
        {"not an object", "[1,2]", "not a JSON object"},
        {"no product id", head + R"("purchaseState":0,)" + tail, "missing \"productId\""},
        {"empty product id", head + R"("productId":"","purchaseState":0,)" + tail, "\"productId\" is empty"},
        {"product id not text", head + R"("productId":7,"purchaseState":0,)" + tail, "\"productId\" is not a string"},
        {"state as text", head + R"("productId":"x","purchaseState":"0",)" + tail,
         "\"purchaseState\" is not an integer"},
        {"cancelled", head + R"("productId":"x","purchaseState":1,)" + tail, "cancelled"},
        {"pending", head + R"("productId":"x","purchaseState":2,)" + tail, "pending"},
        {"unknown state", head + R"("productId":"x","purchaseState":9,)" + tail, "unknown \"purchaseState\" 9"},
        {"no token", head + R"("productId":"x","purchaseState":0,"purchaseTime":1,"developerPayload":""})",
         "missing \"purchaseToken\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, so entry 0 below belongs to the record just sent.
        Recorder.Bought.clear();
        Host->Send("OnProductBought", c.Record);
        // Leaves room for the callback to be handled and for the event it fires to reach the
        // recorder.
        Harness.Step(2);
        ASSERT_EQ(Recorder.Bought.size(), 1u);
        EXPECT_FALSE(Recorder.Bought[0].first);
        EXPECT_NE(Recorder.Bought[0].second.find(c.Cause), std::string::npos) << Recorder.Bought[0].second;
        EXPECT_TRUE(Harness.Log().Contains("Host callback 'OnProductBought': purchase record refused"));
    }
    EXPECT_FALSE(Harness.Log().Contains("SECRET")) << "no record body reaches the log";
}

TEST_F(MobileSDKComponentTest, RestoredProductsSetTheirFlagsAndAlwaysFireTheEvent) {
    const struct {
        const char* ProductId;
        // Compared in order, so the first gift must set NewPlayerGift before NoAdvertisement. An
        // empty list is a product that sets no flag, which includes the upper-case id, since ids
        // match by exact case.
        std::vector<Flag> Flags;
        int FreshCounts;
    } cases[] = {
        {"plenko.vask.freshgift.1", {Flag::NewPlayerGift, Flag::NoAdvertisement}, 1},
        {"plenko.vask.freshgift.2", {}, 0},
        {"plenko.vask.freshgift.3", {Flag::NoAdvertisement}, 0},
        {"plenko.vask.manager.1", {Flag::LobbyManager}, 0},
        {"plenko.vask.manager.2", {Flag::DutyManager}, 0},
        {"plenko.vask.diamond.1", {}, 0},
        {"PLENKO.VASK.MANAGER.1", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ProductId);
        // Resets the record in place. The hooks reach Game through the fixture, so they go on
        // writing to the same object.
        Game = {};
        Recorder.Restored.clear();
        Host->Send("OnRestoreProduct", c.ProductId);
        Harness.Step(2);
        EXPECT_EQ(Game.Flags, c.Flags);
        EXPECT_EQ(Game.FreshGiftCounts, c.FreshCounts);
        // The event comes even for ids that set no flag, such as the diamond pack, and carries the
        // id unchanged.
        EXPECT_EQ(Recorder.Restored, std::vector<std::string>{c.ProductId});
    }
    Recorder.Restored.clear();
    // An empty id is the exception: it is refused with a log line and fires no event.
    Host->Send("OnRestoreProduct", "");
    Harness.Step(2);
    EXPECT_TRUE(Recorder.Restored.empty());
    EXPECT_TRUE(Harness.Log().Contains("'OnRestoreProduct': the product id is empty"));
}

TEST_F(MobileSDKComponentTest, ABackgroundBonusRunsTheOfflineCheckOnlyForAStrictPositiveInteger) {
    const struct {
        const char* Interval;
        std::vector<int> Checks;
        // Tells apart two ways of running no check. "0" and "-5" are valid integers that are
        // passed over without a refusal, while "12a", " 12" or "+12" are refused. 2147483647 is
        // the largest 32-bit value, so 2147483648 is refused rather than wrapped.
        bool Refused;
    } cases[] = {
        {"3600", {3600}, false}, {"2147483647", {2147483647}, false},
        {"0", {}, false},        {"-5", {}, false},
        {"", {}, true},          {"12a", {}, true},
        {" 12", {}, true},       {"+12", {}, true},
        {"1.5", {}, true},       {"2147483648", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Interval);
        Game.OfflineChecks.clear();
        Host->Send("BackgroundBonus", c.Interval);
        Harness.Step();
        EXPECT_EQ(Game.OfflineChecks, c.Checks);
        // The refused text is part of the message, so each case looks for its own line and not for
        // one left by an earlier case.
        const std::string refusal = std::string("'BackgroundBonus': '") + c.Interval + "' is not a 32-bit integer";
        EXPECT_EQ(Harness.Log().Contains(refusal), c.Refused);
    }
}

TEST_F(MobileSDKComponentTest, UnknownCallbacksAreLoggedAndIgnored) {
    RecordingAdSource source;
    Host->SetVideoAnswer(backends::StandInHost::VideoAnswer::Silent);
    Sdk->ShowRewardVideo(&source, AdType::AdEarning);
    // The names are near misses: a callback in the wrong case, a method of the ad source, a method
    // the bridge calls on the host, and no name at all.
    for (const char* name : {"onRewardVideoCompleted", "AdEvent", "ShowRewardVideo", ""}) {
        Host->Send(name, "1");
        Harness.Step();
        EXPECT_TRUE(Harness.Log().Contains(std::string("Host callback '") + name + "' is unknown; ignored."));
    }
    // A request has been pending all along, so a name wrongly taken for a completion would have
    // left an answer here.
    EXPECT_TRUE(source.Answers.empty());
    EXPECT_EQ(Game.IntAdMarks, 0);
    EXPECT_FALSE(Base->IsPaused());
}

TEST_F(MobileSDKComponentTest, AHostPauseStartsAtTheEndOfTheFrameAndItsResumeKeepsTheGamesOwnPause) {
    // The request only takes hold during the next step, which is why the state is checked both
    // before and after it.
    Sdk->PauseGame();
    EXPECT_FALSE(Base->IsPaused()) << "not before the end of the frame";
    Harness.Step();
    EXPECT_TRUE(Base->IsPaused());
    Host->Send("ResumeGame");
    Harness.Step();
    EXPECT_FALSE(Base->IsPaused());

    // Only the address matters: it identifies the dialog as a holder of the pause, distinct from
    // the bridge.
    const char pauseDialog = 0;
    Base->Pause(&pauseDialog);
    Host->Send("PauseGame");
    Harness.Step();
    // Both holders are active at this point. The host's resume releases the bridge's hold alone,
    // so the game stays paused until the dialog lets go.
    Host->Send("ResumeGame");
    Harness.Step();
    EXPECT_TRUE(Base->IsPaused()) << "the pause dialog still holds its pause";
    Base->Resume(&pauseDialog);
    EXPECT_FALSE(Base->IsPaused());
}

// Host stays null in this fixture, so its tests must not use Host or CallsAfter; callbacks go
// straight to the component.
class WithoutHostTest : public HostFixture {
protected:
    WithoutHostTest() : HostFixture(false) {}
};

TEST_F(WithoutHostTest, NothingIsSentAndCallbacksStillWork) {
    RecordingAdSource source;
    Sdk->ShowRewardVideo(&source, AdType::LevelUp);
    Sdk->ShowIntAd();
    Sdk->BuyProduct("plenko.vask.freshgift.1");
    Sdk->SendEvent_PlayTime("1.23m");
    Sdk->RefreshPushMessageText();
    // Without a host nobody answers the video, so the request has to stay pending through these
    // steps instead of failing or paying.
    Harness.Step(3);
    EXPECT_TRUE(source.Answers.empty());

    // Called directly, the callback is handled before it returns, with no step needed. It finds
    // the LevelUp request from above, which shows that the bridge keeps a request even when it
    // could not send it.
    Sdk->OnHostMessage("OnRewardVideoCompleted", "");
    EXPECT_EQ(source.Answers, (std::vector<AdAnswer>{{true, AdType::LevelUp}}));
}

}  // namespace
}  // namespace Quillory::hosttest
