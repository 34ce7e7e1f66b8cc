// Registers every entity logic and component type of the restaurant by the name that the entity manager
// and the scene and entity templates use. Called once at start-up, before the first template loads.
#pragma once

namespace Quillory {

void RegisterRestaurantTypes();

}  // namespace Quillory
