// The shipped form templates (assets/Game/UI/UIForms) and the reward effects: each loads from the real assets
// folder with the game's types (so every reference the forms read resolves), every object name and tween id
// the main screen and the burger dialog look up is where their code looks, the labels' keys are in all seven
// dictionaries, the sprites are in the atlases, and the main screen's layout keeps off the restaurant's stations.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_image.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_mask.h"
#include "engine/ui_registration.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_text.h"
#include "game/core/asset_utility.h"
#include "game/phases/game_registration.h"
#include "game/restaurant/scene_paths.h"
#include "game/ui/burger_form_paths.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/par_move.h"
#include "game/ui/shop_coin_item.h"
#include "game/ui/shop_earning_item.h"
#include "game/ui/shop_free_diamond_item.h"
#include "game/ui/shop_level_up_item.h"

namespace Quillory {
namespace {

namespace fs = std::filesystem;
namespace Paths = GameFormPaths;
using engine::GameObject;

// Constants of one file are initialised from top to bottom, so this one has to stay above kGame
// and the template paths built from it.
const fs::path kAssets = fs::path(QUILLORY_SOURCE_ASSETS);
const fs::path kGame = kAssets / "Game";

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no error; LogicFields then throws in the JSON parser.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game asset path ("Assets/Game/...") in the source tree.
fs::path SourceFile(const std::string& assetPath) { return kAssets / assetPath.substr(std::string("Assets/").size()); }

// A screen rectangle in design pixels, y up from the bottom.
struct Box {
    // Boxes are filled by position in this order: left, right, bottom, top.
    float left, right, bottom, top;
    // Strict comparisons, so boxes that merely share an edge don't overlap: with 0 to 100 beside
    // 100 to 200, the test 100 < 100 is false.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Turns a shipped template into a live object and finds its parts the way the game does:
// LogicFields reads the form logic's saved fields, FieldObject follows a field's reference from
// the root, and Child and Parent go on from there. Atlases are registered before each test, so a
// template's sprites can be found when it loads.
class FormContent : public testing::Test {
protected:
    // Runs once, before the first SetUp: a template can only be made into objects when the types
    // it names are registered.
    static void SetUpTestSuite() {
        engine::RegisterPresentationTypes();
        RegisterGameTypes();
    }

    void SetUp() override {
        // A skip leaves SetUp at once and the test body does not run; TearDown still does.
        if (!fs::is_directory(kGame / "UI")) GTEST_SKIP() << "no content folder " << kGame;
        // The limits in the tests, 1080 wide and 1920 high, are pixels of this screen size.
        engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        // The atlas manager is static and outlives a fixture, so it is emptied on both sides of a
        // test.
        engine::SpriteAtlasManager::Clear();
        for (const auto& entry : fs::directory_iterator(kGame / "SpriteAtlas")) {
            auto parsed =
                engine::SpriteAtlas::Parse(ReadFile(entry.path()), entry.path().stem().string(), entry.path().string());
            // A fatal failure in SetUp keeps the test body from running, so a broken atlas shows
            // up here and not as a row of missing sprites.
            ASSERT_TRUE(parsed.atlas) << parsed.error;
            engine::SpriteAtlasManager::Register(parsed.atlas);
        }
    }
    void TearDown() override { engine::SpriteAtlasManager::Clear(); }

    // The template's instance under a screen canvas of the design size; null (with a failure) when it does
    // not load.
    GameObject* Instantiate(const fs::path& file, bool underCanvas = true) {
        // Failures are added without ending the test, since ASSERT needs a function that returns
        // void. Callers therefore have to ASSERT on the pointer before they use it.
        auto prefab = engine::Prefab::LoadFile(file);
        if (!prefab.Ok()) {
            ADD_FAILURE() << prefab.Error();
            return nullptr;
        }
        engine::Transform* parent = nullptr;
        if (underCanvas) {
            // Each call makes a canvas of its own, so a test can load several templates and each
            // is laid out against the whole screen.
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            parent = canvas->GetTransform();
        }
        auto made = engine::Instantiate(*prefab.Value(), parent);
        if (!made.Ok()) {
            ADD_FAILURE() << made.Error();
            return nullptr;
        }
        // Runs one frame before handing the object out, so callers measure rectangles and read
        // scales as a running form has them, not as the template was read.
        m_App.RunFrame(1.0 / 30);
        return made.Value();
    }

    // The object a field of the template's form logic refers to.
    static GameObject* FieldObject(GameObject* root, const nlohmann::json& fields, const std::string& field) {
        // An empty path stands for the root itself, as with a card that is its own button. A
        // missing field is reported here, while a path that leads nowhere only gives null, which
        // the caller has to check.
        if (!fields.contains(field)) {
            ADD_FAILURE() << "no field " << field;
            return nullptr;
        }
        const std::string path = fields[field]["ref"].get<std::string>();
        engine::Transform* t = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }

    // Looks at the components of the template's top object only and takes the first of the given
    // type. When there is none, the empty object it returns makes FieldObject report each field by
    // name.
    static nlohmann::json LogicFields(const fs::path& file, const std::string& logic) {
        const nlohmann::json document = nlohmann::json::parse(ReadFile(file));
        for (const auto& component : document["components"])
            if (component["type"] == logic) return component["fields"];
        ADD_FAILURE() << "no " << logic << " in " << file;
        return nlohmann::json::object();
    }

