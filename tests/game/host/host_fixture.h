// The bridge on the headless harness with the real event, base and localization services and the
// stand-in host; the game-side hooks record what the bridge asks of the rest of the game.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/stand_in_host.h"
#include "framework/base_component.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/localization_component.h"
#include "framework/resource_component.h"
#include "game/core/game_entry.h"
#include "game/host/mobile_sdk_component.h"
#include "tests/support/headless_harness.h"

namespace Quillory::hosttest {

struct AdAnswer {
    bool Played;
    AdType Type;
    bool operator==(const AdAnswer&) const = default;
};

class RecordingAdSource : public IAdSource {
public:
    void AdEvent(bool played, AdType adType) override { Answers.push_back({played, adType}); }
    std::vector<AdAnswer> Answers;
};

// What the bridge asked of the game.
struct GameSideRecord {
    int PlayerLevel = 1;
    int IntAdMarks = 0;
    std::vector<std::string> Tips;
    std::vector<int> OfflineChecks;
    std::vector<MobileSDKComponent::RestoredFlag> Flags;
    int FreshGiftCounts = 0;
};

class HostFixture : public ::testing::Test {
protected:
    // withHost false: no player class is installed, as outside a host platform.
    explicit HostFixture(bool withHost = true) {
        if (withHost) Host = std::make_unique<backends::StandInHost>(Harness.App(), std::filesystem::path());
        Events = &Registry.Add<framework::EventPool>();
        Base = &Registry.Add<framework::BaseComponent>();
        auto& resource = Registry.Add<framework::ResourceComponent>();
        Localization = &Registry.Add<framework::LocalizationComponent>(resource, *Events);
        Sdk = &Registry.Add<MobileSDKComponent>();
        GameEntry::InitBuiltinComponents(Registry);
        Harness.App().SetFrameworkUpdate([this](float e, float r) { Registry.Update(e, r); });
        Sdk->SetGameHooks({
            [this] { return Game.PlayerLevel; },
            [this] { ++Game.IntAdMarks; },
            [this](const std::string& key) { Game.Tips.push_back(key); },
            [this](int interval) { Game.OfflineChecks.push_back(interval); },
            [this](MobileSDKComponent::RestoredFlag flag) { Game.Flags.push_back(flag); },
            [this] { ++Game.FreshGiftCounts; },
        });
        Sdk->InitAndroidSDK();
    }

    ~HostFixture() override {
        Harness.App().SetFrameworkUpdate({});
        Registry.Shutdown();
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry());
    }

    // The host's calls from now on.
    std::vector<backends::StandInHost::Call> CallsAfter(const std::function<void()>& action) {
        Host->ClearCalls();
        action();
        return Host->Calls();
    }

    testsupport::HeadlessHarness Harness;
    std::unique_ptr<backends::StandInHost> Host;
    framework::FrameworkRegistry Registry;
    framework::EventPool* Events = nullptr;
    framework::BaseComponent* Base = nullptr;
    framework::LocalizationComponent* Localization = nullptr;
    MobileSDKComponent* Sdk = nullptr;
    GameSideRecord Game;
};

}  // namespace Quillory::hosttest
