/*
 * Registers components that write down their calls and checks the order in which the registry
 * updates them and shuts them down. The order follows the priority given to the constructor, not
 * the order of registration, and shutdown runs it backwards.
 */
#include "framework/framework_registry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace framework {
namespace {

// Outlives the registry, so calls made while the registry is destroyed would be recorded too.
std::vector<std::string> g_Calls;

class Recorder : public FrameworkComponent {
public:
    Recorder(std::string name, int priority) : FrameworkComponent(priority), m_Name(std::move(name)) {}
    void Update(float, float) override { g_Calls.push_back("update " + m_Name); }
    void Shutdown() override { g_Calls.push_back("shutdown " + m_Name); }

private:
    std::string m_Name;
};

// Each priority gets a class of its own because the registry looks components up by type.
class ProcedureLike : public Recorder {
public:
    ProcedureLike() : Recorder("procedure", UpdatePriority::Procedure) {}
};
class EventLike : public Recorder {
public:
    EventLike() : Recorder("event", UpdatePriority::Event) {}
};
class ResourceLike : public Recorder {
public:
    ResourceLike() : Recorder("resource", UpdatePriority::Resource) {}
};
class Absent : public FrameworkComponent {};

TEST(FrameworkRegistryTest, UpdatesByPriorityShutsDownInReverseOnce) {
    g_Calls.clear();
    {
        FrameworkRegistry registry;
        auto& procedure = registry.Add<ProcedureLike>();
        registry.Add<EventLike>();
        EXPECT_EQ(registry.GetComponent<ProcedureLike>(), &procedure);
        EXPECT_EQ(registry.GetComponent<Absent>(), nullptr);
        registry.Add<Absent>();  // its Update does nothing

        registry.Update(0.1f, 0.1f);
        // One registered after updates began takes its place in the order.
        registry.Add<ResourceLike>();
        registry.Update(0.1f, 0.1f);
        registry.Shutdown();
        // After the shutdown this update reaches no component, and the end of the scope does not
        // shut them down a second time.
        registry.Update(0.1f, 0.1f);
    }
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"update event", "update procedure", "update resource", "update event",
                                                 "update procedure", "shutdown procedure", "shutdown event",
                                                 "shutdown resource"}));
}

}  // namespace
}  // namespace framework
