// Test helper for the engine's tests: a component that writes each hook it receives into a shared log.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace enginetest {

// Lines "<label>.<Hook>" in call order.
struct HookLog {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

class Probe : public engine::Component {
public:
    HookLog* log = nullptr;
    std::string label = "probe";
    bool logUpdates = true;  // Update/FixedUpdate lines

    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) Write("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (logUpdates) Write("FixedUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        if (log != nullptr) log->Add(label + "." + hook);
    }
};

// A Probe whose log is in place before Awake, which runs inside AddComponent:
// AddComponent<LoggedProbe>(&log, "a").
class LoggedProbe : public Probe {
public:
    LoggedProbe(HookLog* l, std::string name) {
        log = l;
        label = std::move(name);
    }
};

}  // namespace enginetest
