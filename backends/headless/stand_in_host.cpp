// The stand-in host: call records, scripted answers, delayed callbacks, analytics lines and the absence.
#include "backends/headless/stand_in_host.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "framework/log.h"

namespace backends {

namespace {

// Answers the game's calls to its host and sends messages back. CallMethod records a call and
// picks the answer, from the provider if one is set, else from the scripted settings; answers go
// through Send into a queue, and Deliver, hooked before each frame, passes those that are due to
// the receiver. The second task is the absence: the moment of leaving is kept in memory and in a
// file of the data folder, and Launch or ComeBack turns it into a BackgroundBonus of whole
// seconds. An empty data folder path switches the files off.
constexpr const char* MomentFormat = "yyyy-MM-dd HH:mm:ss";

// Clamped from 0 to the largest int: a clock set back by 5 seconds during the absence gives "0"
// rather than "-5".
std::string WholeSecondsText(engine::TimeSpan span) {
    const std::int64_t seconds = std::clamp<std::int64_t>(span.WholeSeconds(), 0, std::numeric_limits<int>::max());
    return std::to_string(seconds);
}

}  // namespace

StandInHost::StandInHost(engine::Application& application, std::filesystem::path dataDir)
    : m_Application(application),
      m_DataDir(std::move(dataDir)),
      m_PreFrameHook(application.AddHook(engine::FrameStep::PreFrame, [this] { Deliver(); })) {
    Install(this);
}

StandInHost::~StandInHost() {
    if (Installed() == this) Install(nullptr);
    if (engine::Application::Current() == &m_Application) m_Application.RemoveHook(m_PreFrameHook);
    // Away already: the absence began when it went.
    if (!m_AwaySince) WriteAwaySince();
}

void StandInHost::CallMethod(const std::string& method, const std::vector<std::string>& arguments) {
    m_Calls.push_back({method, arguments});
    if (method == "ShowRewardVideo") {
        // With a provider the player has already taken the time to decide, so the delay is 0; the
        // scripted delay belongs to the scripted answer. Silent sends no callback.
        if (m_AnswerProvider)
            m_AnswerProvider->ShowVideo(VideoKind::Rewarded,
                                        WhileAlive([this](bool completed) { AnswerVideo(completed, 0); }));
        else if (m_VideoAnswer != VideoAnswer::Silent)
            AnswerVideo(m_VideoAnswer == VideoAnswer::Complete, m_VideoSeconds);
    } else if (method == "ShowInterstitialAD") {
        // The game expects no answer to an interstitial.
        if (m_AnswerProvider) m_AnswerProvider->ShowVideo(VideoKind::Interstitial, [](bool) {});
    } else if (method == "BuyProduct") {
        const std::string productId = arguments.empty() ? std::string() : arguments[0];
        if (m_AnswerProvider)
            m_AnswerProvider->ConfirmPurchase(productId, WhileAlive([this, productId](bool confirmed) {
                                                  AnswerPurchase(productId, confirmed, "cancelled by the player", 0);
                                              }));
        else if (m_PurchaseAnswer != PurchaseAnswer::Silent)
            AnswerPurchase(productId, m_PurchaseAnswer == PurchaseAnswer::Succeed, "declined by the stand-in host",
                           m_PurchaseSeconds);
    } else if (method == "SendCustomEvent") {
        AppendAnalytics(arguments);
    } else if (method == "SetLocalizedPushMessageText") {
        m_PushText = arguments.empty() ? std::string() : arguments[0];
        framework::Log::Info("Stand-in host: push texts '{0}'", m_PushText);
    }
}

void StandInHost::AnswerVideo(bool completed, double delaySeconds) {
    if (completed)
        Send("OnRewardVideoCompleted", "", delaySeconds);
    else
        Send("OnVideoFailed", "closed early", delaySeconds);
}

void StandInHost::AnswerPurchase(const std::string& productId, bool succeeded, const char* refusal,
                                 double delaySeconds) {
    if (!succeeded) {
        Send("OnBoughtFailed", refusal, delaySeconds);
        return;
    }
    ++m_PurchaseCount;
    nlohmann::ordered_json record;
    record["orderId"] = "STANDIN." + std::to_string(m_PurchaseCount);
    record["packageName"] = "quillory.standin";
    record["productId"] = productId;
    record["purchaseTime"] = static_cast<std::int64_t>(m_Application.Clock().unscaledTime * 1000);
    record["purchaseState"] = 0;
    record["developerPayload"] = "";
    record["purchaseToken"] = "standin-token-" + std::to_string(m_PurchaseCount);
    Send("OnProductBought", record.dump(), delaySeconds);
}

// The provider may hold a callback longer than the host lives; in app::Run the window is destroyed
// after it. The weak pointer expires with m_Alive, and a late answer is then dropped instead of
// reaching a destroyed object.
std::function<void(bool)> StandInHost::WhileAlive(std::function<void(bool)> action) {
    return [alive = std::weak_ptr<bool>(m_Alive), action = std::move(action)](bool answer) {
        if (!alive.expired()) action(answer);
    };
}

// Queues even when the delay is 0, so the game does not receive a message inside its own call to
// the host.
void StandInHost::Send(std::string method, std::string argument, double delaySeconds) {
    m_Pending.push_back({m_Application.Clock().unscaledTime + delaySeconds, std::move(method), std::move(argument)});
}

void StandInHost::Deliver() {
    // Messages stay queued while there is no receiver, and those whose time has passed go out
    // together once one exists.
    if (!m_Receiver) return;
    const double now = m_Application.Clock().unscaledTime;
    std::vector<Pending> due;
    std::vector<Pending> later;
    // At time 10, entries due at 9, 12 and 8 split into 9 and 8 to deliver and 12 to keep; the
    // sort then makes it 8, 9.
    for (Pending& callback : m_Pending) (callback.DueTime <= now ? due : later).push_back(std::move(callback));
    // Put back before the receiver is called, so that a Send from inside a callback adds to the
    // new queue and is not overwritten.
    m_Pending = std::move(later);
    // Stable, so messages due at the same time keep their sending order: ResumeGame from ComeBack
    // goes out ahead of its BackgroundBonus.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.DueTime < b.DueTime; });
    // A callback may call the host again; new callbacks wait for a later frame.
    for (const Pending& callback : due)
        if (m_Receiver) m_Receiver->OnHostMessage(callback.Method, callback.Argument);
}

void StandInHost::AppendAnalytics(const std::vector<std::string>& arguments) {
    if (m_DataDir.empty() || arguments.size() != 2) return;
    nlohmann::ordered_json line;
    line["event"] = arguments[0];
    // Parsed without exceptions: {"a":1} is written as an object, while text that is not JSON is
    // kept as a plain string.
    nlohmann::ordered_json params = nlohmann::ordered_json::parse(arguments[1], nullptr, false);
    line["params"] = params.is_discarded() ? nlohmann::ordered_json(arguments[1]) : params;
    std::ofstream file(DataFile(AnalyticsFileName), std::ios::app);
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!file) framework::Log::Warning("Stand-in host: cannot append to '{0}'.", DataFile(AnalyticsFileName).string());
}

