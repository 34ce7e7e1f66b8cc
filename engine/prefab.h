// Templates (".prefab") and scenes (".scene"): JSON object trees that Instantiate / LoadScene turn into
// live objects.
//
// Node (a ".prefab" file is one node; a ".scene" file is {"name": "Main", "roots": [node, ...]}):
//   {
//     "name": "Item_Task",                  required, text
//     "active": true,                        default true
//     "transform": {"position": [x, y, z], "rotation": z | [x, y, z] (Euler degrees), "scale": [x, y, z]},
//     "rectTransform": { ... },              kept as-is for the UI layer (Transform::RectTransformData)
//     "components": [
//       {"type": "Quillory.TaskListItem", "enabled": true, "fields": {"Speed": 2, "m_Button": {"ref": "Button"}}}
//     ],
//     "children": [node, ...]
//   }
// Every key is optional except "name"; unknown keys are an error (a misspelt key would silently lose data).
// A reference is {"ref": "A/B"}: a path relative to the template root (a scene: to the scene, first segment
// = a root's name), "" is the root itself. Tween ids and clip names are plain text fields.
//
// Order inside Instantiate: the whole tree is built (objects, components constructed, "enabled" set), then
// every component's ReadFields runs (references resolve to the new objects), then the tree is attached to
// the parent, then Awake/OnEnable run in tree order for what is active - fields are in place before Awake,
// as with editor-set fields. Start follows in the next frame (component.h).
//
// Errors: Parse fails on invalid JSON (named with the byte position, engine/json_reader.h), a node nested
// deeper than Prefab::kMaxNodeDepth levels (a root is level 1), a wrong node structure, an unknown component
// type or a reference to a path missing from the template; Instantiate fails when a component's ReadFields throws (a
// field of the wrong type). The message names the asset, the node path and the cause; a failed instantiation leaves no
// objects behind and runs no hooks.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/result.h"
#include "engine/type_registry.h"

namespace engine {

class Component;
class GameObject;
class SceneInstance;
class Transform;

// Thrown by PrefabReader's readers (and by ReadFields implementations) to fail an instantiation.
class PrefabError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Prefab;

// Handed to Component::ReadFields. Each reader returns false and leaves `out` untouched when the key is
// absent (or null), and throws PrefabError naming the key when the value has the wrong type.
class PrefabReader {
public:
    PrefabReader(const Prefab& prefab, GameObject* root, std::vector<GameObject*> sceneRoots = {});

    const std::string& AssetName() const;

    bool Read(const nlohmann::json& fields, std::string_view key, bool& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, int& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, std::int64_t& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, float& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, double& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, std::string& out) const;
    bool Read(const nlohmann::json& fields, std::string_view key, Vector2& out) const;     // [x, y]
    bool Read(const nlohmann::json& fields, std::string_view key, Vector3& out) const;     // [x, y(, z)]
    bool Read(const nlohmann::json& fields, std::string_view key, Vector4& out) const;     // [x, y, z, w]
    bool Read(const nlohmann::json& fields, std::string_view key, Quaternion& out) const;  // z | [x, y, z]
    bool Read(const nlohmann::json& fields, std::string_view key,
              Color& out) const;  // "#RRGGBB(AA)" | [r, g, b(, a)] 0..1
    bool Read(const nlohmann::json& fields, std::string_view key,
              Color32& out) const;  // "#RRGGBB(AA)" | [r, g, b(, a)] 0..255
    bool Read(const nlohmann::json& fields, std::string_view key, Rect& out) const;  // [x, y, w, h]
    // Any other type nlohmann::json converts to (enums as integers, vectors of texts, ...).
    template <class T>
    bool Read(const nlohmann::json& fields, std::string_view key, T& out) const {
        const nlohmann::json* v = Field(fields, key);
        if (v == nullptr) return false;
        try {
            out = v->get<T>();
        } catch (const std::exception& e) {
            Fail(key, e.what());
        }
        return true;
    }
    // A field that may be absent: set when the field is there, left as it was when not.
    template <class T>
    bool Read(const nlohmann::json& fields, std::string_view key, std::optional<T>& out) const {
        T value{};
        if (!Read(fields, key, value)) return false;
        out = std::move(value);
        return true;
    }
    template <class T>
    bool Read(const nlohmann::json& fields, std::string_view key, std::vector<T>& out) const {
        const nlohmann::json* v = Field(fields, key);
        if (v == nullptr) return false;
        if (!v->is_array()) Fail(key, "expected an array");
        std::vector<T> items(v->size());
        for (std::size_t i = 0; i < v->size(); ++i) {
            nlohmann::json one = nlohmann::json::object();
            one["v"] = (*v)[i];
            Read(one, "v", items[i]);
        }
        out = std::move(items);
        return true;
    }

    // References {"ref": "A/B"}: to the object, its transform, or a component of T on it (a missing
    // component is an error). An explicit null gives a null reference.
    bool ReadRef(const nlohmann::json& fields, std::string_view key, GameObject*& out) const;
    bool ReadRef(const nlohmann::json& fields, std::string_view key, Transform*& out) const;
    template <class T>
    bool ReadRef(const nlohmann::json& fields, std::string_view key, T*& out) const {
        GameObject* target = nullptr;
        if (!ReadRef(fields, key, target)) return false;
        out = target ? ComponentOn<T>(target, key) : nullptr;
        return true;
    }
    template <class T>
    bool ReadRef(const nlohmann::json& fields, std::string_view key, Ref<T>& out) const {
        T* target = nullptr;
        if (!ReadRef(fields, key, target)) return false;
        out = target;
        return true;
    }
    // An array of references.
    template <class T>
    bool ReadRefs(const nlohmann::json& fields, std::string_view key, std::vector<T*>& out) const {
        const nlohmann::json* v = Field(fields, key);
        if (v == nullptr) return false;
        if (!v->is_array()) Fail(key, "expected an array of references");
        std::vector<T*> items;
        for (const auto& item : *v) {
            nlohmann::json one = nlohmann::json::object();
            one["v"] = item;
            T* target = nullptr;
            ReadRef(one, "v", target);
            items.push_back(target);
        }
        out = std::move(items);
        return true;
    }

