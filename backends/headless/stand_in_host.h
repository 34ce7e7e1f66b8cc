// A stand-in for the mobile host activity on the desktop: it records every call in order, answers by a
// script or by defaults (a rewarded video completes after a short game-time delay, a purchase succeeds with a
// well-formed record after a shorter one) or, with an answer provider (the window's panels), as the provider decides;
// appends analytics events as JSON lines to a file in the data folder, keeps and logs the push texts, and can send any
// callback, malformed ones included. Callbacks are delivered in the frame's pre-frame step once their delay has passed
// and a receiver is set.
//
// The absence: the moment the game goes away is kept in the data folder; when it comes back (or starts
// again) the host reports the whole seconds it was away through "BackgroundBonus", with "PauseGame" and
// "ResumeGame" around the absence. A file it cannot read, write or remove is logged and the run goes on.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/host_answer_provider.h"
#include "engine/application.h"
#include "engine/date_time.h"
#include "framework/host_activity.h"
#include "framework/preference_store.h"

namespace backends {

class StandInHost : public framework::HostPlayerClass, public framework::IHostActivity {
public:
    struct Call {
        std::string Method;
        std::vector<std::string> Arguments;
        bool operator==(const Call&) const = default;
    };
    enum class VideoAnswer { Complete, Fail, Silent };
    enum class PurchaseAnswer { Succeed, Fail, Silent };

    static constexpr const char* AnalyticsFileName = "analytics.jsonl";
    static constexpr const char* AwaySinceFileName = "host_away_since.txt";
    static constexpr double DefaultVideoSeconds = 3.0;
    static constexpr double DefaultPurchaseSeconds = 2.0;

    // Installs itself as the platform's player class. An empty data folder keeps nothing on disk.
    StandInHost(engine::Application& application, std::filesystem::path dataDir);
    // Records the moment of going away, unless away already, and uninstalls itself.
    ~StandInHost() override;
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    framework::IHostActivity* CurrentActivity() override { return this; }
    void SetReceiver(framework::IHostReceiver* receiver) override { m_Receiver = receiver; }
    void CallMethod(const std::string& method, const std::vector<std::string>& arguments) override;

    const std::vector<Call>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    const std::string& PushText() const { return m_PushText; }

    void SetVideoAnswer(VideoAnswer answer) { m_VideoAnswer = answer; }
    // Unscaled game seconds from the request to the answer.
    void SetVideoSeconds(double seconds) { m_VideoSeconds = seconds; }
    void SetPurchaseAnswer(PurchaseAnswer answer) { m_PurchaseAnswer = answer; }
    // Unscaled game seconds from a scripted purchase request to its answer.
    void SetPurchaseSeconds(double seconds) { m_PurchaseSeconds = seconds; }
    // The store that going away makes durable (Save), as a phone's does when its app is paused; it must
    // outlive the host. Null: none.
    void SetPreferenceStore(framework::IPreferenceStore* store) { m_Store = store; }
    // Videos (interstitials too) and purchases are then decided by the provider, which must outlive its
    // pending decisions or the host; null: the script above.
    void SetAnswerProvider(IHostAnswerProvider* provider) { m_AnswerProvider = provider; }

    // Sends a callback after that many unscaled game seconds (0: in the next pre-frame step).
    void Send(std::string method, std::string argument = {}, double delaySeconds = 0);
    // Callbacks not delivered yet.
    std::size_t PendingCount() const { return m_Pending.size(); }

    // Reports the absence recorded in the data folder, if any, as a return would.
    void Launch();
    // The game's window is hidden: pause, keep the moment and make the store durable; nothing when it is away
    // already.
    void GoToBackground();
    // It is shown again: resume, and report the whole seconds away; nothing when it was not away.
    void ComeBack();

private:
    struct Pending {
        double DueTime;
        std::string Method;
        std::string Argument;
    };

    void Deliver();
    void AnswerVideo(bool completed, double delaySeconds);
    // A purchase record on success, else the refusal, after that many seconds.
    void AnswerPurchase(const std::string& productId, bool succeeded, const char* refusal, double delaySeconds);
    // Calls the action later only while this host lives.
    std::function<void(bool)> WhileAlive(std::function<void(bool)> action);
    void AppendAnalytics(const std::vector<std::string>& arguments);
    void WriteAwaySince();
    void RemoveAwaySince();
    std::filesystem::path DataFile(const char* name) const { return m_DataDir / name; }

    engine::Application& m_Application;
    std::filesystem::path m_DataDir;
    engine::Application::HookId m_PreFrameHook;
    framework::IHostReceiver* m_Receiver = nullptr;
    std::vector<Call> m_Calls;
    std::vector<Pending> m_Pending;
    std::string m_PushText;
    VideoAnswer m_VideoAnswer = VideoAnswer::Complete;
    PurchaseAnswer m_PurchaseAnswer = PurchaseAnswer::Succeed;
    double m_VideoSeconds = DefaultVideoSeconds;
    double m_PurchaseSeconds = DefaultPurchaseSeconds;
    int m_PurchaseCount = 0;
    std::optional<engine::DateTime> m_AwaySince;
    IHostAnswerProvider* m_AnswerProvider = nullptr;
    framework::IPreferenceStore* m_Store = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace backends
