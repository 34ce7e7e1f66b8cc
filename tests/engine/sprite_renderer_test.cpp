// SpriteRenderer data and its template fields, including a sprite whose atlas arrives through the engine's
// late atlas request.
#include "engine/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/type_registry.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Sprite;
using engine::SpriteAtlas;
using engine::SpriteAtlasManager;
using engine::SpriteRenderer;
using testsupport::HeadlessHarness;

std::shared_ptr<SpriteAtlas> MakeAtlas(const std::string& name) {
    auto atlas = std::make_shared<SpriteAtlas>(name);
    atlas->AddSprite(std::make_shared<Sprite>("Coin", "Assets/Game/Textures/Coin.png", engine::Rect(0, 0, 50, 80)));
    return atlas;
}

// The sprite reference is pasted into the JSON unescaped, so it must not contain quotes or
// backslashes. Parsing accepts malformed references too; they are reported only when the template
// is instantiated.
std::shared_ptr<const engine::Prefab> PartTemplate(const std::string& sprite) {
    const std::string text = R"({"name": "Part", "components": [{"type": "engine.SpriteRenderer", "fields": {
        "sprite": ")" + sprite +
                             R"(", "color": "#E64545", "sortingLayer": "Default", "sortingOrder": 3}}]})";
    auto prefab = engine::Prefab::Parse(text, "Assets/Game/Entities/Part.prefab");
    EXPECT_TRUE(prefab.Ok()) << prefab.Error();
    return prefab.Value();
}

class SpriteRendererTest : public testing::Test {
protected:
    // The name has to match the "type" in PartTemplate, and must be registered before a template
    // is instantiated.
    SpriteRendererTest() { engine::RegisterComponent<SpriteRenderer>("engine.SpriteRenderer"); }

    // Records a test failure and returns null when the template does not load. The call inside
    // needs its engine:: prefix because this member hides the free function of the same name.
    SpriteRenderer* Instantiate(const std::string& sprite) {
        auto object = engine::Instantiate(*PartTemplate(sprite));
        EXPECT_TRUE(object.Ok()) << object.Error();
        return object.Ok() ? object.Value()->GetComponent<SpriteRenderer>() : nullptr;
    }

    HeadlessHarness m_Harness;
    std::vector<std::string> m_Requests;
    // Holds the callbacks without calling them, so a test decides when an answer arrives. Entry i
    // belongs to the name in m_Requests[i].
    std::vector<SpriteAtlasManager::DeliverAtlas> m_Deliveries;

    void Listen() {
        // The fixture pointer is the key under which the handler is stored;
        // RemoveAtlasRequested(this) finds it by the same pointer.
        SpriteAtlasManager::AddAtlasRequested(
            this, [this](const std::string& name, SpriteAtlasManager::DeliverAtlas deliver) {
                m_Requests.push_back(name);
                m_Deliveries.push_back(std::move(deliver));
            });
    }
};

// Without a sprite the size is zero, with one it is the sprite's 0.5 x 0.8, and an explicit size
// overrides both.
TEST_F(SpriteRendererTest, SizeIsTheSpritesUnlessSetAndMaterialsAreOwnedPerRenderer) {
    SpriteRenderer* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    SpriteRenderer* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(a->Size(), engine::Vector2(0, 0));
    a->SetSprite(MakeAtlas("Burger")->GetSprite("Coin"));
    EXPECT_EQ(a->Size(), engine::Vector2(0.5f, 0.8f));
    a->SetSize({2, 1.24f});
    EXPECT_EQ(a->Size(), engine::Vector2(2, 1.24f));

    ASSERT_NE(a->GetMaterial(), nullptr);
    EXPECT_NE(a->GetMaterial(), b->GetMaterial());
    a->GetMaterial()->SetMainTextureOffset({0.25f, 0});
    EXPECT_EQ(b->GetMaterial()->MainTextureOffset(), engine::Vector2(0, 0));

    auto border = std::make_shared<Material>("BurgerBorder");
    border->SetFloat("_GlowStrength", 0.05f);
    // Keeps a reference to the first material, so it survives being replaced by the border and can
    // be put back.
    const auto original = a->GetMaterial();
    std::vector<std::shared_ptr<Material>> materials = a->Materials();
    materials[0] = border;
    a->SetMaterials(materials);
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_GlowStrength"), 0.05f);
    a->SetMaterial(original);
    EXPECT_EQ(a->GetMaterial(), original);
    // The strength was set on the border material alone. A float that was never set reads as 0, so
    // HasFloat is needed to tell the two apart.
    EXPECT_FALSE(original->HasFloat("_GlowStrength"));
    EXPECT_FLOAT_EQ(original->GetFloat("_GlowStrength"), 0);
}

