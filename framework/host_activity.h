// The two sides of the link to the mobile host. The game calls activity methods by name with text
// arguments; the host calls back the game's bridge by method name with one text argument. The platform
// layer (a backend) installs the player class; without one every call to the host is skipped.
#pragma once

#include <string>
#include <vector>

namespace framework {

// Receives the host's callbacks, delivered on the main thread in the frame's pre-frame step.
class IHostReceiver {
public:
    virtual ~IHostReceiver() = default;
    // Callbacks without an argument come with an empty one.
    virtual void OnHostMessage(const std::string& method, const std::string& argument) = 0;
};

// The host activity: methods called by name, every argument as text.
class IHostActivity {
public:
    virtual ~IHostActivity() = default;
    virtual void CallMethod(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

// The platform's player class: names the current activity and routes callbacks to one receiver. The
// installed instance outlives every component that holds it.
class HostPlayerClass {
public:
    virtual ~HostPlayerClass() = default;
    // The activity the game runs in now; null when there is none.
    virtual IHostActivity* CurrentActivity() = 0;
    // Null stops the delivery of callbacks.
    virtual void SetReceiver(IHostReceiver* receiver) = 0;

    // The installed player class; null outside a host platform.
    static HostPlayerClass* Installed() { return s_Installed; }
    static void Install(HostPlayerClass* playerClass) { s_Installed = playerClass; }

private:
    static inline HostPlayerClass* s_Installed = nullptr;
};

}  // namespace framework
