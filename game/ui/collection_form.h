// CollectionForm: the album of every scene's bosses (no user data). A boss the player has beaten (the saved
// last beaten boss of its scene is at least its challenge id) shows its picture; the others show a shade
// (regular bosses, "<UIPrefab>_Shade") or a blocked picture (final bosses, "<UIPrefab>_Block"), and a final
// boss's slot shows its name plate "Image_Name" once beaten, "Image_Name_Block" before (the first of each
// name below the slot's parent). Two routines fill the album side by side, one boss each per frame: the
// final bosses in table order, and the regular bosses scene by scene. On close every picture is destroyed,
// so each opening starts from empty slots, and the list from its top. A boss without a slot (a scene id above the
// album's, or more regular bosses than its scene has slots) is left out with a warning.
//
// Template fields (references, all required): BigBosses (one slot per scene, scene id - 1) and SmallBosses1
// ... SmallBosses8 (the slots of each scene's regular bosses, in the order of their challenge rows), arrays
// of objects with rectangles; the pictures are made as their children.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "game/ui/ugui_form.h"

namespace engine {
class GameObject;
}

namespace Quillory {

class CollectionForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.CollectionForm";
    // Scene ids 1 to this many have slots.
    static constexpr int SceneSlots = 8;
    static constexpr const char* NameNode = "Image_Name";
    static constexpr const char* BlockedNameNode = "Image_Name_Block";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Starts the two routines that fill the album.
    void InitAllBossesStatus();
    // Requests the picture (with its "_Block" or "_Shade" suffix when not beaten) and makes it under the slot
    // once it has loaded; a final boss's name plates show at once.
    void LoadBossAsset(engine::GameObject* slot, std::string assetName, bool isActive, bool isBigBoss);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    engine::Routine LoadBigBossesCo();
    engine::Routine LoadSmallBossesCo();

    std::vector<engine::Ref<engine::GameObject>> BigBosses;
    std::array<std::vector<engine::Ref<engine::GameObject>>, SceneSlots> SmallBosses;
    // The pictures made in this opening.
    std::vector<engine::Ref<engine::GameObject>> mCachedObjects;
    // Counts the openings, so that a picture arriving after its opening has closed is dropped.
    std::uint64_t m_Opening = 0;
};

}  // namespace Quillory
