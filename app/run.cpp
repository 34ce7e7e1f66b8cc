// The run: input script, data folder, seed, engine and backend, the frame loop, the report.
#include "app/run.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <variant>
#include <vector>

#include "app/data_folder_lock.h"
#include "app/game_session.h"
#include "app/input_script.h"
#include "app/input_script_player.h"
#include "app/run_report.h"
#include "backends/headless/headless_backend.h"
#include "backends/headless/stand_in_host.h"
#include "backends/sdl/screenshot.h"
#include "backends/sdl/sdl_audio_device.h"
#include "backends/sdl/sdl_window_backend.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/random.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/sound_component.h"

namespace app {

namespace {

// Carries one run from parsed options to an exit code. Main parses and stops at help or a bad
// argument; Run then prepares the script, the data folder, the seed and one of two backends,
// builds the session and host on the application, and lets the backend step frames. Hooks tie the
// pieces together before each frame, while this flag, set by the signal handler, is read by the
// stop condition. The order of the locals in Run matters: they are destroyed in reverse, so later
// ones may refer to earlier ones.
volatile std::sig_atomic_t s_StopSignal = 0;

// Does no more than store to the flag, as little else is permitted inside a signal handler.
extern "C" void OnStopSignal(int) { s_StopSignal = 1; }

// SIGINT and SIGTERM end a run at the next frame, so the report is still written.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in, so a signal left from an earlier run does not end
        // this one, and one arriving just after they are installed is not lost.
        s_StopSignal = 0;
        m_PreviousInt = std::signal(SIGINT, OnStopSignal);
        m_PreviousTerm = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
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

std::uint64_t ChooseSeed() {
    std::random_device device;
    // random_device yields 32 bits a draw, so one draw fills the upper half and the other the
    // lower.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int Main(std::span<const std::string_view> args, const OptionEnvironment& environment, std::ostream& out,
         std::ostream& err) {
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

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    // A bad input script is refused before anything runs.
    std::vector<ScriptAction> script;
    if (!options.input.empty()) {
        auto loaded = LoadInputScript(options.input);
        if (const std::string* failure = std::get_if<std::string>(&loaded)) {
            err << "quillory: " << *failure << "\n";
            return kExitUsage;
        }
        script = std::move(std::get<std::vector<ScriptAction>>(loaded));
    }

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir)) {
        err << "quillory: --data-dir: cannot use '" << options.dataDir << "' as the data folder"
            << (error ? ": " + error.message() : std::string(": it is not a folder")) << "\n";
        return kExitUsage;
    }
    // A second instance on the folder stops here, before it writes anything.
    auto locked = DataFolderLock::Acquire(options.dataDir);
    if (const std::string* failure = std::get_if<std::string>(&locked)) {
        err << "quillory: " << *failure << "\n";
        return 1;
    }
    // Declared ahead of the session and the host, so it is destroyed after them: the host's
    // destructor still writes to the data folder, and that write has to happen under the lock.
    const std::unique_ptr<DataFolderLock> folderLock = std::move(std::get<std::unique_ptr<DataFolderLock>>(locked));

    const std::uint64_t seed = options.seed ? *options.seed : ChooseSeed();
    // Seeding comes before the application and session are built, so random numbers drawn during
    // their set-up already follow the seed.
    engine::Random::Seed(seed);
    framework::Log::Info("Random seed {0}", seed);

