/*
 * Checks that loads are queued by LoadAsset and answered from Update through callbacks, with
 * either the decoded asset or a status and an error text. The fixture serves one text asset from
 * memory, and Recording turns the answers into lines that the tests compare. The tests cover the
 * order of answers, the causes of failure, and a folder on disk as the source. Nothing is answered
 * before Update runs, so each test queues its loads, updates, and then looks at the results.
 */
#include "framework/resource_component.h"

#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace framework {
namespace {

class ResourceComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Assets = std::make_shared<MemoryAssetSource>();
        m_Assets->Add("Assets/Game/Configs/DefaultConfig.txt", "Scene.Main\t1");
        m_Resource.SetAssetSource(m_Assets);
    }

    // Records every answer as "ok <name> <text>" or "fail <name> <status>: <error>".
    LoadAssetCallbacks Recording() {
        // Suits text assets requested with an int as user data; for other types the any_cast calls
        // would throw. The callbacks hold the fixture by pointer, so it must outlive the queued
        // loads.
        return {[this](const std::string& name, const std::any& asset, float, const std::any& userData) {
                    m_Answers.push_back("ok " + name + " " + std::any_cast<std::string>(asset));
                    m_UserData.push_back(std::any_cast<int>(userData));
                },
                [this](const std::string& name, LoadResourceStatus status, const std::string& error, const std::any&) {
                    // The user data is dropped here, so m_UserData grows with successes alone.
                    m_Answers.push_back("fail " + name + " " + LoadResourceStatusName(status) + ": " + error);
                }};
    }

    std::shared_ptr<MemoryAssetSource> m_Assets;
    ResourceComponent m_Resource;
    std::vector<std::string> m_Answers;
    std::vector<int> m_UserData;
};

