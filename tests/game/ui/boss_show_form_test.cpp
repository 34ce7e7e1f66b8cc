// The final boss's introduction from its shipped template: the boss over its shade and its name, the clip
// that ends by closing the dialog and telling the scene, the same again on a reused dialog (with only the new
// boss's pictures), and the back key that does not cut it short.
#include "game/ui/boss_show_form.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/ui/boss_dialog_fixture.h"

namespace Quillory::testing {
namespace {

class BossShowFormTest : public BossDialogTest {
protected:
    // The names of the live pictures under a container.
    std::string Pictures(const BossShowForm* form, const std::string& container) const {
        std::string names;
        const engine::Transform* parent = Field(form, container)->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->GetGameObject()->IsAlive())
                names += (names.empty() ? "" : " ") + parent->GetChild(i)->GetGameObject()->Name();
        return names;
    }
};

TEST_F(BossShowFormTest, TheIntroductionShowsTheBossAndClosesWhenItsClipEnds) {
    const struct {
        int Scene;
        const char* Boss;
        const char* Shade;
        const char* Name;
    } cases[] = {{1, "UIBoss1_Big(Clone)", "UIBoss1_Big_Shade(Clone)", "Grumbly Gus"},
                 {2, "UIBoss2_Big(Clone)", "UIBoss2_Big_Shade(Clone)", "Madame Marmelade"}};
    SaveData.SetPrevBossId(3, 1);
    SaveData.SetPrevBossId(5, 2);
    BossShowForm* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveData.SetCurrentLevel(c.Scene);
        BossShowForm* form = Open<BossShowForm>(BossShowDialog);
        ASSERT_NE(form, nullptr);
        if (first == nullptr) first = form;
        EXPECT_EQ(form, first);
        Step(1);
        EXPECT_EQ(Pictures(form, "BossContainer"), c.Boss);
        EXPECT_EQ(Pictures(form, "BossShadeContainer"), c.Shade);
        EXPECT_EQ(TextOf(form, "TxtBossName"), c.Name);
        // The back key does not end it.
        form->AndroidBackButtonClicked();
        Services.Harness.StepSeconds(2.5);
        EXPECT_TRUE(IsOpen(form));
        EXPECT_EQ(IntroductionsEnded, c.Scene - 1);
        Services.Harness.StepSeconds(0.6);
        EXPECT_FALSE(IsOpen(form));
        EXPECT_EQ(IntroductionsEnded, c.Scene);
    }
}

}  // namespace
}  // namespace Quillory::testing
