// Templates and scenes: instantiation (clone names, fields and references before Awake, inactive parts,
// fields kept with the template), scene load/unload, the type registry, and the failures bad files cause.
#include "engine/prefab.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/type_registry.h"
#include "engine/ui_registration.h"
#include "engine/world.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Prefab;

// A form-like component with plain fields and editor-set references.
struct TestItem : engine::Component {
    int count = 0;
    std::string tweenId;
    engine::Color color;
    engine::Vector3 offset;
    GameObject* button = nullptr;
    engine::Transform* content = nullptr;
    std::vector<GameObject*> stars;
    engine::Ref<TestItem> self;
    // What Awake saw: fields are in place before it.
    int countSeenInAwake = -1;
    bool buttonSetInAwake = false;

    // Runs before Awake. Read converts plain values; ReadRef and ReadRefs turn a path into the
    // template into a pointer of the member's own type, so "Panel/Content" gives a Transform here
    // while "Image_Button" gives a GameObject. A key missing from the JSON leaves the member at
    // its default.
    void ReadFields(const nlohmann::json& f, engine::PrefabReader& r) override {
        r.Read(f, "Count", count);
        r.Read(f, "TweenId", tweenId);
        r.Read(f, "Color", color);
        r.Read(f, "Offset", offset);
        r.ReadRef(f, "Button", button);
        r.ReadRef(f, "Content", content);
        r.ReadRefs(f, "Stars", stars);
        r.ReadRef(f, "Self", self);
    }
    // Copies what is in place at this moment; by the time a test looks, fields set too late would
    // look the same as fields set in time.
    void Awake() override {
        countSeenInAwake = count;
        buttonSetInAwake = button != nullptr;
    }
};

class PrefabTest : public testing::Test {
protected:
    // Runs once ahead of the suite's tests. The registry is shared by the process, and Parse
    // rejects a template whose component type is not registered.
    static void SetUpTestSuite() { engine::RegisterComponent<TestItem>("Tests.TestItem"); }

    // For templates that must parse: a failure is recorded and gives null, so callers assert the
    // pointer before using it. The name goes into error messages, which is why some tests expect
    // the default path word for word.
    static std::shared_ptr<const Prefab> Parse(const std::string& text,
                                               const std::string& name = "Assets/Test/Item.prefab") {
        auto result = Prefab::Parse(text, name);
        EXPECT_TRUE(result.Ok()) << result.Error();
        return result.Ok() ? result.Value() : nullptr;
    }

    // Each test gets a new application, so the world starts empty and an object count can be
    // compared with zero.
    Application m_app;
};

// Holds the cases the next test relies on: an inactive Panel, whose contents stay unawoken; a Star
// reference listed twice, which gives two entries; and a Star component without fields, which
// keeps its defaults.
constexpr const char* kItem = R"({
  "name": "Item_Task",
  "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 2, 1]},
  "components": [{"type": "Tests.TestItem", "fields": {
      "Count": 3, "TweenId": "Task_Zoom", "Color": "#E64545", "Offset": [0, -0.2, -1],
      "Button": {"ref": "Image_Button"}, "Content": {"ref": "Panel/Content"},
      "Stars": [{"ref": "Panel/Star"}, {"ref": "Panel/Star"}], "Self": {"ref": ""}}}],
  "children": [
    {"name": "Image_Button"},
    {"name": "Panel", "active": false, "children": [
      {"name": "Content"},
      {"name": "Star", "components": [{"type": "Tests.TestItem"}]}]}
  ]
})";