TEST_F(ResourceComponentTest, AnswersComeInALaterUpdateByPriority) {
    bool initialised = false;
    // The callback of InitResources also waits for an update, as the check of the flag below
    // shows.
    m_Resource.InitResources([&] {
        initialised = true;
        // Requested inside an answer: waits for the next update.
        m_Resource.LoadAsset("Assets/Game/Configs/DefaultConfig.txt", AssetKind::Text, 0, Recording(), 3);
    });
    m_Resource.LoadAsset("Assets/Game/Configs/DefaultConfig.txt", AssetKind::Text, 10, Recording(), 1);
    // Requested second but with priority 100 against 10, so it is answered first and the user data
    // reads 2, 1.
    m_Resource.LoadAsset("Assets/Game/Configs/DefaultConfig.txt", AssetKind::Text, 100, Recording(), 2);
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(m_Answers.empty());

    m_Resource.Update(0.1f, 0.1f);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(m_UserData, (std::vector<int>{2, 1}));
    m_Resource.Update(0.1f, 0.1f);
    // The load queued from inside the callback arrives one update later than the other two.
    EXPECT_EQ(m_UserData, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(m_Answers[0], "ok Assets/Game/Configs/DefaultConfig.txt Scene.Main\t1");
}

TEST_F(ResourceComponentTest, FailuresCarryStatusAndCause) {
    // The text of an exception thrown by a decoder becomes the error of the answer, with the
    // status AssetError.
    m_Resource.SetDecoder(AssetKind::Font, [](const std::string& name, const std::string&) -> DecodeResult {
        throw std::runtime_error("Bad font '" + name + "'.");
    });
    struct Case {
        std::string name;
        AssetKind kind;
        std::string expected;
    };
    // The first three names fail before anything is decoded: one is absent, one has the right
    // prefix but contains "..", and one lacks "Assets/". The last two use an asset that exists and
    // fail on its kind: the fixture has no decoder for Sound, and the one for Font throws.
    const Case cases[] = {
        {"Assets/Game/Missing.txt", AssetKind::Text,
         "fail Assets/Game/Missing.txt NotExist: Asset 'Assets/Game/Missing.txt' does not exist."},
        {"Assets/Game/../../etc/passwd", AssetKind::Text,
         "fail Assets/Game/../../etc/passwd NotExist: Asset name 'Assets/Game/../../etc/passwd' is not a plain "
         "path below 'Assets/'."},
        {"Game/Configs/DefaultConfig.txt", AssetKind::Text,
         "fail Game/Configs/DefaultConfig.txt NotExist: Asset name 'Game/Configs/DefaultConfig.txt' does not "
         "start with 'Assets/'."},
        {"Assets/Game/Configs/DefaultConfig.txt", AssetKind::Sound,
         "fail Assets/Game/Configs/DefaultConfig.txt TypeError: No decoder for asset kind 'Sound'."},
        {"Assets/Game/Configs/DefaultConfig.txt", AssetKind::Font,
         "fail Assets/Game/Configs/DefaultConfig.txt AssetError: Bad font 'Assets/Game/Configs/DefaultConfig.txt'."},
    };
    // The priorities are equal, so the answers come in the order of the requests. The comparison
    // by index relies on this.
    for (const Case& c : cases) m_Resource.LoadAsset(c.name, c.kind, 0, Recording(), 0);
    m_Resource.Update(0, 0);
    // Stops the test on a wrong count, so the loop cannot index past the cases.
    ASSERT_EQ(m_Answers.size(), std::size(cases));
    for (std::size_t i = 0; i < m_Answers.size(); ++i) EXPECT_EQ(m_Answers[i], cases[i].expected);
}

TEST_F(ResourceComponentTest, FolderSourceMapsAssetsBelowTheRoot) {
    // The process id in the folder name keeps test runs that go on at the same time apart.
    std::filesystem::path root =
        std::filesystem::path(testing::TempDir()) / ("quillory_resource_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Game" / "Configs");
    // Binary mode keeps "\r\n" as it is on any platform. The temporary stream is closed at the end
    // of the statement, so the file is complete before the load.
    std::ofstream(root / "Game" / "Configs" / "DefaultConfig.txt", std::ios::binary) << "a\r\nb";
    // Replaces the memory source. "Assets/" stands for the root itself, so "Assets/Game/Configs"
    // is the folder Game/Configs below it.
    m_Resource.SetAssetSource(std::make_shared<FolderAssetSource>(root));
    std::vector<unsigned char> bytes;
    m_Resource.LoadAsset("Assets/Game/Configs/DefaultConfig.txt", AssetKind::Bytes, 0,
                         {[&](const std::string&, const std::any& asset, float, const std::any&) {
                              // There is no failure callback for this load; a failure would show
                              // as an empty vector in the comparison.
                              bytes = std::any_cast<std::vector<unsigned char>>(asset);
                          },
                          nullptr});
    // This file does not exist yet. The same name is loaded again further down, after the file has
    // been written.
    m_Resource.LoadAsset("Assets/Game/Configs/Other.txt", AssetKind::Text, 0, Recording(), 0);
    m_Resource.Update(0, 0);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'a', '\r', '\n', 'b'}));
    ASSERT_EQ(m_Answers.size(), 1u);
    // The search stops at the opening quote, because the rest names a path that differs from run
    // to run.
    EXPECT_NE(m_Answers[0].find("NotExist: Asset file '"), std::string::npos);

    // A file is read once: its bytes answer later loads even once it is gone; a missing one is looked for again.
    std::filesystem::remove(root / "Game" / "Configs" / "DefaultConfig.txt");
    std::ofstream(root / "Game" / "Configs" / "Other.txt", std::ios::binary) << "late";
    // Emptied so that the second comparison can pass only with bytes from the second load.
    bytes.clear();
    std::string other;
    m_Resource.LoadAsset("Assets/Game/Configs/DefaultConfig.txt", AssetKind::Bytes, 0,
                         {[&](const std::string&, const std::any& asset, float, const std::any&) {
                              bytes = std::any_cast<std::vector<unsigned char>>(asset);
                          },
                          nullptr});
    m_Resource.LoadAsset("Assets/Game/Configs/Other.txt", AssetKind::Text, 0,
                         {[&](const std::string&, const std::any& asset, float, const std::any&) {
                              other = std::any_cast<std::string>(asset);
                          },
                          nullptr});
    m_Resource.Update(0, 0);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'a', '\r', '\n', 'b'}));
    EXPECT_EQ(other, "late");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace framework
