// ContentSizeFitter: a list's content takes the preferred size of its layout group on the axes asked for,
// grows and shrinks with its rows, keeps its top edge when pivoted there, and leaves the rows placed against
// the new size in the same frame whichever of the two components came first.
#include "engine/ui_content_size_fitter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_registration.h"
#include "engine/world.h"
#include "tests/support/headless_harness.h"

namespace {

using engine::ContentSizeFitter;
using engine::FitMode;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A content 600 wide anchored at its parent's top, pivoted at its own top.
GameObject* MakeContent(GameObject* viewport) {
    GameObject* content = GameObject::Create("Content", viewport->GetTransform());
    RectTransform* rect = RectTransform::Of(content);
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({600, 50});
    rect->SetAnchoredPosition({0, 0});
    return content;
}

GameObject* AddRow(GameObject* content, float height) {
    GameObject* row = GameObject::Create("Item_Language(Clone)", content->GetTransform());
    RectTransform::Of(row)->SetSizeDelta({500, height});
    return row;
}

TEST(UiContentSizeFitterTest, TheContentFollowsItsRowsAndKeepsItsTopEdge) {
    for (const bool fitterFirst : {true, false}) {
        SCOPED_TRACE(fitterFirst ? "fitter added first" : "layout added first");
        testsupport::HeadlessHarness harness;
        GameObject* viewport = GameObject::Create("Viewport");
        RectTransform::Of(viewport)->SetSizeDelta({600, 1000});
        GameObject* content = MakeContent(viewport);
        ContentSizeFitter* fitter = nullptr;
        engine::VerticalLayoutGroup* layout = nullptr;
        if (fitterFirst) fitter = content->AddComponent<ContentSizeFitter>();
        layout = content->AddComponent<engine::VerticalLayoutGroup>();
        if (!fitterFirst) fitter = content->AddComponent<ContentSizeFitter>();
        fitter->SetVerticalFit(FitMode::PreferredSize);
        layout->SetPadding({0, 0, 20, 30});
        layout->SetSpacing(10);

        AddRow(content, 100);
        GameObject* second = AddRow(content, 150);
        harness.Step();
        RectTransform* rect = RectTransform::Of(content);
        // 20 + 100 + 10 + 150 + 30; the width is not fitted.
        EXPECT_EQ(rect->Size(), (Vector2{600, 310}));
        EXPECT_FLOAT_EQ(content->GetTransform()->Position().y, 500.0f);
        EXPECT_FLOAT_EQ(second->GetTransform()->Position().y, 500.0f - 20 - 100 - 10 - 75);

        // A third row made later: the content grows downwards in the next frame, rows placed against it.
        GameObject* third = AddRow(content, 200);
        harness.Step();
        EXPECT_FLOAT_EQ(rect->Size().y, 520.0f);
        EXPECT_FLOAT_EQ(third->GetTransform()->Position().y, 500.0f - 20 - 100 - 10 - 150 - 10 - 100);
        EXPECT_FLOAT_EQ(content->GetTransform()->Position().y, 500.0f);

        // A hidden row gives its room back; fitting the width too takes the widest row.
        second->SetActive(false);
        fitter->SetHorizontalFit(FitMode::PreferredSize);
        harness.Step();
        EXPECT_EQ(rect->Size(), (Vector2{500, 360}));
        EXPECT_FLOAT_EQ(third->GetTransform()->Position().y, 500.0f - 20 - 100 - 10 - 100);
    }
}

TEST(UiContentSizeFitterTest, WithoutALayoutGroupOrAFitModeTheSizeStays) {
    testsupport::HeadlessHarness harness;
    GameObject* viewport = GameObject::Create("Viewport");
    GameObject* content = MakeContent(viewport);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    AddRow(content, 100);
    harness.Step();
    EXPECT_EQ(RectTransform::Of(content)->Size(), (Vector2{600, 50}));

    fitter->SetVerticalFit(FitMode::Unconstrained);
    content->AddComponent<engine::GridLayoutGroup>();
    harness.Step();
    EXPECT_EQ(RectTransform::Of(content)->Size(), (Vector2{600, 50}));
}

TEST(UiContentSizeFitterTest, TemplatesNameTheFitModes) {
    testsupport::HeadlessHarness harness;
    engine::RegisterPresentationTypes();
    auto load = [](const std::string& fields) {
        auto prefab = engine::Prefab::Parse(
            R"({"name": "Content", "components": [{"type": "engine.ContentSizeFitter", "fields": )" + fields + "}]}",
            "Assets/Game/UI/UIForms/NewShopForm.prefab");
        EXPECT_TRUE(prefab.Ok()) << prefab.Error();
        return engine::Instantiate(*prefab.Value());
    };
    auto loaded = load(R"({"horizontalFit": "PreferredSize"})");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto* fitter = loaded.Value()->GetComponent<ContentSizeFitter>();
    EXPECT_EQ(fitter->HorizontalFit(), FitMode::PreferredSize);
    EXPECT_EQ(fitter->VerticalFit(), FitMode::Unconstrained);
    const struct {
        const char* fields;
        const char* cause;
    } bad[] = {{R"({"verticalFit": "MinSize"})", "'verticalFit': unknown value"},
               {R"({"fit": "PreferredSize"})", "'fit': unknown field"}};
    for (const auto& c : bad) {
        auto failed = load(c.fields);
        ASSERT_FALSE(failed.Ok()) << c.fields;
        EXPECT_NE(failed.Error().find("NewShopForm.prefab"), std::string::npos) << failed.Error();
        EXPECT_NE(failed.Error().find(c.cause), std::string::npos) << failed.Error();
    }
}

// A settled fitter skips its pass while nothing it reads has changed; each way of changing the rows or the
// settings must bring it back, so the content has its preferred size again after the next frame.
TEST(UiContentSizeFitterTest, ASettledContentFollowsEachKindOfChange) {
    struct Scene {
        GameObject* content;
        ContentSizeFitter* fitter;
        engine::VerticalLayoutGroup* layout;
        GameObject* second;
    };
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"a row's height",
         [](Scene& s) {
             RectTransform::Of(s.second)->SetSizeDelta({500, 80});
         }},
        {"a row added", [](Scene& s) { AddRow(s.content, 200); }},
        {"a row hidden", [](Scene& s) { s.second->SetActive(false); }},
        {"a row destroyed and released",
         [](Scene& s) {
             engine::Destroy(s.second);
             s.content->GetWorld()->FlushDestroyed();
         }},
        {"the group's spacing", [](Scene& s) { s.layout->SetSpacing(40); }},
        {"the fit mode", [](Scene& s) { s.fitter->SetHorizontalFit(FitMode::PreferredSize); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::HeadlessHarness harness;
        GameObject* viewport = GameObject::Create("Viewport");
        RectTransform::Of(viewport)->SetSizeDelta({600, 1000});
        Scene s{};
        s.content = MakeContent(viewport);
        s.fitter = s.content->AddComponent<ContentSizeFitter>();
        s.fitter->SetVerticalFit(FitMode::PreferredSize);
        s.layout = s.content->AddComponent<engine::VerticalLayoutGroup>();
        s.layout->SetSpacing(10);
        AddRow(s.content, 100);
        s.second = AddRow(s.content, 150);
        harness.Step(3);
        RectTransform* rect = RectTransform::Of(s.content);
        ASSERT_EQ(rect->Size(), (Vector2{600, 260}));

        c.change(s);
        harness.Step();
        const Vector2 preferred = s.layout->PreferredSize();
        EXPECT_FLOAT_EQ(rect->Size().x, s.fitter->HorizontalFit() == FitMode::PreferredSize ? preferred.x : 600.0f);
        EXPECT_FLOAT_EQ(rect->Size().y, preferred.y);
    }
}

}  // namespace
