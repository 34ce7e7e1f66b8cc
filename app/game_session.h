// The game's composition root: the preference store in the data folder, every framework service with the
// asset source on the assets folder, the game's own components, the entry object and the phase machine
// with its seven phases, entered at ProcedureLaunch in the first framework update.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/run_report.h"
#include "engine/application.h"
#include "framework/framework_registry.h"
#include "framework/preference_store.h"
#include "game/core/localization/xml_localization_helper.h"

namespace framework {
class ProcedureComponent;
}

namespace app {

class GameSession {
public:
    // A session, or the error text when the preference store cannot be opened.
    static std::variant<std::unique_ptr<GameSession>, std::string> Create(engine::Application& application,
                                                                          const std::string& dataDir,
                                                                          const std::string& assetsDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    framework::FrameworkRegistry& Registry() { return m_Registry; }
    framework::IPreferenceStore& Store() { return *m_Store; }
    // The current phase's class name ("ProcedureMain"); empty before the first framework update.
    std::string CurrentPhase() const;
    // Opens the form of that asset name in the UI form table ("NewGiftForm", which no control opens), once the
    // main phase runs; false with the cause.
    bool OpenForm(const std::string& form, std::string& error);
    // The first load start-up could not do (the game waits where it failed); none while start-up goes well.
    std::optional<std::string> StartupFailure() const;
    // The game's keys of the run's JSON line: the phase, the saved coins, score, diamonds and level, the
    // checkouts of this run and the open UI forms.
    void Report(RunReport& report) const;

private:
    GameSession(engine::Application& application, std::unique_ptr<framework::IPreferenceStore> store,
                const std::string& assetsDir);

    engine::Application& m_Application;
    std::unique_ptr<framework::IPreferenceStore> m_Store;
    Quillory::XmlLocalizationHelper m_LocalizationHelper;
    framework::FrameworkRegistry m_Registry;
    // The phase machine, looked up once: the run loop asks it for a start-up failure every frame.
    framework::ProcedureComponent* m_Procedure = nullptr;
    bool m_Started = false;
};

}  // namespace app
