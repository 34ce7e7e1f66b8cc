// The pending requests shared by the entity and UI form managers: what their own tests do not reach, the
// answer of a cancelled load and the cancel of a request whose instance is already there.
#include "framework/pending_loads.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/asset_services_fixture.h"

namespace framework {
namespace {

struct Item {
    engine::GameObject* Handle() const { return m_Handle.Get(); }
    engine::Ref<engine::GameObject> m_Handle;
    bool m_InUse = true;
};

struct Record : PendingLoad<Item> {};

class PendingLoadsTest : public AssetServicesTest {
protected:
    PendingLoadsTest() { m_Assets->Add(kAsset, R"({"name": "Item"})"); }

    void Request(int id, Item* pooled = nullptr) {
        Record record{{id, kAsset, {}}};
        record.Instance = pooled;
        m_Loads.Request(std::move(record), 0);
    }
    // The resource service answers, then the requests of earlier frames complete.
    void StepAndComplete() {
        Step();
        m_Loads.Update(1.0f / 30);
    }

    static constexpr const char* kAsset = "Assets/Test/Item.prefab";
    std::vector<std::unique_ptr<Item>> m_Made;
    std::vector<std::string> m_Calls;
    PendingLoads<Record> m_Loads{
        *m_Resource,
        "Test asset",
        {[this](const Record& r, const engine::Prefab& prefab) {
             m_Calls.push_back("instantiate " + std::to_string(r.Id));
             m_Made.push_back(std::make_unique<Item>());
             m_Made.back()->m_Handle = engine::Instantiate(prefab).Value();
             return engine::Result<Item*>::Success(m_Made.back().get());
         },
         [this](const Record& r) { m_Calls.push_back("discard " + std::to_string(r.Id)); },
         [this](const Record& r, const std::string& error) {
             m_Calls.push_back("fail " + std::to_string(r.Id) + " " + error);
         },
         [this](Record& r, float) {
             m_Calls.push_back("complete " + std::to_string(r.Id) + (r.IsNewInstance ? " new" : " pooled"));
         }}};
};

TEST_F(PendingLoadsTest, TheAnswerOfACancelledLoadNeverReachesALaterRequestUnderTheSameId) {
    Request(7);
    m_Loads.Remove(7);
    Request(7);
    StepAndComplete();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"instantiate 7", "complete 7 new"}));
    EXPECT_FALSE(m_Loads.Contains(7));
}

TEST_F(PendingLoadsTest, CancellingAReadyRequestReturnsAPooledInstanceAndDestroysANewOne) {
    Item pooled;
    pooled.m_Handle = engine::GameObject::Create("Pooled");
    Request(1, &pooled);
    Request(2);
    Step();  // the template of 2 is instantiated; nothing completes before the manager's update
    ASSERT_EQ(m_Made.size(), 1u);
    engine::Ref<engine::GameObject> made = m_Made[0]->Handle();

    m_Loads.RemoveAll();
    EXPECT_FALSE(pooled.m_InUse);
    EXPECT_NE(pooled.Handle(), nullptr);
    EXPECT_EQ(made.Get(), nullptr);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"instantiate 2", "discard 2"}));
    EXPECT_TRUE(m_Loads.Ids().empty());
}

}  // namespace
}  // namespace framework
