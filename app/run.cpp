// The run: data folder, seed, engine and backend, the frame loop, the report.
#include "app/run.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>
#include <variant>

#include "app/game_session.h"
#include "app/run_report.h"
#include "backends/headless/headless_backend.h"
#include "engine/application.h"
#include "engine/random.h"
#include "framework/log.h"

namespace app {

namespace {

volatile std::sig_atomic_t s_StopSignal = 0;

extern "C" void OnStopSignal(int)
{
    s_StopSignal = 1;
}

// SIGINT and SIGTERM end a run at the next frame, so the report is still written.
class StopSignals {
public:
    StopSignals()
    {
        s_StopSignal = 0;
        m_PreviousInt = std::signal(SIGINT, OnStopSignal);
        m_PreviousTerm = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals()
    {
        std::signal(SIGINT, m_PreviousInt);
        std::signal(SIGTERM, m_PreviousTerm);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool Raised() { return s_StopSignal != 0; }

private:
    void (*m_PreviousInt)(int);
    void (*m_PreviousTerm)(int);
};

std::uint64_t ChooseSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int Main(std::span<const std::string_view> args, const OptionEnvironment& environment, std::ostream& out,
         std::ostream& err)
{
    const ParseResult parsed = ParseOptions(args, environment);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        out << UsageText();
        return 0;
    }
    if (const OptionError* error = std::get_if<OptionError>(&parsed)) {
        err << "quillory: " << error->message << "\nTry 'quillory --help' for the options.\n";
        return kExitUsage;
    }
    return Run(std::get<Options>(parsed), out, err);
}

int Run(const Options& options, std::ostream& out, std::ostream& err)
{
    if (!options.headless) {
        err << "quillory: the game window is not available yet; run it with --headless (see --help).\n";
        return kExitUsage;
    }

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir)) {
        err << "quillory: --data-dir: cannot use '" << options.dataDir << "' as the data folder"
            << (error ? ": " + error.message() : std::string(": it is not a folder")) << "\n";
        return kExitUsage;
    }

    const std::uint64_t seed = options.seed ? *options.seed : ChooseSeed();
    engine::Random::Seed(seed);
    framework::Log::Info("Random seed {0}", seed);

    engine::Application application;
    backends::HeadlessBackend backend(application, options.realtime);
    auto created = GameSession::Create(application, options.dataDir, options.assetsDir);
    if (const std::string* failure = std::get_if<std::string>(&created)) {
        err << "quillory: " << *failure << "\n";
        return 1;
    }
    const std::unique_ptr<GameSession> session = std::move(std::get<std::unique_ptr<GameSession>>(created));
    RunReport report;
    int exitCode = 0;
    {
        StopSignals signals;
        try {
            backend.Run(options.seconds, &StopSignals::Raised);
        } catch (const std::exception& failure) {
            framework::Log::Error("The run stopped at frame {0}: {1}", backend.Frames(), failure.what());
            exitCode = 1;
        }
    }

    report.SetNumber("game_seconds", backend.Seconds());
    report.SetInteger("frames", backend.Frames());
    // The current phase's class name; empty until the game's phases run.
    report.SetText("phase", session->CurrentPhase());
    out << report.ToJsonLine() << '\n';
    out.flush();
    return exitCode;
}

}  // namespace app