    engine::Application application;
    // A window unless headless; a screenshot run steps like a headless one.
    const framework::FolderAssetSource assets(options.assetsDir);
    // One of the two is set from here on; the code below tests window and takes headless
    // otherwise.
    std::optional<backends::HeadlessBackend> headless;
    std::unique_ptr<backends::SdlWindowBackend> window;
    if (options.headless || !options.screenshot.empty()) {
        headless.emplace(application, options.realtime);
    } else {
        try {
            window = std::make_unique<backends::SdlWindowBackend>(application, assets);
        } catch (const std::exception& failure) {
            err << "quillory: " << failure.what() << " (run it with --headless to play without a window)\n";
            return 1;
        }
    }
    auto created = GameSession::Create(application, options.dataDir, options.assetsDir);
    if (const std::string* failure = std::get_if<std::string>(&created)) {
        err << "quillory: " << *failure << "\n";
        return 1;
    }
    const std::unique_ptr<GameSession> session = std::move(std::get<std::unique_ptr<GameSession>>(created));
    const framework::LocalizationComponent* localization =
        session->Registry().GetComponent<framework::LocalizationComponent>();
    // The desktop's host, installed before the bridge starts in the first frame. It keeps the moment the run
    // ends in the data folder and reports the absence once the main phase can pay the offline earnings.
    backends::StandInHost host(application, options.dataDir);
    host.SetPreferenceStore(&session->Store());
    // Declared ahead of the hook so that the lambda can name its own id. The hook waits frame by
    // frame for the main phase, launches the host once and then removes itself.
    engine::Application::HookId launchHook = 0;
    launchHook = application.AddHook(engine::FrameStep::PreFrame, [&] {
        if (session->CurrentPhase() != "ProcedureMain") return;
        host.Launch();
        application.RemoveHook(launchHook);
    });
    if (window) {
        session->Registry().GetComponent<framework::SoundComponent>()->SetAudioDevice(backends::OpenAudioDevice());
        // Handed over before each frame, so a change of language reaches the window's scene
        // without a notification.
        application.AddHook(engine::FrameStep::PreFrame,
                            [&window, localization] { window->Scene().SetLanguage(localization->Language()); });
        host.SetAnswerProvider(&window->Panels());
        window->SetPresenceHandler([&host](bool present) {
            if (present)
                host.ComeBack();
            else
                host.GoToBackground();
        });
    }
    auto seconds = [&] { return window ? window->Seconds() : headless->Seconds(); };
    auto frames = [&] { return window ? window->Frames() : headless->Frames(); };
    auto writeShot = [&](const std::string& file, std::string& problem) {
        return backends::WriteScreenshot(application.GetWorld(), assets, localization->Language(), file, problem);
    };
    // The script's input joins the backend's own (the window's mouse; none headless) until the run ends.
    std::optional<InputScriptPlayer> player;
    std::optional<engine::CombinedInput> input;
    // Read after the backend is built, because the headless constructor sets the source itself;
    // the same pointer goes back in after the loop.
    engine::IInputSource* const backendInput = engine::Input::Source();
    if (!options.input.empty()) {
        player.emplace(application, std::move(script), host,
                       InputScriptPlayer::Services{seconds, writeShot,
                                                   [&session](const std::string& form, std::string& problem) {
                                                       return session->OpenForm(form, problem);
                                                   },
                                                   headless && !options.realtime},
                       err);
        input.emplace(backendInput, *player);
        engine::Input::SetSource(&*input);
    }
    // Start-up that failed keeps the game waiting: the window shows why until it is closed, a headless run
    // ends at once.
    if (window)
        application.AddHook(engine::FrameStep::PreFrame, [&window, &session] {
            if (auto failure = session->StartupFailure()) window->ShowMessage("The game could not start.", *failure);
        });
    auto stop = [&] { return StopSignals::Raised() || (!window && session->StartupFailure()); };
    RunReport report;
    int exitCode = 0;
    {
        // The handlers stay in place for the loop alone. Once the block ends, the previous ones
        // are back, so a further Ctrl-C while the report is written acts as it did before the run.
        StopSignals signals;
        try {
            if (window)
                window->Run(options.seconds, stop);
            else
                headless->Run(options.seconds, stop);
        } catch (const std::exception& failure) {
            // An exception ends the loop but not the function: the report still goes out, with
            // exit code 1.
            framework::Log::Error("The run stopped at frame {0}: {1}", frames(), failure.what());
            exitCode = 1;
        }
    }
    // The combined input and the player are locals of this function, so the global source must
    // stop pointing at them before Run returns and destroys them.
    engine::Input::SetSource(backendInput);

    if (auto failure = session->StartupFailure()) {
        err << "quillory: start-up failed: " << *failure << "\n";
        exitCode = 1;
    }
    std::string problem;
    if (!options.screenshot.empty() && exitCode == 0 && !writeShot(options.screenshot, problem)) {
        err << "quillory: " << problem << "\n";
        exitCode = 1;
    }
    if (player && player->ShotFailed()) exitCode = 1;

    // Reached after a failed loop or start-up as well, so a reader of standard output gets the
    // line even when the exit code is 1. The earlier returns, such as a refused script or a held
    // lock, print no line.
    report.SetNumber("game_seconds", seconds());
    report.SetInteger("frames", frames());
    session->Report(report);
    out << report.ToJsonLine() << '\n';
    out.flush();
    return exitCode;
}

}  // namespace app
