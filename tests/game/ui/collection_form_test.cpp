// The boss album from its shipped template: the pictures of the bosses beaten, the shades of the regular
// bosses and the blocked picture and name plate of a final boss not beaten, filled one boss per frame, and a
// reopened album made afresh.
#include "game/ui/collection_form.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/ui/boss_dialog_fixture.h"

namespace Quillory::testing {
namespace {

class CollectionFormTest : public BossDialogTest {
protected:
    // The live picture in a slot, empty when none ("?" when more than one).
    std::string Picture(const CollectionForm* form, const std::string& slots, int index) const {
        std::string name;
        int count = 0;
        const engine::Transform* slot = Field(form, slots, index)->GetTransform();
        for (int i = 0; i < slot->ChildCount(); ++i)
            if (slot->GetChild(i)->GetGameObject()->IsAlive()) {
                name = slot->GetChild(i)->GetGameObject()->Name();
                ++count;
            }
        return count > 1 ? "?" : name;
    }
    // The name plate of a final boss's slot that shows ("Image_Name", "Image_Name_Block", or both/none).
    std::string NamePlate(const CollectionForm* form, int scene) const {
        const engine::Transform* parent = Field(form, "BigBosses", scene - 1)->GetTransform()->Parent();
        const bool name = parent->Find(CollectionForm::NameNode)->GetGameObject()->ActiveSelf();
        const bool blocked = parent->Find(CollectionForm::BlockedNameNode)->GetGameObject()->ActiveSelf();
        return name == blocked ? "?" : name ? CollectionForm::NameNode : CollectionForm::BlockedNameNode;
    }
};

TEST_F(CollectionFormTest, BeatenBossesShowTheirPicturesAndTheOthersTheirShadesOrBlockedPictures) {
    SaveData.SetPrevBossId(2, 1);
    CollectionForm* form = Open<CollectionForm>(CollectionDialog);
    ASSERT_NE(form, nullptr);
    // One boss per routine per frame: scene 1's final boss and its first regular boss come first.
    EXPECT_EQ(Picture(form, "SmallBosses1", 1), "");
    Step(6);
    EXPECT_EQ(Picture(form, "SmallBosses1", 0), "UIBoss1_Small1(Clone)");
    EXPECT_EQ(Picture(form, "SmallBosses1", 1), "UIBoss1_Small2(Clone)");
    EXPECT_EQ(Picture(form, "SmallBosses1", 2), "UIBoss1_Small3_Shade(Clone)");
    EXPECT_EQ(Picture(form, "BigBosses", 0), "UIBoss1_Big_Block(Clone)");
    EXPECT_EQ(NamePlate(form, 1), CollectionForm::BlockedNameNode);
    EXPECT_EQ(Picture(form, "SmallBosses2", 0), "UIBoss2_Small1_Shade(Clone)");
    EXPECT_EQ(Picture(form, "BigBosses", 1), "UIBoss2_Big_Block(Clone)");
    // Scenes without bosses in the table keep empty slots.
    EXPECT_EQ(Picture(form, "BigBosses", 2), "");
    form->Close();
    Step(2);
    EXPECT_EQ(Picture(form, "SmallBosses1", 0), "");

    // Reopened after the final boss of scene 1 was beaten: a fresh set, nothing left from before.
    SaveData.SetPrevBossId(4, 1);
    form = Open<CollectionForm>(CollectionDialog);
    Step(6);
    EXPECT_EQ(Picture(form, "SmallBosses1", 2), "UIBoss1_Small3(Clone)");
    EXPECT_EQ(Picture(form, "BigBosses", 0), "UIBoss1_Big(Clone)");
    EXPECT_EQ(NamePlate(form, 1), CollectionForm::NameNode);
    EXPECT_EQ(NamePlate(form, 2), CollectionForm::BlockedNameNode);
}

}  // namespace
}  // namespace Quillory::testing
