// Person: the do-nothing defaults of the operations that customers and the boss override.
#include "game/restaurant/person.h"

namespace Quillory {

void Person::GotAnBurger(const DRBurger* /*burger*/, bool /*isGolden*/) {}

bool Person::GotEnough() const { return false; }

}  // namespace Quillory
