// TypeRegistry<Base>: creates objects by full type name ("Quillory.Plate", "engine.SpriteRenderer") for one
// base type: components named in templates, and later data rows, phases, forms and entity logic. One
// registry per base type, process-wide; registration is explicit (call Register in a start-up function,
// static self-registration is dropped by the linker from static libraries).
//
//   engine::TypeRegistry<engine::Component>::Instance().Register<Quillory::Plate>("Quillory.Plate");
//   auto row = engine::TypeRegistry<framework::DataRowBase>::Instance().Create("Quillory.DRScene");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;
    struct Entry {
        std::string name;
        std::type_index type;
        Factory create;
    };

    static TypeRegistry& Instance() {
        static TypeRegistry registry;
        return registry;
    }

    // Registers T (default-constructible, derived from Base) under fullName; a second registration of the
    // same name replaces the first.
    template <class T>
    void Register(std::string fullName) {
        static_assert(std::is_base_of_v<Base, T>, "TypeRegistry: T must derive from the registry's base");
        Register(std::move(fullName), typeid(T), [] { return std::unique_ptr<Base>(new T()); });
    }
    void Register(std::string fullName, std::type_index type, Factory create) {
        Unregister(fullName);
        ++m_generation;
        m_byType.insert_or_assign(type, fullName);
        std::string key = fullName;
        m_byName.insert_or_assign(std::move(key), Entry{std::move(fullName), type, std::move(create)});
    }
    void Unregister(std::string_view fullName) {
        auto it = m_byName.find(fullName);
        if (it == m_byName.end()) return;
        auto byType = m_byType.find(it->second.type);
        if (byType != m_byType.end() && byType->second == fullName) m_byType.erase(byType);
        m_byName.erase(it);
        ++m_generation;
    }
    // Changes whenever a name is registered or unregistered: an Entry found under an unchanged generation
    // is still the entry of its name.
    std::uint64_t Generation() const { return m_generation; }

    bool Contains(std::string_view fullName) const { return m_byName.find(fullName) != m_byName.end(); }
    const Entry* Find(std::string_view fullName) const {
        auto it = m_byName.find(fullName);
        return it == m_byName.end() ? nullptr : &it->second;
    }
    // Null when the name is unknown.
    std::unique_ptr<Base> Create(std::string_view fullName) const {
        const Entry* e = Find(fullName);
        return e ? e->create() : nullptr;
    }
    // Registered name of a type (null when not registered). Look up a dynamic type with typeid(*object).
    const std::string* NameOf(std::type_index type) const {
        auto it = m_byType.find(type);
        return it == m_byType.end() ? nullptr : &it->second;
    }
    template <class T>
    const std::string* NameOf() const {
        return NameOf(typeid(T));
    }
    // All names in alphabetical order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, entry] : m_byName) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Entry, std::less<>> m_byName;
    std::unordered_map<std::type_index, std::string> m_byType;
    std::uint64_t m_generation = 1;
};

// The registry of component types named in templates and scenes.
using ComponentRegistry = TypeRegistry<Component>;

template <class T>
void RegisterComponent(std::string fullName) {
    ComponentRegistry::Instance().Register<T>(std::move(fullName));
}

}  // namespace engine
