// The record by which the ad-earning dialog tells the main screen and the tutorial guide that the earning
// boost bought with videos changed (a video added time, or the tutorial granted the first boost). The boost
// itself lives in the save data, so the record carries nothing.
#pragma once

#include "framework/game_event_args.h"

namespace Quillory {

class AdEarningEvent : public framework::GameEventArgsOf<AdEarningEvent> {};

}  // namespace Quillory