void StandInHost::WriteAwaySince() {
    if (m_DataDir.empty()) return;
    std::ofstream file(DataFile(AwaySinceFileName), std::ios::trunc);
    file << engine::Clock::Now().Format(MomentFormat) << '\n';
    if (!file) framework::Log::Warning("Stand-in host: cannot write '{0}'.", DataFile(AwaySinceFileName).string());
}

void StandInHost::RemoveAwaySince() {
    const std::filesystem::path path = DataFile(AwaySinceFileName);
    std::error_code error;
    // A folder in the file's place is not the host's to remove.
    if (std::filesystem::is_directory(path, error)) {
        framework::Log::Warning("Stand-in host: cannot remove '{0}': it is a folder.", path.string());
    } else if (!std::filesystem::remove(path, error) && error) {
        framework::Log::Warning("Stand-in host: cannot remove '{0}': {1}.", path.string(), error.message());
    }
}

void StandInHost::Launch() {
    if (m_DataDir.empty()) return;
    const std::filesystem::path path = DataFile(AwaySinceFileName);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (error || status.type() != std::filesystem::file_type::regular) {
        framework::Log::Warning("Stand-in host: '{0}' is not a readable file ({1}); no background bonus.",
                                path.string(), error ? error.message() : std::string("something else is in its place"));
        return;
    }
    std::ifstream file(path);
    std::string text;
    if (file) std::getline(file, text);
    // An empty file sets eof and passes on to the parse below. A file that did not open has failed
    // without eof and stops here.
    if (!file && !file.eof()) {
        framework::Log::Warning("Stand-in host: cannot read '{0}'; no background bonus.", path.string());
        return;
    }
    file.close();
    // Removed before the text is parsed, so that one absence is not paid twice and malformed text
    // does not bring the same warning at the next launch.
    RemoveAwaySince();
    const std::optional<engine::DateTime> since = engine::DateTime::Parse(text, MomentFormat);
    if (!since) {
        framework::Log::Warning("Stand-in host: '{0}' holds no moment; no background bonus.", AwaySinceFileName);
        return;
    }
    Send("BackgroundBonus", WholeSecondsText(engine::Clock::Now() - *since));
}

void StandInHost::GoToBackground() {
    if (m_AwaySince) return;
    Send("PauseGame");
    m_AwaySince = engine::Clock::Now();
    // Written at once rather than left to the destructor, so a process killed while away still
    // leaves the moment for the next Launch.
    WriteAwaySince();
    if (!m_Store) return;
    try {
        m_Store->Save();
    } catch (const std::exception& error) {
        framework::Log::Error("Stand-in host: the saved data is not flushed on going away: {0}", error.what());
    }
}

void StandInHost::ComeBack() {
    if (!m_AwaySince) return;
    Send("ResumeGame");
    Send("BackgroundBonus", WholeSecondsText(engine::Clock::Now() - *m_AwaySince));
    // Cleared after its last use above; from here the destructor again writes a new moment, and
    // removing the file keeps Launch from paying this absence a second time.
    m_AwaySince.reset();
    if (!m_DataDir.empty()) RemoveAwaySince();
}

}  // namespace backends