    // Null goes in and comes out, so lookups can be nested, as in Child(Parent(field(...)), path),
    // with one check on the final result.
    static GameObject* Child(GameObject* object, std::string_view path) {
        engine::Transform* t = object ? object->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }

    // Null for an object without a parent as well as for null.
    static GameObject* Parent(GameObject* object) {
        engine::Transform* t = object ? object->GetTransform()->Parent() : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }

    // Searches below the object too, hidden parts included, as under PanelBoss. Where the code
    // needs the tween on one particular object, the tests ask Tween::Get instead.
    static bool HasTween(GameObject* object, std::string_view id) {
        return object != nullptr && engine::Tween::GetInChildren(*object, id, true) != nullptr;
    }

    // Builds the box from two opposite corners and sorts them, so a mirrored object still has left
    // below right: corners at x 300 and 100 give 100 to 300. The box holds the whole rectangle as
    // long as the object isn't turned by an odd angle.
    static Box ScreenBox(GameObject* object) {
        engine::Vector3 c[4];
        engine::RectTransform::Of(object)->GetWorldCorners(c);
        return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
    }

    // Every label's text in each language's dictionary: language -> key -> text.
    static std::map<std::string, std::map<std::string, std::string>> Dictionaries() {
        // A language enters the map with its first String, so one whose dictionary is empty is
        // absent, just like one without a file. A key that occurs twice keeps its last text.
        std::map<std::string, std::map<std::string, std::string>> out;
        for (const auto& folder : fs::directory_iterator(kGame / "Localization")) {
            const fs::path file = folder.path() / "Dictionaries" / "Default.xml";
            // Skipped without a failure; the caller's check on the number of languages is what
            // notices the gap.
            if (!fs::exists(file)) continue;
            pugi::xml_document document;
            EXPECT_TRUE(document.load_file(file.c_str())) << file;
            for (const auto& dictionary : document.child("Dictionaries").children("Dictionary"))
                for (const auto& s : dictionary.children("String"))
                    out[folder.path().filename().string()][s.attribute("Key").value()] = s.attribute("Value").value();
        }
        return out;
    }

    // Being a member, it exists before SetUp and until after TearDown, and each test has its own.
    engine::Application m_App;
};

// Each template named in this block also stands in the list of the test on buttons, labels and
// sprites; a new one has to be added there to be covered.
const fs::path kGameForm = kGame / "UI" / "UIForms" / "GameForm.prefab";
const fs::path kToast = kGame / "UI" / "UIForms" / "TipMessageForm.prefab";
const fs::path kBurgerForm = kGame / "UI" / "UIForms" / "BurgerForm.prefab";
// The spelling is the file's name on disk. It has to agree with the burger form's MatItem field,
// which is compared with this stem.
const fs::path kMatItem = kGame / "UI" / "UIItems" / "Item_Materail.prefab";
const fs::path kLevelUp = kGame / "UI" / "UIForms" / "LevelUpForm.prefab";
const fs::path kOffline = kGame / "UI" / "UIForms" / "OfflineEarning.prefab";
const fs::path kShopForm = kGame / "UI" / "UIForms" / "ShopForm.prefab";
const fs::path kSceneForm = kGame / "UI" / "UIForms" / "SwitchScene.prefab";
const fs::path kSceneCard = kGame / "UI" / "UIItems" / "Item_Button_Scene.prefab";
const fs::path kSettingForm = kGame / "UI" / "UIForms" / "SettingForm.prefab";
const fs::path kLanguageItem = kGame / "UI" / "UIItems" / "Item_Language.prefab";
const fs::path kReviewForm = kGame / "UI" / "UIForms" / "ReviewForm.prefab";
const fs::path kAdEarningForm = kGame / "UI" / "UIForms" / "AdEarningForm.prefab";
const fs::path kTaskForm = kGame / "UI" / "UIForms" / "TaskForm.prefab";
const fs::path kTaskItem = kGame / "UI" / "UIItems" / "Item_Task.prefab";

// Follows the steps of the form's code: a field of the logic gives the starting object, and a path
// constant leads on from it. A renamed or moved object in the template fails here. The states
// checked are those of a freshly opened screen, before any game data is shown.
TEST_F(FormContent, TheMainScreenHoldsEveryObjectAndTweenItsCodeLooksUp) {
    GameObject* root = Instantiate(kGameForm);
    ASSERT_NE(root, nullptr);
    const nlohmann::json fields = LogicFields(kGameForm, "Quillory.GameForm");
    // Null when the field's path finds nothing; lookups through Child and Parent carry that null
    // on to their check.
    auto field = [&](const std::string& name) { return FieldObject(root, fields, name); };

    // The level-up button stands beside the slider, hidden until the score reaches the next level.
    GameObject* levelUp = Child(Parent(field("levelSlider")), Paths::LevelUpButton);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->ActiveSelf());
    EXPECT_NE(levelUp->GetComponentInChildren<engine::Button>(true), nullptr);

    GameObject* switchTip = Child(field("SwitchSceneButton"), Paths::SwitchTipImage);
    ASSERT_NE(switchTip, nullptr);
    EXPECT_FALSE(switchTip->ActiveSelf());
    for (const char* badge : {"TaskTip", "AchievementTipsImage"}) EXPECT_FALSE(field(badge)->ActiveSelf()) << badge;

