// The counter behind the per-class event ids.
#include "framework/game_event_args.h"

namespace framework {

int NextEventId() {
    static int next = 0;
    return ++next;
}

}  // namespace framework
