// Start-up wiring of the whole game, the one place that sees every folder of it: the component types its
// templates name, the entity and UI groups, the phases, and the host bridge's hooks into the game. Called
// once at start-up by the composition root, before the first template loads.
#pragma once

#include <memory>
#include <vector>

namespace framework {
class EntityComponent;
class ProcedureBase;
class UIComponent;
}  // namespace framework

namespace Quillory {

class MobileSDKComponent;

// Every component type of the game by the name its templates use: the scene camera's adapter
// ("Quillory.QVCamera"), the restaurant's types and the forms.
void RegisterGameTypes();
// Entity groups "BackgroundGroup", "HamburgGroup", "Customer" and "Path"; UI groups "Main", "Dialog" and
// "Tip" (the groups of the form table), in rising depth. Groups that exist already are kept.
void AddGameGroups(framework::EntityComponent& entities, framework::UIComponent& ui);
// One instance of each of the seven phases.
std::vector<std::unique_ptr<framework::ProcedureBase>> CreateProcedures();
// What the bridge does in the game when the host calls back: the player level it reports, the run state's
// advertisement time and offline check, the tip toast and the flags a restored product sets.
void ConnectHostHooks(MobileSDKComponent& mobileSdk);

}  // namespace Quillory
