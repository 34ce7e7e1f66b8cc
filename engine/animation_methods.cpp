// AnimationMethods: the registry behind animation events.
#include "engine/animation_methods.h"

#include "engine/game_object.h"

namespace engine {

// Keeps one process-wide list of named methods, which Add fills and which Invoke and HasReceiver
// scan in full for name matches against an object's components. The list is a function-local
// static built on first use, so a registration that runs during static initialisation finds it
// ready.
std::vector<AnimationMethods::Entry>& AnimationMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void AnimationMethods::Add(std::string name, std::type_index type, std::function<bool(Component&)> call,
                           std::function<bool(const Component&)> accepts) {
    // Must come before the push, which moves the name away.
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name && e.type == type; });
    Entries().push_back({std::move(name), type, std::move(call), std::move(accepts)});
}

int AnimationMethods::Invoke(GameObject& object, std::string_view name) {
    // IsAlive is asked again before each call, because an earlier method may have destroyed the
    // component.
    int calls = 0;
    for (Component* component : object.Components())
        for (const Entry& entry : Entries())
            if (entry.name == name && component->IsAlive() && entry.call(*component)) ++calls;
    return calls;
}

bool AnimationMethods::HasReceiver(const GameObject& object, std::string_view name) {
    for (const Component* component : object.Components())
        for (const Entry& entry : Entries())
            if (entry.name == name && entry.accepts(*component)) return true;
    return false;
}

}  // namespace engine
