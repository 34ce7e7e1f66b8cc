// AnimationMethods: the methods that animation events may call by name, registered per component type at
// start-up (next to the type's template registration):
//
//   engine::AnimationMethods::Register<Quillory::BossShowForm>("OnBossShrinkCompleted",
//                                                             &Quillory::BossShowForm::OnBossShrinkCompleted);
//
// An event calls every method of its name registered for a type that a component of the animated object
// has (derived types included). Registering a name again for the same type replaces the method.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace engine {

class AnimationMethods {
public:
    AnimationMethods() = delete;

    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "AnimationMethods: T must be a component type");
        Add(
            std::move(name), typeid(T),
            [method](Component& c) {
                T* target = dynamic_cast<T*>(&c);
                if (target != nullptr) (target->*method)();
                return target != nullptr;
            },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }

    // Calls the registered methods of that name on the object's live components; returns how many ran.
    static int Invoke(GameObject& object, std::string_view name);
    // Whether a component of the object has a method of that name.
    static bool HasReceiver(const GameObject& object, std::string_view name);

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<bool(Component&)> call;  // false when the component is not of the type
        std::function<bool(const Component&)> accepts;
    };

    // Replaces an entry of the same name and type.
    static void Add(std::string name, std::type_index type, std::function<bool(Component&)> call,
                    std::function<bool(const Component&)> accepts);
    static std::vector<Entry>& Entries();
};

}  // namespace engine
