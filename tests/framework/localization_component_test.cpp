/*
 * Checks the conversion between languages and their names, and follows a dictionary from an asset
 * in memory to the stored raw strings. LoadDictionary queues a request, the resource update
 * answers it with the text, and the helper splits that text into keys and values. The outcome
 * travels through the event pool to the fixture, which keeps it as one line of text. The tests
 * read those lines right after Load, so Load has to update the resource component first and the
 * event pool after it.
 */
#include "framework/localization_component.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/text_lines.h"

namespace framework {
namespace {

// Test helper: lines "key=value"; a line without "=" throws, a refused key answers false.
class LineHelper : public ILocalizationHelper {
public:
    bool ParseDictionary(LocalizationComponent& localization, const std::string& text, const std::any&) override {
        return ForEachTextLine(text, [&](std::string_view line, int) {
            // The first '=' splits the line, so "a=b=c" gives the key "a" and the value "b=c". A
            // line starting with '=' gives an empty key, which AddRawString refuses.
            std::size_t equals = line.find('=');
            // The exception text ends up in the failure event after "could not be parsed: ". A
            // refused key answers false instead, and its event carries no further cause.
            if (equals == std::string_view::npos) throw std::runtime_error("no '=' in '" + std::string(line) + "'");
            return localization.AddRawString(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
        });
    }
};

TEST(LanguageTest, NamesAndValuesRoundTrip) {
    // An empty optional is unequal to any language, so a name that cannot be parsed fails here
    // too. The list is written by hand: a new language needs an entry to be covered.
    for (Language language : {Language::Unspecified, Language::ChineseSimplified, Language::ChineseTraditional,
                              Language::English, Language::French, Language::German, Language::Japanese,
                              Language::Korean, Language::PortugueseBrazil, Language::Vietnamese})
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language) << LanguageName(language);
    EXPECT_EQ(LanguageName(Language::PortugueseBrazil), "PortugueseBrazil");
    // The comparison of names is sensitive to case.
    EXPECT_EQ(ParseLanguage("english"), std::nullopt);
    // An empty name gives no language at all, not Language::Unspecified.
    EXPECT_EQ(ParseLanguage(""), std::nullopt);
}

class LocalizationComponentTest : public ::testing::Test {
protected:
    LocalizationComponentTest() : m_Localization(m_Resource, m_Events) {
        m_Resource.SetAssetSource(m_Assets);
        m_Localization.SetLocalizationHelper(&m_Helper);
        m_Events.Subscribe(LoadDictionarySuccessEventArgs::EventId(),
                           EventHandler(this, &LocalizationComponentTest::OnEvent));
        m_Events.Subscribe(LoadDictionaryFailureEventArgs::EventId(),
                           EventHandler(this, &LocalizationComponentTest::OnEvent));
    }

    void OnEvent(void*, const GameEventArgs& e) {
        // The pointer form of dynamic_cast gives null for another event type, so one handler can
        // serve both subscriptions.
        if (auto* ok = dynamic_cast<const LoadDictionarySuccessEventArgs*>(&e))
            m_Outcomes.push_back("ok " + ok->DictionaryName() + " " + std::any_cast<std::string>(ok->UserData()));
        if (auto* failed = dynamic_cast<const LoadDictionaryFailureEventArgs*>(&e))
            m_Outcomes.push_back("fail " + failed->DictionaryName() + ": " + failed->ErrorMessage());
    }

    void Load(const std::string& asset) {
        // The user data is wrapped in std::string on purpose: a bare literal would be held as
        // const char*, and the any_cast in OnEvent would throw.
        m_Localization.LoadDictionary("Default", "Assets/Game/Localization/" + asset, 100, std::string("me"));
        m_Resource.Update(0, 0);
        m_Events.Update(0, 0);
    }

    std::shared_ptr<MemoryAssetSource> m_Assets = std::make_shared<MemoryAssetSource>();
    ResourceComponent m_Resource;
    EventPool m_Events;
    LineHelper m_Helper;
    // Declared after the components and the helper it is given, so it is built after them and
    // destroyed before them.
    LocalizationComponent m_Localization;
    std::vector<std::string> m_Outcomes;
};

TEST_F(LocalizationComponentTest, RawStringsRefuseEmptyAndDuplicateKeys) {
    EXPECT_TRUE(m_Localization.AddRawString("Button_On", "On"));
    // The refused second add leaves the first value in place, which is why "On" is read back
    // below.
    EXPECT_FALSE(m_Localization.AddRawString("Button_On", "Again"));
    EXPECT_FALSE(m_Localization.AddRawString("", "Empty"));
    EXPECT_EQ(m_Localization.GetRawString("Button_On"), "On");
    EXPECT_EQ(m_Localization.GetRawString("Missing"), std::nullopt);
    EXPECT_TRUE(m_Localization.RemoveRawString("Button_On"));
    EXPECT_FALSE(m_Localization.HasRawString("Button_On"));
    // Removing a key frees it for a new value.
    EXPECT_TRUE(m_Localization.AddRawString("Button_On", "Marche"));
}

TEST_F(LocalizationComponentTest, DictionaryLoadsReportParsedAndRefusedTexts) {
    m_Assets->Add("Assets/Game/Localization/English.txt", "Title_Setting=Settings\nButton_Off=Off");
    // "New" is stored before the repeated "Title_Setting" is refused, so the load fails with one
    // string already added.
    m_Assets->Add("Assets/Game/Localization/Duplicate.txt", "New=1\nTitle_Setting=Again");
    m_Assets->Add("Assets/Game/Localization/Broken.txt", "garbage");
    Load("English.txt");
    Load("Duplicate.txt");
    Load("Broken.txt");
    Load("Missing.txt");
    // English.txt can still be read, but its keys are by now stored and would be refused as
    // duplicates. The expected message shows that the absent helper is reported instead.
    m_Localization.SetLocalizationHelper(nullptr);
    Load("English.txt");
    EXPECT_EQ(m_Outcomes,
              (std::vector<std::string>{
                  "ok Default me",
                  "fail Default: Dictionary 'Assets/Game/Localization/Duplicate.txt' could not be parsed.",
                  "fail Default: Dictionary 'Assets/Game/Localization/Broken.txt' could not be parsed: no '=' in "
                  "'garbage'",
                  "fail Default: Asset 'Assets/Game/Localization/Missing.txt' does not exist.",
                  "fail Default: No localization helper is set.",
              }));
    EXPECT_EQ(m_Localization.GetRawString("Button_Off"), "Off");
    EXPECT_TRUE(m_Localization.HasRawString("New"));  // strings added before a refusal stay
}

}  // namespace
}  // namespace framework