    // The part of a ReadFields that depends on the fields alone: decode() builds a T from `fields` (it may
    // throw PrefabError). It may use the component's defaults (a template's component is freshly made every
    // time) but not its objects or any other state. For a template component's own fields the T is kept
    // with the template, so decode runs once per template, not once per instantiation; a decode that throws
    // keeps nothing, and the next instantiation fails the same way. Each decode function has a type T of
    // its own (T names what was decoded).
    template <class T, class Decode>
    const T& Decoded(const nlohmann::json& fields, Decode&& decode) const {
        if (m_decoded == nullptr || &fields != m_fields) {
            auto value = std::make_shared<const T>(decode());
            m_uncached.push_back(value);
            return *value;
        }
        const void* tag = &kDecodedTag<T>;
        for (const auto& [key, value] : *m_decoded)
            if (key == tag) return *static_cast<const T*>(value.get());
        auto value = std::make_shared<const T>(decode());
        m_decoded->emplace_back(tag, value);
        return *value;
    }
    // Decoded values by the address of their type's tag.
    using DecodedCache = std::vector<std::pair<const void*, std::shared_ptr<const void>>>;

    // The object at a path relative to the template root ("" = root); null when none.
    GameObject* Resolve(std::string_view path) const;
    GameObject* Root() const { return m_root; }

    // Throws PrefabError "field '<key>': <cause>".
    [[noreturn]] static void Fail(std::string_view key, std::string_view cause);
    // The value at key, null when absent or null. Throws when fields is not an object.
    static const nlohmann::json* Field(const nlohmann::json& fields, std::string_view key);

private:
    friend class PrefabBuilder;

    template <class T>
    T* ComponentOn(GameObject* target, std::string_view key) const;

    template <class T>
    static constexpr char kDecodedTag = 0;  // its address stands for the decoded type T

    const Prefab& m_prefab;
    GameObject* m_root;
    std::vector<GameObject*> m_sceneRoots;
    // The fields of the template component now reading and where its decoded values are kept.
    const nlohmann::json* m_fields = nullptr;
    DecodedCache* m_decoded = nullptr;
    mutable std::vector<std::shared_ptr<const void>> m_uncached;  // Decoded values of other fields
};

// A parsed, validated template or scene. Immutable and shareable; instantiate it any number of times. Only
// the caches of its components change on instantiating (ComponentSpec: the decoded fields, which depend on
// the template alone, and the type's registry entry, looked up again when the registry has changed).
class Prefab {
public:
    static constexpr int kMaxNodeDepth = 32;

    struct ComponentSpec {
        std::string type;
        bool enabled = true;
        nlohmann::json fields = nlohmann::json::object();
        // What the component's ReadFields decoded from `fields` (PrefabReader::Decoded), by the address
        // of the decoded type's tag; filled on the first instantiation. Instantiation runs on the main
        // thread only.
        mutable PrefabReader::DecodedCache decoded;
        // The registry entry of `type` found last and the registry generation it was found under.
        mutable const ComponentRegistry::Entry* entry = nullptr;
        mutable std::uint64_t entryGeneration = 0;
    };
    struct Node {
        std::string name;
        bool active = true;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        std::shared_ptr<const nlohmann::json> rectTransform;
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
    };

    // Kind from the asset name's extension: ".scene" is a scene, anything else a single-root template.
    static Result<std::shared_ptr<const Prefab>> Parse(std::string_view jsonText, std::string assetName);
    static Result<std::shared_ptr<const Prefab>> FromJson(const nlohmann::json& document, std::string assetName);
    static Result<std::shared_ptr<const Prefab>> LoadFile(const std::filesystem::path& file);

    const std::string& AssetName() const { return m_assetName; }
    bool IsScene() const { return m_isScene; }
    // Root node's name for a template; the scene's name ("name", else the file stem) for a scene.
    const std::string& Name() const { return m_name; }
    // One root for a template, the scene's roots for a scene.
    const std::vector<Node>& Roots() const { return m_roots; }

private:
    friend class PrefabBuilder;
    friend class World;

    std::string m_assetName;
    std::string m_name;
    bool m_isScene = false;
    std::vector<Node> m_roots;
    // What instantiating builds: the objects and components of all roots, and a template root's name
    // in an instance ("<name>(Clone)").
    std::size_t m_objectCount = 0;
    std::size_t m_componentCount = 0;
    std::string m_cloneName;
};

// Builds the template's tree under parent (local transform values from the template; null parent = root
// level of the current Application's world, or of parent's world). The root is named
// "<template root name>(Clone)". For a scene asset use World::LoadScene.
Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine

#include "engine/game_object.h"

namespace engine {
template <class T>
T* PrefabReader::ComponentOn(GameObject* target, std::string_view key) const {
    T* c = target->GetComponent<T>();
    if (c == nullptr) Fail(key, "the referenced object '" + target->Name() + "' has no component of the field's type");
    return c;
}
}  // namespace engine
