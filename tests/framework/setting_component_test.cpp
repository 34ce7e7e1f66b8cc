/*
 * Checks that settings are read from and written to a preference store with their types kept, and
 * what happens when no store is set. SettingComponent forwards to the store it was given by
 * pointer, here a map that the test can inspect directly. Values that are absent answer with the
 * default of the caller.
 */
#include "framework/setting_component.h"

#include <map>
#include <variant>

#include <gtest/gtest.h>

#include "framework/log.h"

namespace framework {
namespace {

// A preference store in memory; a value read as another type answers with the default, as a typed store does.
class MapPreferenceStore : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return m_Values.count(key) != 0; }
    int GetInt(const std::string& key, int defaultValue) const override { return Get(key, defaultValue); }
    // Assigning an int makes the variant hold an int, whatever type the key had before.
    void SetInt(const std::string& key, int value) override { m_Values[key] = value; }
    float GetFloat(const std::string& key, float defaultValue) const override { return Get(key, defaultValue); }
    void SetFloat(const std::string& key, float value) override { m_Values[key] = value; }
    // An absent key and a value of another type both give an empty optional, so the caller cannot
    // tell them apart.
    std::optional<std::string> GetString(const std::string& key) const override {
        auto it = m_Values.find(key);
        if (it == m_Values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void SetString(const std::string& key, const std::string& value) override { m_Values[key] = value; }
    void DeleteKey(const std::string& key) override { m_Values.erase(key); }
    void DeleteAll() override { m_Values.clear(); }
    void Save() override { ++Saves; }

    // Open to the tests, so that they can check the type under which a value was stored.
    std::map<std::string, std::variant<int, float, std::string>> m_Values;
    int Saves = 0;

private:
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        // T follows from the default passed in: int from GetInt, float from GetFloat. The type is
        // tested first because std::get throws on any other alternative, so an int stored under a
        // key read as float gives the default.
        auto it = m_Values.find(key);
        return it != m_Values.end() && std::holds_alternative<T>(it->second) ? std::get<T>(it->second) : defaultValue;
    }
};

TEST(SettingComponentTest, RoundTripsTypedValuesThroughTheStore) {
    // Declared before the settings that point to it, so it is destroyed after them.
    MapPreferenceStore store;
    SettingComponent settings;
    settings.SetPreferenceStore(&store);

    EXPECT_TRUE(settings.GetBool("Setting.MusicMuted", true));
    EXPECT_FLOAT_EQ(settings.GetFloat("Setting.MusicVolume", 0.3f), 0.3f);
    // The string getter is called without a default, and an absent value reads as empty text.
    EXPECT_EQ(settings.GetString("Setting.Language"), "");

    settings.SetBool("Setting.MusicMuted", true);
    settings.SetInt("Setting.QualityLevel", 3);
    settings.SetFloat("Setting.SoundVolume", 0.5f);
    settings.SetString("Setting.Language", "French");
    settings.Save();

    EXPECT_EQ(std::get<int>(store.m_Values.at("Setting.MusicMuted")), 1);  // bool kept as int
    EXPECT_TRUE(settings.GetBool("Setting.MusicMuted"));
    // The default 5 differs from the stored 3, so the check cannot pass by falling back.
    EXPECT_EQ(settings.GetInt("Setting.QualityLevel", 5), 3);
    EXPECT_FLOAT_EQ(settings.GetFloat("Setting.SoundVolume", 1.0f), 0.5f);
    EXPECT_EQ(settings.GetString("Setting.Language"), "French");
    // Four values were set and Save was called once: setting a value does not save by itself.
    EXPECT_EQ(store.Saves, 1);

    settings.SetBool("Setting.MusicMuted", false);
    // The default is true here, so false can only come from the stored value.
    EXPECT_FALSE(settings.GetBool("Setting.MusicMuted", true));
    EXPECT_TRUE(settings.HasSetting("Setting.Language"));
    settings.RemoveSetting("Setting.Language");
    EXPECT_FALSE(settings.HasSetting("Setting.Language"));
}

TEST(SettingComponentTest, WithoutAStoreReadsDefaultAndWritesAreRefused) {
    SettingComponent settings;
    LogCapture log;
    settings.SetInt("Setting.QualityLevel", 2);
    // The refused write leaves nothing behind: the answer is the default 5 and not the 2 written
    // above.
    EXPECT_EQ(settings.GetInt("Setting.QualityLevel", 5), 5);
    EXPECT_TRUE(log.Contains("ERROR Can not write setting 'Setting.QualityLevel': no preference store is set."));
}

}  // namespace
}  // namespace framework
