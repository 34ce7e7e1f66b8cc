// What tests read back from the stand-in host's recorded calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/stand_in_host.h"

namespace testsupport {

// The payloads (JSON texts) of the analytics events of that name the host was sent, in order.
inline std::vector<std::string> SentAnalytics(const backends::StandInHost& host, std::string_view eventName) {
    std::vector<std::string> sent;
    for (const auto& call : host.Calls())
        if (call.Method == "SendCustomEvent" && call.Arguments.at(0) == eventName) sent.push_back(call.Arguments.at(1));
    return sent;
}

// How many rewarded videos the host was asked to show.
inline int VideoRequests(const backends::StandInHost& host) {
    int count = 0;
    for (const auto& call : host.Calls()) count += call.Method == "ShowRewardVideo" ? 1 : 0;
    return count;
}

}  // namespace testsupport
