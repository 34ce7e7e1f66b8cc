// Registers every form logic type by the name that the form templates use. Called once at start-up, before
// the first form template loads.
#pragma once

namespace Quillory {

void RegisterUITypes();

}  // namespace Quillory
