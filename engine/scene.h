// SceneInstance: the root objects of one loaded scene asset (World::LoadScene). Unloading destroys them.
#pragma once

#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class GameObject;
class World;

class SceneInstance {
public:
    SceneInstance(World* world, std::string name, std::string assetName)
        : m_world(world), m_name(std::move(name)), m_assetName(std::move(assetName)) {}

    const std::string& Name() const { return m_name; }
    const std::string& AssetName() const { return m_assetName; }
    // Roots still alive, in file order.
    std::vector<GameObject*> Roots() const;
    World* GetWorld() const { return m_world; }

private:
    friend class World;
    World* m_world;
    std::string m_name;
    std::string m_assetName;
    std::vector<Ref<GameObject>> m_roots;
};

}  // namespace engine