TEST_F(PrefabTest, InstantiateBuildsTheTreeWithFieldsAndReferencesBeforeAwake) {
    auto prefab = Parse(kItem);
    ASSERT_TRUE(prefab);
    GameObject* parent = GameObject::Create("Content");
    auto result = engine::Instantiate(*prefab, parent->GetTransform());
    ASSERT_TRUE(result.Ok()) << result.Error();
    GameObject* item = result.Value();

    EXPECT_EQ(item->Name(), "Item_Task(Clone)");
    EXPECT_EQ(item->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(item->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 0));
    EXPECT_NEAR(item->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);
    auto* t = item->GetComponent<TestItem>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->countSeenInAwake, 3);
    EXPECT_TRUE(t->buttonSetInAwake);
    EXPECT_EQ(t->tweenId, "Task_Zoom");
    // Compared as 8-bit channels, so float rounding does not matter; six hex digits leave alpha at
    // 255.
    EXPECT_EQ(engine::Color32(t->color), engine::Color32(0xE6, 0x45, 0x45, 255));
    EXPECT_EQ(t->offset, engine::Vector3(0, -0.2f, -1));
    EXPECT_EQ(t->button, item->GetTransform()->Find("Image_Button")->GetGameObject());
    EXPECT_EQ(t->content, item->GetTransform()->Find("Panel/Content"));
    ASSERT_EQ(t->stars.size(), 2u);
    EXPECT_EQ(t->stars[0], item->GetTransform()->Find("Panel/Star")->GetGameObject());
    EXPECT_EQ(t->self.Get(), t);

    // The inactive panel's component is not awoken until the panel is shown.
    auto* star = t->stars[0]->GetComponent<TestItem>();
    // -1 means Awake has not run; the 0 expected after activation is the default count, as the
    // template gives Star no fields.
    EXPECT_EQ(star->countSeenInAwake, -1);
    // Star's parent is Panel. Activating it wakes the component below within the call, without a
    // frame being run.
    t->stars[0]->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    EXPECT_EQ(star->countSeenInAwake, 0);

    // The clone name is part of paths the game looks up: the tutorial finds a task row's button by such a path.
    EXPECT_EQ(GameObject::Find("Content/Item_Task(Clone)/Image_Button"), t->button);
    auto second = engine::Instantiate(*prefab);
    ASSERT_TRUE(second.Ok());
    EXPECT_NE(second.Value()->GetComponent<TestItem>()->button, t->button) << "references bind to each clone";
}

// A template whose root has a chain of `depth` - 1 nested children.
std::string Chain(int depth) {
    std::string text;
    // Chain(3) opens two N nodes, puts Leaf inside and closes both. That is 3 nodes but 5 JSON
    // levels, because each N adds an object and an array.
    for (int i = 1; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(PrefabTest, BadTemplatesFailWithTheAssetAndTheCause) {
    struct Case {
        std::string text;
        std::string cause;
    };
    // Two depth limits apply. In Chain(10000) each N takes 27 characters and two JSON levels, so
    // 64 of them reach level 128 after 1728 bytes, and the next brace, at byte 1729, is refused.
    // Chain(33) is 65 JSON levels deep and passes that check, but Leaf is the 33rd node and breaks
    // the limit of 32. The first case ends after 14 characters, hence byte 15.
    const Case cases[] = {
        {R"({"name": "X", )", "invalid JSON at byte 15: [json.exception.parse_error.101]"},
        {R"({"name": "X", "transform": {"position": [1e999, 0]}})",
         "invalid JSON at byte 46: "
         "[json.exception.out_of_range.406] number overflow "
         "parsing '1e999'"},
        {R"({"name": "X", "components": [{"type": "Tests.TestItem", "fields": {"Count": 2E788}}]})",
         "number overflow parsing '2E788'"},
        {Chain(10000), "invalid JSON at byte 1729: nested deeper than 128 arrays and objects"},
        {Chain(Prefab::kMaxNodeDepth + 1),
         "node under 'N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N': "
         "nested 33 levels deep, more than 32"},
        {R"({"children": []})", "missing \"name\""},
        {R"({"name": "X", "components": [{"type": "Tests.Nope"}]})", "unknown component type 'Tests.Nope'"},
        {R"({"name": "X", "components": [{"type": "Tests.TestItem", "fields": {"Button": {"ref": "Gone"}}}]})",
         "node 'X', component 'Tests.TestItem', field 'Button': reference to missing object 'Gone'"},
        {R"({"name": "X", "actve": false})", "unknown key 'actve'"},
        {R"({"name": "X", "transform": {"position": "up"}})", "position: expected [x, y] or [x, y, z]"},
    };
    for (const Case& c : cases) {
        auto result = Prefab::Parse(c.text, "Assets/Game/UI/Bad.prefab");
        // Cut short because the text of Chain(10000) is about 290,000 characters long.
        ASSERT_FALSE(result.Ok()) << c.text.substr(0, 200);
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the asset's path.
        EXPECT_EQ(result.Error().rfind("Assets/Game/UI/Bad.prefab: ", 0), 0u) << result.Error();
        EXPECT_NE(result.Error().find(c.cause), std::string::npos) << result.Error();
    }
}

TEST_F(PrefabTest, AFieldOfTheWrongTypeFailsTheInstantiationAndLeavesNothing) {
    // This is valid JSON with a known type, so it parses; the text in a whole-number field is
    // found when the component reads it during instantiation.
    auto prefab = Parse(R"({"name": "Item", "children": [{"name": "Child", "components": [
        {"type": "Tests.TestItem", "fields": {"Count": "three"}}]}]})");
    ASSERT_TRUE(prefab);
    auto result = engine::Instantiate(*prefab);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(),
              "Assets/Test/Item.prefab: node 'Item/Child', component 'Tests.TestItem': field 'Count': expected a whole "
              "number");
    // Nothing of the tree may remain when Instantiate returns, and the frame run next must not
    // bring anything back.
    EXPECT_EQ(m_app.GetWorld().ObjectCount(), 0u);
    m_app.RunFrame(0.02);
    EXPECT_TRUE(m_app.GetWorld().Roots().empty());
}

