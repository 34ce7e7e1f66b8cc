// A host player class that records every activity call, installed for as long as it lives: tests of what
// the game asks of the mobile host read the calls back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/host_activity.h"

namespace testsupport {

class RecordingHost final : public framework::HostPlayerClass, public framework::IHostActivity {
public:
    struct Call {
        std::string Method;
        std::vector<std::string> Arguments;
    };

    RecordingHost() { Install(this); }
    ~RecordingHost() override {
        if (Installed() == this) Install(nullptr);
    }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    framework::IHostActivity* CurrentActivity() override { return this; }
    void SetReceiver(framework::IHostReceiver*) override {}
    void CallMethod(const std::string& method, const std::vector<std::string>& arguments) override {
        Calls.push_back({method, arguments});
    }

    // The arguments of every call of that method, in order.
    std::vector<std::vector<std::string>> ArgumentsOf(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const Call& call : Calls)
            if (call.Method == method) found.push_back(call.Arguments);
        return found;
    }

    std::vector<Call> Calls;
};

}  // namespace testsupport