    // The three upgrade lines differ only in these names. Zoom is the common start of two tween
    // ids, and Hand is the field of the line's pointing hand.
    const struct {
        const char* Container;
        const char* Slider;
        std::string_view Zoom;
        const char* Hand;
    } lines[] = {{"PriceButtonCont", "GoldenFactorSlider", Paths::Tween::PriceGuideZoom, "Hand1"},
                 {"SpeedButtonCont", "SpacingSlider", Paths::Tween::SpeedGuideZoom, "Hand2"},
                 {"CustomerButtonCont", "CustomerUpgradeSlider", Paths::Tween::CustomerGuideZoom, "Hand3"}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.Container);
        GameObject* container = field(line.Container);
        EXPECT_TRUE(container->ActiveSelf());
        // Both ids are made from the line's prefix, with "0" and "1" added, and both tweens have
        // to sit on the container itself.
        for (const char* suffix : {"0", "1"})
            EXPECT_NE(engine::Tween::Get(*container, std::string(line.Zoom) + suffix), nullptr) << suffix;
        // Looked up from the container's parent, as is the lock text, so neither path depends on
        // what lies inside the container.
        GameObject* max = Child(Parent(container), Paths::MaxPanel);
        ASSERT_NE(max, nullptr);
        EXPECT_FALSE(max->ActiveSelf());
        GameObject* lockText = Child(Parent(container), Paths::LockText);
        ASSERT_NE(lockText, nullptr);
        EXPECT_NE(lockText->GetComponent<engine::Text>(), nullptr);
        // The object to hide is two levels above the text. The check on its name pins that depth:
        // a layer added between them in the template fails here.
        GameObject* lock = Parent(Parent(lockText));
        EXPECT_EQ(lock->Name(), "Close_Image");
        EXPECT_FALSE(lock->ActiveSelf());
        // A missing slider or flash object comes through as null, and HasTween answers false for
        // it.
        EXPECT_TRUE(HasTween(Child(field(line.Slider), Paths::UpgradeFlash), Paths::Tween::ColorIn));
        EXPECT_FALSE(field(line.Hand)->ActiveSelf());
        EXPECT_TRUE(HasTween(field(line.Hand), Paths::Tween::GuideIn));
    }

    EXPECT_NE(engine::Tween::Get(*field("ImgTopPanel"), Paths::Tween::TopFrameIn), nullptr);
    for (const char* counter : {"coinCntText", "diamondText"}) {
        // The first image found under the counter is taken as its icon, so another image placed
        // ahead of it would be tested in its stead.
        auto* icon = field(counter)->GetComponentInChildren<engine::Image>(true);
        ASSERT_NE(icon, nullptr) << counter;
        EXPECT_NE(engine::Tween::Get(*icon->GetGameObject(), Paths::Tween::ResourceZoom), nullptr) << counter;
    }

