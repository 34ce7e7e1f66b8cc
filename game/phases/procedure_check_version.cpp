// The version-check phase.
#include "game/phases/procedure_check_version.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/log.h"
#include "framework/resource_component.h"
#include "framework/unused_components.h"
#include "game/core/build_data_component.h"
#include "game/core/build_info.h"
#include "game/core/game_entry.h"
#include "game/core/localization/json_helper.h"
#include "game/phases/procedure_preload.h"

namespace Quillory {

// Initialises the resources, then moves to the preload phase. The completion callback only sets a
// flag, and OnUpdate makes the state change because it has the owner that the callback lacks. The
// web handlers deal with a version reply: a failed request, or a reply that does not force an
// update, starts the resource initialisation, while a forced update or an unreadable reply does
// not.
void ProcedureCheckVersion::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Cleared before InitResources is called, so a callback that ran at once would not have its
    // result overwritten.
    m_InitResourcesComplete = false;
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());
    RequestVersion();
    // The callback holds this, so the phase object must outlive the initialisation.
    GameEntry::Resource()->InitResources([this] { OnInitResourcesComplete(); });
}

void ProcedureCheckVersion::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (m_InitResourcesComplete) ChangeState<ProcedurePreload>(owner);
}

void ProcedureCheckVersion::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers());
    ProcedureBase::OnLeave(owner, isShutdown);
}

framework::EventSubscriptions ProcedureCheckVersion::EventHandlers() {
    return {{framework::WebRequestSuccessEventArgs::EventId(), {this, &ProcedureCheckVersion::OnWebRequestSuccess}},
            {framework::WebRequestFailureEventArgs::EventId(), {this, &ProcedureCheckVersion::OnWebRequestFailure}}};
}

void ProcedureCheckVersion::OnInitResourcesComplete() {
    m_InitResourcesComplete = true;
    framework::Log::Info("Init resources complete.");
}

void ProcedureCheckVersion::OnWebRequestSuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::WebRequestSuccessEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    const std::vector<unsigned char>& bytes = args.GetWebResponseBytes();
    VersionInfo versionInfo;
    try {
        // The bytes are copied into a string because the parser takes text. JSON errors alone are
        // caught here, and they end the handler before it reaches the resource step.
        versionInfo = JsonHelper::ToObject<VersionInfo>(std::string(bytes.begin(), bytes.end()));
    } catch (const nlohmann::json::exception&) {
        framework::Log::Error("Parse VersionInfo failure.");
        return;
    }
    // The build info can be empty, in which case the local version is logged as an empty string.
    const auto& buildInfo = GameEntry::BuildData()->BuildInfo();
    framework::Log::Info("Latest game version is '{0}', local game version is '{1}'.", versionInfo.LatestGameVersion,
                         buildInfo ? buildInfo->GameVersion : std::string());
    // The reply's version text is only logged; ForceGameUpdate alone decides whether the phase
    // goes on.
    if (!versionInfo.ForceGameUpdate) GameEntry::Resource()->InitResources([this] { OnInitResourcesComplete(); });
}

void ProcedureCheckVersion::OnWebRequestFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::WebRequestFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    framework::Log::Warning("Check version failure.");
    // A failed check does not hold the player up: it is logged as a warning, not as a start-up
    // failure.
    GameEntry::Resource()->InitResources([this] { OnInitResourcesComplete(); });
}

}  // namespace Quillory
