// SwitchPanels: the toggle on its object shows the menu when on and the panel when off; without a toggle it
// only logs an error.
#include "game/ui/switch_panels.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_toggle.h"
#include "tests/game/ui/form_fixture.h"

namespace Quillory::testing {
namespace {

// Builds a small object from inline JSON with SwitchPanels, two children named Menu and Panel and,
// on request, a toggle, then checks which child is active or what was logged. Make does the whole
// setup, and neither test steps a frame, so the component has to react during instantiation and
// inside SetIsOn.
class SwitchPanelsTest : public FormTest {
protected:
    engine::GameObject* Make(bool withToggle) {
        // The toggle's JSON ends in a comma because it goes in front of the SwitchPanels entry;
        // the empty text leaves a valid list of one component.
        const std::string toggle = withToggle ? R"({"type": "engine.Toggle", "fields": {"isOn": false}},)" : "";
        auto prefab = engine::Prefab::Parse(R"({"name": "Switch", "components": [)" + toggle +
                                                R"({"type": "SwitchPanels", "fields": {"Menu": {"ref": "Menu"},
                                                   "Panel": {"ref": "Panel"}}}],
                                                "children": [{"name": "Menu"}, {"name": "Panel"}]})",
                                            "Switch.prefab");
        EXPECT_TRUE(prefab) << prefab.Error();
        auto made = engine::Instantiate(*prefab.Value());
        EXPECT_TRUE(made) << made.Error();
        return made.Value();
    }
};

TEST_F(SwitchPanelsTest, TheToggleShowsTheMenuWhenOnAndThePanelWhenOff) {
    engine::GameObject* root = Make(true);
    engine::GameObject* menu = root->GetTransform()->Find("Menu")->GetGameObject();
    engine::GameObject* panel = root->GetTransform()->Find("Panel")->GetGameObject();
    auto* toggle = root->GetComponent<engine::Toggle>();
    // The toggle starts off, so each of the three values is a real change from the one before.
    for (bool on : {true, false, true}) {
        toggle->SetIsOn(on);
        EXPECT_EQ(menu->ActiveSelf(), on);
        EXPECT_EQ(panel->ActiveSelf(), !on);
    }
}

TEST_F(SwitchPanelsTest, WithoutAToggleItLogsAnError) {
    Make(false);
    EXPECT_TRUE(Log().Contains("ERROR SwitchPanels on 'Switch(Clone)' has no toggle on its object"));
}

}  // namespace
}  // namespace Quillory::testing