TEST_F(PrefabTest, SceneLoadsItsRootsAndUnloadDestroysThem) {
    // A scene lists several roots, and its reference paths start with a root's name, so GameEntry
    // can refer to a button under Canvas.
    auto scene = Parse(R"({"roots": [
        {"name": "Main Camera"},
        {"name": "Canvas", "children": [{"name": "Button"}]},
        {"name": "GameEntry", "components": [{"type": "Tests.TestItem", "fields": {"Button": {"ref": "Canvas/Button"}}}]}
      ]})",
                       "Assets/Game/Scenes/Main.scene");
    ASSERT_TRUE(scene);
    auto loaded = m_app.GetWorld().LoadScene(*scene);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    engine::SceneInstance* instance = loaded.Value();
    // The name comes from the asset path, without folder and extension.
    EXPECT_EQ(instance->Name(), "Main");
    ASSERT_EQ(instance->Roots().size(), 3u);
    EXPECT_EQ(instance->Roots()[1]->Name(), "Canvas") << "scene roots keep their names";
    EXPECT_EQ(GameObject::Find("GameEntry")->GetComponent<TestItem>()->button, GameObject::Find("Canvas/Button"));
    EXPECT_EQ(m_app.GetWorld().FindScene("Main"), instance);

    // Held as a Ref because it reads as false after destruction; unloading destroys the roots
    // within the call, with no frame needed.
    engine::Ref<GameObject> canvas = GameObject::Find("Canvas");
    m_app.GetWorld().UnloadScene(instance);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(m_app.GetWorld().FindScene("Main"), nullptr);
    EXPECT_FALSE(engine::Instantiate(*scene).Ok()) << "a scene is loaded, not instantiated";
}