    // The areas later work fills in: present, laid out, and hidden as the screen opens.
    for (const char* hidden : {"RightAdCont", "ImgEarningCont", "ImgLobbyManager", "ImgDutyManager", "BtnCollection",
                               "PanelBoss", "PanelTransition", "BtnBossStart"})
        EXPECT_FALSE(field(hidden)->ActiveSelf()) << hidden;
    EXPECT_TRUE(HasTween(field("RightAdCont"), Paths::Tween::BonusAdIn));
    EXPECT_TRUE(HasTween(field("RightAdCont"), Paths::Tween::BonusAdOut));
    // The picture shows progress by being partly drawn, which asks for the Filled type.
    EXPECT_EQ(field("RightAdProgress")->GetComponent<engine::Image>()->Type(), engine::ImageType::Filled);
    for (const char* picture : {"ImgBurgerBonus", "ImgVipBonus"})
        EXPECT_NE(engine::Tween::Get(*field(picture), Paths::Tween::ColorChange), nullptr) << picture;
    EXPECT_NE(engine::Tween::Get(*field("ImgEarningCont"), Paths::Tween::EarningOut), nullptr);
    EXPECT_NE(Child(field("BtnCollection"), Paths::CollectionButton)->GetComponent<engine::Button>(), nullptr);
    GameObject* transition = field("PanelTransition");
    EXPECT_NE(engine::Tween::Get(*transition, Paths::Tween::DoorIn), nullptr);
    EXPECT_NE(engine::Tween::Get(*transition, Paths::Tween::DoorOut), nullptr);
    EXPECT_TRUE(HasTween(transition, Paths::Tween::LeftDoorIn));
    GameObject* boss = field("PanelBoss");
    EXPECT_TRUE(HasTween(boss, Paths::Tween::TopFrameIn));
    EXPECT_TRUE(HasTween(boss, Paths::Tween::BottomFrameIn));
    // The first tween found has to be the right one, so its place among the others matters as well
    // as its id. With no tween at all, at(0) throws and the test fails.
    EXPECT_EQ(engine::Tween::GetAllInChildren(*field("BossTimeSlider"), true).at(0)->Id(), Paths::Tween::TimeOut);
    // The search starts one level above the text, so the tween may sit on the parent or on
    // anything below it.
    EXPECT_EQ(engine::Tween::GetAllInChildren(*Parent(field("TxtFinish")), true).at(0)->Id(), Paths::Tween::TimeUpZoom);
    EXPECT_TRUE(HasTween(Child(boss, Paths::BossDataPanel), Paths::Tween::BloodOut));
    for (const char* panel : {"QMToolPanel", "GBToolPanel", "VBToolPanel", "SUToolPanel"})
        EXPECT_NE(field(panel)->GetComponentInChildren<engine::Text>(true), nullptr) << panel;
}

// Holds each template to the same three rules, whatever its form does: usable button colours,
// translated labels and sprites that were found.
TEST_F(FormContent, ButtonsLookDisabledLabelsHaveTheirKeysInEveryLanguageAndSpritesAreInTheAtlases) {
    const auto dictionaries = Dictionaries();
    // An exact count, because a language that did not load has no entry and the label loop would
    // pass over it. Adding a language means raising the number.
    ASSERT_EQ(dictionaries.size(), 7u);
    for (const fs::path& file :
         {kGameForm, kToast, kBurgerForm, kMatItem, kLevelUp, kOffline, kShopForm, kSceneForm, kSceneCard, kSettingForm,
          kLanguageItem, kReviewForm, kAdEarningForm, kTaskForm, kTaskItem}) {
        SCOPED_TRACE(file.filename().string());
        GameObject* root = Instantiate(file);
        ASSERT_NE(root, nullptr);
        for (const auto* button : root->GetComponentsInChildren<engine::Button>(true)) {
            const engine::ColorBlock& colors = button->Colors();
            // Only the red channel is compared: normal 1.0 with disabled 0.8 passes, while equal
            // reds fail even if green or blue differ.
            EXPECT_LT(colors.disabledColor.r, colors.normalColor.r) << button->Name();
            EXPECT_NE(button->TargetGraphic(), nullptr) << button->Name();
        }
        for (const auto* label : root->GetComponentsInChildren<engine::Text>(true)) {
            // An underscore is what tells a dictionary key from a fixed text, so a new key needs
            // one to be looked up here.
            const std::string& text = label->GetText();
            if (text.find('_') == std::string::npos) continue;  // empty, or a fixed text such as "0"
            for (const auto& [language, strings] : dictionaries)
                EXPECT_TRUE(strings.contains(text)) << label->Name() << " '" << text << "' in " << language;
        }
        // An image with alpha 0 draws nothing and may do without a sprite, for instance when it
        // only takes taps. Any other must have found its sprite in the registered atlases.
        for (const auto* image : root->GetComponentsInChildren<engine::Image>(true))
            if (image->GetColor().a > 0.0f) {
                EXPECT_NE(image->GetSprite(), nullptr) << image->Name();
            }
    }
}

// Puts the form and the restaurant into one set of design pixels and compares their boxes. The top
// panel, the bottom panel and the columns beside the stations each have their own limit.
TEST_F(FormContent, TheMainScreenKeepsToTheTopBarTheFloorBelowTheStationsAndTheGapsBetweenTheRows) {
    // Everything that can show at once: every entry unlocked, the side widgets and badges on.
    GameObject* root = Instantiate(kGameForm);
    ASSERT_NE(root, nullptr);
    const nlohmann::json fields = LogicFields(kGameForm, "Quillory.GameForm");
    for (const char* shown : {"RightAdCont", "ImgEarningCont", "ImgLobbyManager", "ImgDutyManager", "BtnCollection",
                              "TaskTip", "AchievementTipsImage"})
        FieldObject(root, fields, shown)->SetActive(true);
    // The parts were just switched on; another frame lets the layout take them in before anything
    // is measured.
    m_App.RunFrame(1.0 / 30);

    // Made without a canvas, because the restaurant is placed in world units and not laid out as
    // part of the screen.
    GameObject* restaurant = Instantiate(kGame / "Entities" / "GameBackground_1.prefab", false);
    ASSERT_NE(restaurant, nullptr);
    // World units to design pixels: 100 a unit, the view centred on the screen.
    std::vector<std::pair<std::string, Box>> stations;
    for (const char* part : {"Line1", "Line2", "Line3", "MainConvoyer", "TopSell"})
        for (auto* sprite : Child(restaurant, part)->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            // Takes two opposite corners of the sprite around its centre into the world; minimum
            // and maximum then allow for a flipped scale. A sprite from x -1 to 1 covers 540 - 100
            // = 440 to 540 + 100 = 640, and a top edge at y 2 lies at 960 + 200 = 1160.
            const engine::Vector2 s = sprite->Size();
            const engine::Vector3 a = sprite->GetTransform()->TransformPoint({-s.x / 2, -s.y / 2, 0});
            const engine::Vector3 b = sprite->GetTransform()->TransformPoint({s.x / 2, s.y / 2, 0});
            const Box box{540 + 100 * std::min(a.x, b.x), 540 + 100 * std::max(a.x, b.x),
                          960 + 100 * std::min(a.y, b.y), 960 + 100 * std::max(a.y, b.y)};
            // Leaves out sprites without a real area, of one pixel or less in width or height.
            if (box.right - box.left > 1 && box.top - box.bottom > 1) stations.emplace_back(sprite->Name(), box);
        }
    // With no stations the overlap check below would pass without comparing anything, so a renamed
    // part or an emptied background has to fail here.
    ASSERT_GT(stations.size(), 20u);

    constexpr float kTopBar = 150;  // design pixels from the top: above the customers' demand bubbles
    constexpr float kFloor = 460;   // from the bottom: below the last station row
    const engine::Transform* top = Child(root, "PanelTop")->GetTransform();
    const engine::Transform* bottom = Child(root, "PanelBottom")->GetTransform();
    // False asks for the visible graphics only, unlike the other tests: what stays hidden after
    // the switches above can't cover a station.
    for (const auto* graphic : root->GetComponentsInChildren<engine::Graphic>(false)) {
        GameObject* object = graphic->GetGameObject();
        const Box box = ScreenBox(object);
        // Nothing is drawn by a graphic that is fully transparent or has no width, so it may lie
        // anywhere.
        if (box.right - box.left < 1 || graphic->GetColor().a <= 0.0f) continue;
        SCOPED_TRACE(object->Name());
        // Half a pixel of play on the limits absorbs rounding in the layout.
        EXPECT_GE(box.left, -0.5f);
        EXPECT_LE(box.right, 1080.5f);
        if (object->GetTransform()->IsChildOf(top)) {
            // The lowest edge allowed is 1920 - 150 - 0.5 = 1769.5.
            EXPECT_GE(box.bottom, 1920 - kTopBar - 0.5f);
        }
        if (object->GetTransform()->IsChildOf(bottom)) {
            EXPECT_LE(box.top, kFloor + 0.5f);
        }
        // Applies to graphics outside both panels too. Touching a station's edge is allowed, since
        // Overlaps is strict.
        for (const auto& [name, station] : stations) EXPECT_FALSE(box.Overlaps(station)) << "over " << name;
    }
}

TEST_F(FormContent, TheToastHasItsLinesIconsAndClosingTweenAndTakesNoTaps) {
    GameObject* root = Instantiate(kToast);
    ASSERT_NE(root, nullptr);
    const nlohmann::json fields = LogicFields(kToast, "Quillory.TipMessageForm");
    GameObject* amount = FieldObject(root, fields, "TextResource");
    // Both icons lie under the amount's text, so moving or hiding the text takes them along.
    for (const char* icon : {"ImgCoin", "ImgDiamond"})
        EXPECT_TRUE(FieldObject(root, fields, icon)->GetTransform()->IsChildOf(amount->GetTransform())) << icon;
    EXPECT_NE(FieldObject(root, fields, "TextTip")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(engine::Tween::GetInChildren(*root, "Tips_In", true), nullptr);
    // One graphic that takes raycasts, even a hidden one, would be enough to catch taps meant for
    // the screen below the toast.
    for (const auto* graphic : root->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->RaycastTarget()) << graphic->Name();
}

TEST_F(FormContent, TheRewardDialogsHaveTheirTweensAndTheirTakeButtonWaitsForItsEntrance) {
    // The first entry spells out std::pair to give the list its element type; the entries after it
    // are converted to that.
    for (const auto& [file, logic] :
         {std::pair{kLevelUp, "Quillory.LevelUpForm"}, {kOffline, "Quillory.OfflineForm"}}) {
        SCOPED_TRACE(file.filename().string());
        GameObject* root = Instantiate(file);
        ASSERT_NE(root, nullptr);
        for (const char* id : {"Shadow_In", "Shadow_Out", "Frame_In", "Frame_Out"})
            EXPECT_TRUE(HasTween(root, id)) << id;
        GameObject* take = FieldObject(root, LogicFields(file, logic), "CloseButton");
        // The entrance tween has to be on the button itself. Its scale is read after the frame
        // Instantiate runs, so the button must still be at zero once the form is live.
        EXPECT_NE(engine::Tween::Get(*take, "Button_In"), nullptr);
        EXPECT_EQ(take->GetTransform()->LocalScale().x, 0.0f) << "hidden until the count-up ends";
        // The dialog, its title ribbon included, is on the screen.
        for (const auto* graphic : root->GetComponentsInChildren<engine::Graphic>(true)) {
            // Hidden graphics are measured too. The button at scale zero shrinks to a point, which
            // also has to lie on the screen.
            const Box box = ScreenBox(graphic->GetGameObject());
            EXPECT_TRUE(box.left >= -0.5f && box.right <= 1080.5f && box.bottom >= -0.5f && box.top <= 1920.5f)
                << graphic->Name();
        }
    }
}

// Checks the dialog and then the list item it is filled with, each under its own canvas, since the
// form names the item only by a string that nothing else ties to the file.
TEST_F(FormContent, TheBurgerDialogAndItsMaterialItemHoldEveryObjectAndTweenItsCodeLooksUp) {
    namespace Burger = BurgerFormPaths;
    GameObject* root = Instantiate(kBurgerForm);
    ASSERT_NE(root, nullptr);
    const nlohmann::json fields = LogicFields(kBurgerForm, "Quillory.BurgerForm");
    auto field = [&](const std::string& name) { return FieldObject(root, fields, name); };

    // The tutorial's hand finds the level-up button by its path.
    EXPECT_EQ(fields["ButtonLevelUp"]["ref"], Burger::LevelUpButton);
    // The three buttons take each other's place, and one label path has to work in each of them.
    for (const char* button : {"ButtonLevelUp", "NoCoinButton", "DisabledButton"})
        EXPECT_NE(Child(field(button), Burger::ButtonLabel)->GetComponent<engine::Text>(), nullptr) << button;
    for (std::string_view id :
         {Burger::Tween::ShadowIn, Burger::Tween::FrameIn, Burger::Tween::FrameOut, Burger::Tween::ShadowOut})
        EXPECT_TRUE(HasTween(root, id)) << id;
    // These three are asked of one exact object, while the entrance and exit tweens above may sit
    // anywhere in the form.
    EXPECT_NE(engine::Tween::Get(*field("LevelNextStarImage"), Burger::Tween::StarZoom), nullptr);
    EXPECT_NE(engine::Tween::Get(*field("PriceText"), Burger::Tween::LevelUp), nullptr);
    EXPECT_NE(engine::Tween::Get(*Child(field("BurgerCont"), Burger::Flash), Burger::Tween::FlashIn), nullptr);
    for (const char* hidden : {"MaxPanel", "DisableButtonCont", "BurgerLockedImage"})
        EXPECT_FALSE(field(hidden)->ActiveSelf()) << hidden;
    // The plate and the overlay cover the level-up button and take its taps.
    const Box levelUp = ScreenBox(field("ButtonLevelUp"));
    // Both covers are hidden at this point, and their rectangles are compared all the same. Each
    // has to reach at least as far as the button on all four sides, with no half pixel of play, or
    // a tap near the edge would get past it.
    for (const char* cover : {"MaxPanel", "DisableButtonCont"}) {
        const Box box = ScreenBox(field(cover));
        EXPECT_TRUE(box.left <= levelUp.left && box.right >= levelUp.right && box.bottom <= levelUp.bottom &&
                    box.top >= levelUp.top)
            << cover;
        EXPECT_TRUE(field(cover)->GetComponent<engine::Image>()->RaycastTarget()) << cover;
    }
    // One star sprite per star of the longest recipe (five materials) and one more for the first item.
    for (const char* stars : {"BurgerStarEnableImages", "BurgerStarDisableImages"}) {
        ASSERT_GE(fields[stars].size(), 6u) << stars;
        for (const auto& sprite : fields[stars]) {
            // The text is an atlas name and a sprite name, cut at the first slash: "Icons/Star"
            // asks the atlas "Icons" for "Star". Further slashes stay in the sprite's name.
            const std::string path = sprite.get<std::string>();
            const auto atlas = engine::SpriteAtlasManager::Find(path.substr(0, path.find('/')));
            EXPECT_TRUE(atlas && atlas->GetSprite(path.substr(path.find('/') + 1))) << path;
        }
    }
    // The whole dialog stays on the screen.
    for (const auto* graphic : root->GetComponentsInChildren<engine::Graphic>(true)) {
        const Box box = ScreenBox(graphic->GetGameObject());
        EXPECT_TRUE(box.left >= -0.5f && box.right <= 1080.5f && box.bottom >= -0.5f && box.top <= 1920.5f)
            << graphic->GetGameObject()->Name();
    }

    // The field holds the bare name, without folder or extension, so the stem is what it is
    // compared with.
    EXPECT_EQ(kMatItem.stem(), fields["MatItem"].get<std::string>());
    GameObject* item = Instantiate(kMatItem);
    ASSERT_NE(item, nullptr);
    // The code that fills an item reaches its parts by these paths, so each must lead to an object
    // with the right component and not just to an object.
    for (std::string_view path : {Burger::MatImage, Burger::MatLocked, Burger::MatStar, Burger::MatStarLock})
        EXPECT_NE(Child(item, path)->GetComponent<engine::Image>(), nullptr) << path;
    for (std::string_view path : {Burger::MatName, Burger::MatValue})
        EXPECT_NE(Child(item, path)->GetComponent<engine::Text>(), nullptr) << path;
    EXPECT_NE(engine::Tween::Get(*item, Burger::Tween::Unlock), nullptr);
    // Five items fit the list.
    const Box list = ScreenBox(field("ResourceListPanel"));
    // Only the rows' own heights are added up, with no spacing: rows of 120 need a list of at
    // least 599.5.
    EXPECT_GE(list.top - list.bottom + 0.5f, 5 * engine::RectTransform::Of(item)->Size().y);
}

TEST_F(FormContent, TheRewardEffectsAreIdleParticleBurstsWithTheirPull) {
    for (const char* name : {"P_GetReward_Coin", "P_GetReward_Diamond"}) {
        SCOPED_TRACE(name);
        // The game's path starts with "Assets/", which SourceFile cuts off to find the file in the
        // source tree. An effect is no part of the screen, so it gets no canvas.
        GameObject* root = Instantiate(SourceFile(AssetUtility::GetEffectAssets(name)), false);
        ASSERT_NE(root, nullptr);
        auto* particles = root->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_NE(root->GetComponent<ParMove>(), nullptr);
        // Still idle after the frame Instantiate has run, so the effect waits for the game to
        // start it.
        EXPECT_FALSE(particles->IsPlaying());
        EXPECT_GT(particles->MaxParticles(), 0);
    }
}

TEST_F(FormContent, TheShopsTabsAreScrollListsOnItsPageAndItsItemsCarryTheirBehaviours) {
    GameObject* root = Instantiate(kShopForm);
    ASSERT_NE(root, nullptr);
    const nlohmann::json fields = LogicFields(kShopForm, "Quillory.NewShopForm");
    // Without an index the field is a single reference; with one, the field is an array and the
    // index picks the entry.
    auto field = [&](const std::string& name, int index = -1) {
        if (index < 0) return FieldObject(root, fields, name);
        engine::Transform* t = root->GetTransform()->Find(fields[name][index]["ref"].get<std::string>());
        return t ? t->GetGameObject() : nullptr;
    };

    // Each tab is a vertical scroll view: its viewport clips the list, its content grows with the rows, and
    // every row keeps to the page's width. The shop tab's list is longer than the page.
    EXPECT_FALSE(field("PanelShop")->ActiveSelf());
    // The content's height comes from the layout of its rows, so the hidden tab is switched on and
    // a frame is run before its list is measured.
    field("PanelShop")->SetActive(true);
    m_App.RunFrame(1.0 / 30);
    const Box page = ScreenBox(Parent(field("PanelSelected")));
    for (const char* panel : {"PanelSelected", "PanelShop"}) {
        SCOPED_TRACE(panel);
        const auto* scroll = field(panel)->GetComponent<engine::ScrollRect>();
        // Fatal, because the lines below go through the content and the viewport.
        ASSERT_TRUE(scroll != nullptr && scroll->Content() != nullptr && scroll->Viewport() != nullptr);
        EXPECT_TRUE(scroll->Vertical() && !scroll->Horizontal());
        GameObject* content = scroll->Content()->GetGameObject();
        EXPECT_NE(content->GetComponent<engine::VerticalLayoutGroup>(), nullptr);
        EXPECT_NE(content->GetComponent<engine::ContentSizeFitter>(), nullptr);
        EXPECT_NE(scroll->Viewport()->GetGameObject()->GetComponent<engine::RectMask2D>(), nullptr);
        for (int i = 0; i < content->GetTransform()->ChildCount(); ++i) {
            GameObject* row = content->GetTransform()->GetChild(i)->GetGameObject();
            // Rows are held to the page's sides only; in a list longer than the page they are
            // bound to run past its lower edge.
            const Box box = ScreenBox(row);
            EXPECT_TRUE(box.left >= page.left && box.right <= page.right) << row->Name();
        }
    }
    const auto* shopList = field("PanelShop")->GetComponent<engine::ScrollRect>();
    // With content no taller than the viewport there would be nothing to scroll.
    EXPECT_GT(shopList->Content()->Size().y, shopList->Viewport()->Size().y);

    // Every item carries its behaviour and a button drawn by its price or video button; one earning item
    // per row of the table "Earning".
    const auto button = [](GameObject* item) {
        const auto* b = item ? item->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->TargetGraphic() != nullptr && b->TargetGraphic()->GetGameObject() != item;
    };
    EXPECT_NE(field("FreeDiamondItem")->GetComponent<ShopFreeDiamondItem>(), nullptr);
    EXPECT_TRUE(button(field("FreeDiamondItem")));
    for (const char* ladder : {"SuperBurgerItem", "VipCustomerItem"}) {
        EXPECT_NE(field(ladder)->GetComponent<ShopLevelUpItem>(), nullptr) << ladder;
        EXPECT_TRUE(button(field(ladder))) << ladder;
    }
    for (const char* pack : {"LessCoinItem", "MoreCoinItem"}) {
        EXPECT_NE(field(pack)->GetComponent<ShopCoinItem>(), nullptr) << pack;
        EXPECT_TRUE(button(field(pack))) << pack;
    }
    std::istringstream earnings(ReadFile(kGame / "DataTables" / "Earning.txt"));
    std::size_t rows = 0;
    // Counts the lines that are neither empty nor start with '#': two '#' lines and three rows
    // give 3.
    for (std::string line; std::getline(earnings, line);) rows += !line.empty() && line[0] != '#' ? 1 : 0;
    // Fatal, so that the loop below never asks for an entry the array lacks. A row added to the
    // table needs an item in the form.
    ASSERT_EQ(fields["EarningItems"].size(), rows);
    for (int i = 0; i < static_cast<int>(rows); ++i) {
        EXPECT_NE(field("EarningItems", i)->GetComponent<ShopEarningItem>(), nullptr) << i;
        EXPECT_TRUE(button(field("EarningItems", i))) << i;
    }

    // The status bar keeps to the main screen's top bar, its icons zoom on a gain, and the frame is on the
    // screen below it.
    const Box bar = ScreenBox(Parent(field("CloseButton")));
    // The bar's lower edge may not go below 1920 - 150 = 1770, give or take half a pixel.
    EXPECT_GE(bar.bottom + 0.5f, 1920.0f - 150.0f);
    for (const char* label : {"CoinText", "DiamondText"}) EXPECT_TRUE(HasTween(field(label), "Coin_Zoom")) << label;
    // The frame is two levels above the tab. Its upper limit is the bar's lower edge, so the two
    // can't cover each other.
    const Box frame = ScreenBox(Parent(Parent(field("PanelSelected"))));
    EXPECT_TRUE(frame.left >= -0.5f && frame.right <= 1080.5f && frame.bottom >= -0.5f &&
                frame.top <= bar.bottom + 0.5f);
    EXPECT_TRUE(HasTween(root, "Shadow_In"));
}

TEST_F(FormContent, TheSceneSettingsAndReviewDialogsHoldTheNamesAndTweensTheirCodeLooksUp) {
    // A vertical scroll list whose content lays out and fits its rows and whose viewport clips them.
    const auto isList = [](const engine::ScrollRect* scroll) {
        return scroll != nullptr && scroll->Vertical() && !scroll->Horizontal() && scroll->Content() != nullptr &&
               scroll->Content()->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>() != nullptr &&
               scroll->Content()->GetGameObject()->GetComponent<engine::ContentSizeFitter>() != nullptr &&
               scroll->Viewport()->GetGameObject()->GetComponent<engine::RectMask2D>() != nullptr;
    };
    GameObject* scenes = Instantiate(kSceneForm);
    ASSERT_NE(scenes, nullptr);
    // The type name has to match the template letter for letter, in just this spelling.
    const nlohmann::json sceneFields = LogicFields(kSceneForm, "Quillory.SwtichSceneForm");
    EXPECT_TRUE(isList(FieldObject(scenes, sceneFields, "ScrollView")->GetComponent<engine::ScrollRect>()));
    for (const char* id : {"Shadow_In", "Frame_In"}) EXPECT_TRUE(HasTween(scenes, id)) << id;

    GameObject* card = Instantiate(kSceneCard);
    ASSERT_NE(card, nullptr);
    const nlohmann::json cardFields = LogicFields(kSceneCard, "Quillory.SwitchSceneItem");
    const auto part = [&](const char* name) { return FieldObject(card, cardFields, name); };
    // The card's own root is the button, so a tap anywhere on it counts.
    EXPECT_EQ(part("ItemButton"), card);
    for (const char* panel : {"ImgLeftLocked", "ImgRightLocked"})
        EXPECT_NE(engine::Tween::Get(*part(panel), "Panel_Unlock"), nullptr) << panel;
    EXPECT_NE(engine::Tween::Get(*part("PlateList"), "Board_In"), nullptr);
    // Each box has a tween id of its own, so the three turns can't be mixed up by a search through
    // the card.
    for (const auto& [box, open, tween] : {std::tuple{"CopperBoxButton", "CopperBoxOpen", "Treasure_RotateL"},
                                           {"SilverBoxButton", "SilverBoxOpen", "Treasure_RotateL2"},
                                           {"GoldenBoxButton", "GoldenBoxOpen", "Treasure_RotateL3"}}) {
        EXPECT_NE(engine::Tween::Get(*part(box), tween), nullptr) << box;
        // Hiding the button's parent hides the button only; its open picture stays where it is.
        EXPECT_NE(Parent(part(box)), Parent(part(open))) << box;
    }
    // Only one way to unlock may be on show at a time, so hidden labels and buttons are searched
    // as well.
    for (const char* container : {"CoinUnlockCont", "DiamondUnlockCont", "AdUnlockCont"}) {
        EXPECT_NE(part(container)->GetComponentInChildren<engine::Text>(true), nullptr) << container;
        EXPECT_NE(part(container)->GetComponentInChildren<engine::Button>(true), nullptr) << container;
    }

    GameObject* settings = Instantiate(kSettingForm);
    ASSERT_NE(settings, nullptr);
    const nlohmann::json settingFields = LogicFields(kSettingForm, "Quillory.SettingForm");
    GameObject* languages = FieldObject(settings, settingFields, "LanguageList");
    EXPECT_TRUE(isList(languages->GetComponent<engine::ScrollRect>()));
    // The list starts hidden and has to carry both of its tweens itself, while the dialog's own
    // may sit anywhere below the root.
    EXPECT_FALSE(languages->ActiveSelf());
    for (const char* id : {"Panel_In", "Panel_Out"}) EXPECT_NE(engine::Tween::Get(*languages, id), nullptr) << id;
    for (const char* id : {"Shadow_In", "Shadow_Out", "Frame_Out"}) EXPECT_TRUE(HasTween(settings, id)) << id;
    EXPECT_NE(Child(FieldObject(settings, settingFields, "LanguageButton"), "Text")->GetComponent<engine::Text>(),
              nullptr);
    // The on and off states are separate pictures, so each needs its own label.
    for (const char* picture : {"ImgSoundOn", "ImgSoundOff", "ImgMusicOn", "ImgMusicOff"})
        EXPECT_NE(FieldObject(settings, settingFields, picture)->GetComponentInChildren<engine::Text>(true), nullptr)
            << picture;
    GameObject* item = Instantiate(kLanguageItem);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetComponent<engine::Button>(), nullptr);

    GameObject* review = Instantiate(kReviewForm);
    ASSERT_NE(review, nullptr);
    const nlohmann::json reviewFields = LogicFields(kReviewForm, "Quillory.ReviewForm");
    // The star fields are numbered from 1, ButtonStar1 to ButtonStar5. The child "Image" is the
    // lit picture, and it is off until a star is chosen.
    for (int k = 1; k <= 5; ++k) {
        GameObject* lit = Child(FieldObject(review, reviewFields, "ButtonStar" + std::to_string(k)), "Image");
        ASSERT_NE(lit, nullptr) << k;
        EXPECT_FALSE(lit->ActiveSelf()) << k;
    }
    for (const char* id : {"Shadow_In", "Shadow_Out", "Frame_Out"}) EXPECT_TRUE(HasTween(review, id)) << id;
}

}  // namespace
}  // namespace Quillory
