// Fast mode of the conveyors.
#include "game/restaurant/conveyor_base.h"

#include "game/data/dr_customer.h"

namespace Quillory {

void ConveyorBase::VipShown(const DRCustomer* customer) {
    if (customer == nullptr) {
        VipSpeed = 8.0f;
    } else if (customer->IsVip()) {
        VipSpeed = customer->VipSpeed();
    }
}

}  // namespace Quillory