// Field values decoded on the first instantiation are kept with the template: later instances get the
// template's values, whatever was done to earlier ones, and a bad field fails every instantiation alike.
TEST_F(PrefabTest, EveryInstanceGetsTheTemplatesFieldsAndABadFieldFailsEveryTime) {
    engine::RegisterPresentationTypes();
    auto prefab = Parse(R"({"name": "Coin", "components": [
        {"type": "engine.SpriteRenderer", "fields": {"color": "#FF000080", "sortingLayer": "UI"}},
        {"type": "engine.ParticleSystem", "fields": {"duration": 2, "bursts": [{"time": 1, "count": 3}]}},
        {"type": "engine.Tween", "fields": {"id": "Coin_Fade", "property": "Alpha", "to": 0.5, "duration": 3}}]})");
    ASSERT_TRUE(prefab);
    GameObject* first = engine::Instantiate(*prefab).Value();
    first->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color::White());
    first->GetComponent<engine::SpriteRenderer>()->SetSortingLayerName("Default");
    first->GetComponent<engine::ParticleSystem>()->SetBursts({});
    first->GetComponent<engine::Tween>()->SetDuration(9.0f);
    for (int i = 0; i < 2; ++i) {
        auto again = engine::Instantiate(*prefab);
        ASSERT_TRUE(again.Ok()) << again.Error();
        auto* renderer = again.Value()->GetComponent<engine::SpriteRenderer>();
        // The last two hex digits are alpha: 0x80 is 128.
        EXPECT_EQ(engine::Color32(renderer->GetColor()), engine::Color32(255, 0, 0, 128));
        EXPECT_EQ(renderer->SortingLayerName(), "UI");
        EXPECT_EQ(renderer->SortingOrder(), 0) << "an absent field keeps the default";
        ASSERT_EQ(again.Value()->GetComponent<engine::ParticleSystem>()->Bursts().size(), 1u);
        auto* tween = again.Value()->GetComponent<engine::Tween>();
        EXPECT_EQ(tween->Id(), "Coin_Fade");
        EXPECT_EQ(tween->Duration(), 3.0f);
        // A single-number target such as an alpha value is held in x.
        EXPECT_EQ(tween->To().x, 0.5f);
    }

    // The failing component is the second, so the sprite renderer ahead of it must be discarded
    // along with the object.
    auto bad = Parse(R"({"name": "Coin", "components": [{"type": "engine.SpriteRenderer"},
        {"type": "engine.Tween", "fields": {"property": "Alpha", "to": 1, "loops": 0}}]})");
    ASSERT_TRUE(bad);
    // The three good instances are still in the world, so the check is that the count does not
    // grow, not that it is zero.
    const std::size_t objects = m_app.GetWorld().ObjectCount();
    for (int i = 0; i < 2; ++i) {
        auto failed = engine::Instantiate(*bad);
        ASSERT_FALSE(failed.Ok());
        EXPECT_EQ(failed.Error(),
                  "Assets/Test/Item.prefab: node 'Coin', component 'engine.Tween': field 'loops': expected -1 "
                  "(endless) or a count >= 1");
        EXPECT_EQ(m_app.GetWorld().ObjectCount(), objects);
    }
}

// The type a template names is looked up again once the registry changes.
TEST_F(PrefabTest, AComponentTypeRegisteredAgainOrRemovedIsSeenByTheNextInstantiation) {
    // Types of this test's own, so that the registry's names of the other tests' types stay as they were.
    struct Original : engine::Component {};
    struct Replacement : engine::Component {};
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterComponent<Original>("Tests.Swapped");
    // Parsed once, while the name means Original. The later results come from this same template,
    // so a difference can come from the registry alone.
    auto prefab = Parse(R"({"name": "X", "components": [{"type": "Tests.Swapped"}]})");
    ASSERT_TRUE(prefab);
    EXPECT_NE(engine::Instantiate(*prefab).Value()->GetComponent<Original>(), nullptr);
    engine::RegisterComponent<Replacement>("Tests.Swapped");
    EXPECT_NE(engine::Instantiate(*prefab).Value()->GetComponent<Replacement>(), nullptr);
    // Parse has already accepted the type, so its absence is now reported by Instantiate, with the
    // node's path.
    registry.Unregister("Tests.Swapped");
    auto failed = engine::Instantiate(*prefab);
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error(), "Assets/Test/Item.prefab: node 'X', component 'Tests.Swapped': unknown component type");
}

TEST_F(PrefabTest, RegistryCreatesByFullNameAndNamesTypes) {
    auto& registry = engine::ComponentRegistry::Instance();
    // Create hands over an owning pointer that dies at the end of the statement, so the object is
    // used for its type alone.
    EXPECT_NE(dynamic_cast<TestItem*>(registry.Create("Tests.TestItem").get()), nullptr);
    EXPECT_EQ(registry.Create("Tests.Unknown"), nullptr);
    ASSERT_NE(registry.NameOf<TestItem>(), nullptr);
    EXPECT_EQ(*registry.NameOf<TestItem>(), "Tests.TestItem");
    GameObject* go = GameObject::Create("A");
    EXPECT_NE(dynamic_cast<TestItem*>(go->AddComponent("Tests.TestItem")), nullptr);
    // An unknown name gives null, as it does in Create, and does not throw.
    EXPECT_EQ(go->AddComponent("Tests.Unknown"), nullptr);
}

}  // namespace