TEST_F(SpriteRendererTest, TemplateSpriteOfAKnownAtlasIsSetAtOnce) {
    SpriteAtlasManager::Register(MakeAtlas("Burger"));
    // Listening although the atlas is known: otherwise an unwanted request would go unnoticed and
    // the empty list would prove nothing.
    Listen();
    SpriteRenderer* renderer = Instantiate("Burger/Coin");
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->Name(), "Coin");
    EXPECT_EQ(renderer->GetColor(), engine::Color::FromHtml("#E64545").value());
    EXPECT_EQ(renderer->SortingOrder(), 3);
    EXPECT_TRUE(m_Requests.empty());
}

TEST_F(SpriteRendererTest, UnknownAtlasIsRequestedAndResolvedOnDelivery) {
    Listen();
    SpriteRenderer* first = Instantiate("Burger/Coin");
    SpriteRenderer* second = Instantiate("Burger/Missing");
    ASSERT_NE(first, nullptr);
    // Requests are not merged by name: two waiting renderers ask for the same atlas twice. Loading
    // still succeeds, with the sprite left null.
    EXPECT_EQ(m_Requests, (std::vector<std::string>{"Burger", "Burger"}));
    EXPECT_EQ(first->GetSprite(), nullptr);

    m_Harness.Step();
    m_Deliveries[0](MakeAtlas("Burger"));
    ASSERT_NE(first->GetSprite(), nullptr);
    EXPECT_EQ(first->GetSprite()->Name(), "Coin");
    // The delivered atlas holds only "Coin", so this renderer stays without a sprite and nothing
    // fails.
    EXPECT_EQ(second->GetSprite(), nullptr);
    // Delivering an atlas also registers it, which is why the template instantiated below finds it
    // without a third request.
    EXPECT_NE(SpriteAtlasManager::Find("Burger"), nullptr);

    // The second answer to the same request is harmless, and later templates need no request.
    m_Deliveries[1](MakeAtlas("Burger"));
    Instantiate("Burger/Coin");
    EXPECT_EQ(m_Requests.size(), 2u);
}

TEST_F(SpriteRendererTest, LateAnswerNeverOverridesANewerSpriteNorTouchesADestroyedRenderer) {
    Listen();
    SpriteRenderer* replaced = Instantiate("Burger/Coin");
    SpriteRenderer* destroyed = Instantiate("Burger/Coin");
    // Setting null counts as a newer choice too and cancels the pending template sprite.
    replaced->SetSprite(nullptr);
    engine::Object::Destroy(destroyed->GetGameObject());
    // Lets the frame end, so the destroyed object is gone before the answer arrives.
    m_Harness.Step();
    m_Deliveries.at(0)(MakeAtlas("Burger"));
    EXPECT_EQ(replaced->GetSprite(), nullptr);
}

TEST_F(SpriteRendererTest, RemovedHandlerIsNotAskedAndAnAtlasRegisteredLaterStillResolves) {
    Listen();
    SpriteAtlasManager::RemoveAtlasRequested(this);
    SpriteRenderer* renderer = Instantiate("Scene/Coin");
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    // Registering resolves renderers that are already waiting, within the call itself: no frame is
    // run before the check.
    SpriteAtlasManager::Register(MakeAtlas("Scene"));
    ASSERT_NE(renderer->GetSprite(), nullptr);
}

TEST_F(SpriteRendererTest, SpriteFieldWithoutAnAtlasFailsTheLoad) {
    // The three malformed shapes: no separator, an empty atlas name and an empty sprite name. The
    // error has to name the field and the expected "Atlas/Sprite" form.
    for (const char* bad : {"Coin", "/Coin", "Burger/"}) {
        auto object = engine::Instantiate(*PartTemplate(bad));
        ASSERT_FALSE(object.Ok()) << bad;
        EXPECT_NE(object.Error().find("sprite"), std::string::npos) << object.Error();
        EXPECT_NE(object.Error().find("Atlas/Sprite"), std::string::npos) << object.Error();
    }
}

}  // namespace
