// Start-up wiring of the application core: the component types its templates name, and the entity and UI
// groups the game shows its entities and forms in. Called once at start-up, before the first template
// loads and before the main phase shows anything.
#pragma once

namespace framework {
class EntityComponent;
class UIComponent;
}  // namespace framework

namespace Quillory {

// "Quillory.QVCamera" (the scene camera's adapter) and "Quillory.GameForm" (the main game screen).
void RegisterCoreTypes();
// Entity groups "BackgroundGroup", "HamburgGroup", "Customer" and "Path"; UI groups "Main", "Dialog" and
// "Tip" (the groups of the form table), in rising depth. Groups that exist already are kept.
void AddGameGroups(framework::EntityComponent& entities, framework::UIComponent& ui);

}  // namespace Quillory
