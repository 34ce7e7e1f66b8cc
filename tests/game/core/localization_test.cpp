// Dictionary parsing, lookups with escapes, placeholders and the localization of labels and text meshes.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/ui_text.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/localization/xml_localization_helper.h"
#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

// Follows text from dictionary XML to what a label shows. The XML helper adds the current
// language's strings to the localization service; LocalizeFormatHelper looks them up by key,
// decodes escapes, fills placeholders and writes the result into labels and text meshes along with
// the main font. The tests parse or add strings first, since a key without a string is shown as it
// stands. The main font is set through static functions and so is shared by all helpers, while a
// label's template is asked of the helper that localized it.
class LocalizationTest : public ::testing::Test {
protected:
    // The return value only says whether the parse succeeded; the strings go into the localization
    // service, where the tests look for them.
    bool Parse(const std::string& text) { return helper.ParseDictionary(services.Localization, text, {}); }

    testing::CoreServices services;
    XmlLocalizationHelper helper;
};

TEST_F(LocalizationTest, OnlyTheCurrentLanguagesStringsAreAdded) {
    services.Localization.SetLanguage(framework::Language::French);
    // The note between the dictionaries and the unknown element between the strings are passed
    // over; neither fails the parse nor hides the strings after it.
    EXPECT_TRUE(Parse(R"(<Dictionaries>
        <Dictionary Language="English"><String Key="Hello" Value="Hello"/></Dictionary>
        <Note/>
        <Dictionary Language="French"><String Key="Hello" Value="Bonjour"/><Other/><String Key="Bye" Value="Salut"/></Dictionary>
      </Dictionaries>)"));
    EXPECT_EQ(services.Localization.GetRawString("Hello"), "Bonjour");
    EXPECT_EQ(services.Localization.GetRawString("Bye"), "Salut");
}

TEST_F(LocalizationTest, ADuplicateKeyStopsTheParseKeepingTheStringsBefore) {
    EXPECT_FALSE(Parse(R"(<Dictionaries><Dictionary Language="English">
        <String Key="A" Value="1"/><String Key="A" Value="2"/><String Key="B" Value="3"/>
      </Dictionary></Dictionaries>)"));
    // The first value wins and the string after the duplicate is never reached. A failed parse
    // therefore does not roll back: the service keeps what was added before the stop.
    EXPECT_EQ(services.Localization.GetRawString("A"), "1");
    EXPECT_FALSE(services.Localization.HasRawString("B"));
    EXPECT_TRUE(services.Harness.Log().Contains(
        "WARNING Can not add raw string with key 'A' which may be invalid or duplicate."));
}

TEST_F(LocalizationTest, MalformedDictionariesAreRefusedWithTheCause) {
    // Where a cause has a second line, it tells where to look, counting dictionaries and strings
    // from 1. The last case fails although its XML is well formed, because a dictionary must exist
    // for the current language, here English.
    const struct {
        const char* Text;
        const char* Cause;
    } cases[] = {
        {"<Dictionaries><Dictionary", "at offset"},
        {"<Strings/>", "No 'Dictionaries' element."},
        {"<Dictionaries><Dictionary/></Dictionaries>", "Element 'Dictionary' has no 'Language'."},
        {R"(<Dictionaries><Dictionary Language="English"><String Key="A"/></Dictionary></Dictionaries>)",
         "Element 'String' has no 'Value'.\nin Dictionary #1, String #1"},
        {R"(<Dictionaries><Dictionary Language="French"><String Key="A" Value="1"/></Dictionary></Dictionaries>)",
         "No 'Dictionary' for the language 'English'.\namong 1 in 'Dictionaries'"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Parse(c.Text)) << c.Text;
        EXPECT_TRUE(services.Harness.Log().Contains("Can not parse dictionary '")) << c.Text;
        EXPECT_TRUE(services.Harness.Log().Contains(c.Cause)) << c.Text;
    }
}

TEST_F(LocalizationTest, LookupsDecodeEscapesAndFallBackToTheKey) {
    const struct {
        const char* Raw;
        const char* Shown;
    } cases[] = {
        {R"(Line\nNext)", "Line\nNext"},           {R"(a\tb)", "a\tb"},         {R"(back\\slash)", "back\\slash"},
        {R"(\u00e9t\u00E9)", "\xC3\xA9t\xC3\xA9"}, {R"(\{[Int]\})", "{[Int]}"}, {R"(odd\q)", "odd\\q"},
    };
    int key = 0;
    for (const auto& c : cases) {
        // Each case gets a key of its own, K1, K2 and so on, because a second string under a used
        // key would be refused.
        const std::string name = std::string("K").append(std::to_string(++key));
        services.Localization.AddRawString(name, c.Raw);
        EXPECT_EQ(LocalizeFormatHelper::GetLocalizedString(name), c.Shown) << c.Raw;
    }
    EXPECT_EQ(LocalizeFormatHelper::GetLocalizedString("Missing_Key"), "Missing_Key");
    EXPECT_TRUE(services.Harness.Log().Contains("unknown escape '\\q'"));
}

TEST(LocalizeFormatHelper, FormatValueReplacesEveryPlaceholder) {
    using H = LocalizeFormatHelper;
    EXPECT_EQ(H::FormatValue("Level {[Int]}", 7), "Level 7");
    // Without an index, one value fills every placeholder; with indexes, as in the next case, 0
    // takes the first value and 1 the second.
    EXPECT_EQ(H::FormatValue("{[Int]}/{[Int]}", 3), "3/3");
    EXPECT_EQ(H::FormatValue("x{[0:Int]} for {[1:Int]} min", 2, 30), "x2 for 30 min");
    EXPECT_EQ(H::FormatValue("{[0:String]} {[1:Int]}", std::string_view("Stage"), 4), "Stage 4");
    EXPECT_EQ(H::FormatValue("{[String]}!", std::string_view("Hi")), "Hi!");
    EXPECT_EQ(H::FormatValue("", 5), "");
    // A placeholder of an unknown kind stays in the text, so a mistake in a translation remains
    // visible.
    EXPECT_EQ(H::FormatValue("{[Image]}", 5), "{[Image]}");
}

TEST(LocalizeFormatHelper, DecimalsFollowTheCustomFormat) {
    // The format groups thousands, rounds to at most two decimals and writes no needless zeros:
    // 1234567.891 ends in .89, 0.005 rounds up to .01, and 0.25 loses its leading 0. Zero has no
    // digit left to show and gives an empty string, so callers that want a visible 0 must supply
    // it.
    const struct {
        double Value;
        const char* Shown;
    } cases[] = {{1234.5, "1,234.5"}, {2.0, "2"}, {0.25, ".25"},   {1234567.891, "1,234,567.89"},
                 {0.005, ".01"},      {0, ""},    {-12.5, "-12.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocalizeFormatHelper::FormatValue("{[Decimal]}", c.Value, LocalizeFormatHelper::DecimalFormat),
                  c.Shown)
            << c.Value;
}

TEST_F(LocalizationTest, LabelsShowTheirTranslationWithTheMainFontAndKeepTemplates) {
    services.Localization.AddRawString("Level_Level", "Level {[Int]}");
    // The marker opens but never closes, so this is plain text and must not be kept as a template.
    services.Localization.AddRawString("Half", "Odd {[ text");
    services.Localization.AddRawString("Title", "Burgers");
    const framework::FontAsset font{"Assets/Game/Localization/Fonts/ARLRDBD.TTF", nullptr};
    LocalizeFormatHelper::SetMainFont(&font);

    engine::GameObject* panel = engine::GameObject::Create("Panel");
    auto label = [&](const char* name, const char* text) {
        auto* t = engine::GameObject::Create(name, panel->GetTransform())->AddComponent<engine::Text>();
        t->SetText(text);
        return t;
    };
    engine::Text* level = label("Level", "Level_Level");
    engine::Text* half = label("Half", "Half");
    engine::Text* title = label("Title", "Title");
    engine::Text* empty = label("Empty", "");

    LocalizeFormatHelper formatHelper;
    formatHelper.LocalizedTexts({level, half, title, empty});
    EXPECT_EQ(title->GetText(), "Burgers");
    EXPECT_EQ(empty->GetText(), "");
    EXPECT_EQ(empty->Font(), font.AssetName);
    // The key joins the names of the parent and of the label's own object, not the text.
    EXPECT_EQ(LocalizeFormatHelper::GetKey(level), "Panel-Level");
    EXPECT_TRUE(formatHelper.IsFormatCached(level));
    EXPECT_FALSE(formatHelper.IsFormatCached(half));
    // The label shows a number from here on, so filling it relies on the template kept by
    // LocalizedTexts.
    formatHelper.FormatText(level, 12);
    EXPECT_EQ(level->GetText(), "Level 12");

    // Null is refused with an error and the earlier font stays, so labels are never left without
    // one by this call.
    LocalizeFormatHelper::SetMainFont(nullptr);
    EXPECT_TRUE(services.Harness.Log().Contains("ERROR Main font is invalid."));
    EXPECT_EQ(LocalizeFormatHelper::GetMainFont()->AssetName, font.AssetName);
}

TEST_F(LocalizationTest, TextMeshesShowTheirTranslationOnceInTheMainFont) {
    const framework::FontAsset font{"Assets/Game/Localization/Fonts/ARLRDBD.TTF", nullptr};
    LocalizeFormatHelper::SetMainFont(&font);
    services.Localization.AddRawString("Board_Open", "Open");
    services.Localization.AddRawString("Board_Price", "Price {[Int]}");
    // Uses the translation of Board_Open as a key, so that a second pass has something to find:
    // Board_Open becomes Open, then Opened.
    services.Localization.AddRawString("Open", "Opened");
    engine::GameObject* board = engine::GameObject::Create("Board");
    auto mesh = [&](const char* name, const char* text) {
        auto* m = engine::GameObject::Create(name, board->GetTransform())->AddComponent<engine::TextMesh>();
        m->SetText(text);
        return m;
    };
    engine::TextMesh* open = mesh("Open", "Board_Open");
    engine::TextMesh* price = mesh("Price", "Board_Price");
    engine::TextMesh* missing = mesh("Missing", "Board_Missing");
    engine::TextMesh* empty = mesh("Empty", "");

    LocalizeFormatHelper formatHelper;
    // A null entry is skipped, and an empty mesh still receives the font although it has no text
    // to translate.
    formatHelper.LocalizedTexts({open, price, missing, empty, nullptr});
    EXPECT_EQ(open->Text(), "Open");
    EXPECT_EQ(price->Text(), "Price {[Int]}");
    EXPECT_EQ(missing->Text(), "Board_Missing");
    EXPECT_EQ(empty->Text(), "");
    EXPECT_EQ(empty->Font(), font.AssetName);

    // A translation that is itself a key is localized again; the others are left as they are.
    formatHelper.LocalizedTexts(std::vector<engine::TextMesh*>{open, price});
    EXPECT_EQ(open->Text(), "Opened");
    EXPECT_EQ(price->Text(), "Price {[Int]}");
}

}  // namespace
}  // namespace Quillory
