// TemplateTree: an object template (the JSON that engine::Prefab::Parse reads) laid out by object paths, so
// the restaurant tests build their templates from the names the restaurant looks up (scene_paths.h,
// plate_names.h, customer_names.h) instead of spelling those names again. Add creates the objects missing
// along a path; the order of first mention is the order of the children.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/prefab.h"

namespace Quillory::testing {

// The name of an instance of the template of that name.
inline std::string CloneName(std::string_view templateName) { return std::string(templateName) + "(Clone)"; }

class TemplateTree {
public:
    explicit TemplateTree(std::string_view rootName) : m_Root(NewNode(rootName)) {}

    // The object at path below the root ("" is the root), made with its missing ancestors; the components
    // are appended to the ones it has.
    TemplateTree& Add(std::string_view path, const nlohmann::json& components = nlohmann::json::array()) {
        nlohmann::json& node = NodeAt(path);
        for (const nlohmann::json& component : components) node["components"].push_back(component);
        return *this;
    }
    // The same, and the object's local position.
    TemplateTree& AddAt(std::string_view path, engine::Vector3 position,
                        const nlohmann::json& components = nlohmann::json::array()) {
        Add(path, components);
        NodeAt(path)["transform"]["position"] = {position.x, position.y, position.z};
        return *this;
    }

    std::string Json() const { return m_Root.dump(); }

    // A component list of one component of that type, with its fields.
    static nlohmann::json Component(std::string_view type, const nlohmann::json& fields = nlohmann::json::object()) {
        return nlohmann::json::array({{{"type", std::string(type)}, {"fields", fields}}});
    }

    // An instance of the template as a root of the world; null (with a failure) when it does not load.
    engine::GameObject* Instantiate() const {
        auto prefab = engine::Prefab::Parse(Json(), m_Root["name"].get<std::string>());
        if (!prefab.Ok()) {
            ADD_FAILURE() << prefab.Error();
            return nullptr;
        }
        auto made = engine::Instantiate(*prefab.Value());
        if (!made.Ok()) {
            ADD_FAILURE() << made.Error();
            return nullptr;
        }
        return made.Value();
    }

private:
    static nlohmann::json NewNode(std::string_view name) {
        return {{"name", std::string(name)},
                {"children", nlohmann::json::array()},
                {"components", nlohmann::json::array()}};
    }

    nlohmann::json& NodeAt(std::string_view path) {
        nlohmann::json* node = &m_Root;
        while (!path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            nlohmann::json* child = nullptr;
            for (nlohmann::json& candidate : (*node)["children"])
                if (candidate["name"].get<std::string>() == name) child = &candidate;
            if (child == nullptr) {
                (*node)["children"].push_back(NewNode(name));
                child = &(*node)["children"].back();
            }
            node = child;
        }
        return *node;
    }

    nlohmann::json m_Root;
};

}  // namespace Quillory::testing
