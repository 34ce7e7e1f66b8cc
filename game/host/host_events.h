// The event records of the host bridge: a purchase result and a restored product.
#pragma once

#include <string>

#include "framework/game_event_args.h"

namespace Quillory {

// EventData: the purchase record as JSON on success, the failure message otherwise.
class ProductBoughtArgs : public framework::GameEventArgsOf<ProductBoughtArgs> {
public:
    std::string EventData;
    bool Success = false;
};

class ProductRestoreArgs : public framework::GameEventArgsOf<ProductRestoreArgs> {
public:
    std::string ProductId;
};

}  // namespace Quillory
