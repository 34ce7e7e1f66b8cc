// Entity shows by type id: the "Entity" row and the template folder of the logic class make the path, the
// wrappers pick group and logic, and serial ids count down.
#include "game/data/entity_extension.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "framework/data_table_component.h"
#include "framework/entity_component.h"
#include "framework/object_pool_component.h"
#include "game/core/entity.h"
#include "game/core/game_entry.h"
#include "game/data/dr_assets.h"
#include "tests/support/asset_services_fixture.h"

namespace Quillory {
namespace {

// Inherits the base constructors, so `make_shared` can build a record straight from a serial id
// and a type id.
class Record : public EntityData {
public:
    using EntityData::EntityData;
};

// Adds no behaviour; it exists so that a `dynamic_cast` can tell whether an entity's logic was
// created through the registration made by `ScopedLogic`.
class Probe : public Entity {};

// Registers Probe under a logic name for one test and puts back what was registered before.
class ScopedLogic {
public:
    // The earlier entry is copied before Probe takes over the name, because the pointer from
    // `Find` refers to the registry's own storage and the copy has to outlast the change.
    explicit ScopedLogic(std::string_view name) : m_Name(name) {
        if (const auto* entry = engine::ComponentRegistry::Instance().Find(m_Name)) m_Previous = *entry;
        engine::RegisterComponent<Probe>(m_Name);
    }
    // Unregistering comes first and happens in both cases, so a name that was free before the test
    // ends up free again, while a name that was taken gets its former type and creator back.
    ~ScopedLogic() {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Unregister(m_Name);
        if (m_Previous) registry.Register(m_Previous->name, m_Previous->type, m_Previous->create);
    }

private:
    std::string m_Name;
    // Empty when the name had no registration before, which is how the destructor knows there is
    // nothing to put back.
    std::optional<engine::ComponentRegistry::Entry> m_Previous;
};

class EntityExtensionTest : public framework::AssetServicesTest {
protected:
    // Builds the services in the order they depend on each other: assets, then the components,
    // then the `GameEntry` access to them, and last the table load, which needs both the asset
    // text and the registered row type.
    void SetUp() override {
        // The row starting with # names the columns, and the data rows leave that first column
        // blank. AssetName holds no folder: type 102 gives just "Plate", and "Item/" has to come
        // from the logic class. There is no row 999, which the missing-row test relies on.
        m_Assets->Add("Assets/Game/DataTables/Entity.txt",
                      "#\tId\tRemark\tAssetName\n"
                      "\t12\tscene 1\tGameBackground_1\n"
                      "\t30\tshort customer\tShortCustomer\n"
                      "\t50\tboss\tBoss_1\n"
                      "\t100\tbottom bun\tHamburgBottom\n"
                      "\t101\ttop bun\tHamburgTop\n"
                      "\t102\tplate\tPlate\n"
                      "\t10301\tbeef\tBeef\n");
        // These templates lie exactly where name and folder should lead, so a wrong folder finds
        // no asset and the entity never appears.
        for (const char* path : {"Entities/GameBackground_1", "Entities/Item/Plate", "Entities/Item/HamburgBottom",
                                 "Entities/Item/HamburgTop", "Entities/Item/Beef", "Entities/Boss/Boss_1"}) {
            m_Assets->Add(std::string("Assets/Game/") + path + ".prefab", R"({"name": "Thing"})");
        }
        // The only template with a position of its own; the customer test tells it apart from the
        // position set on the record.
        m_Assets->Add("Assets/Game/Entities/ShortCustomer.prefab",
                      R"({"name": "ShortCustomer", "transform": {"position": [4, 5, 6]}})");
        auto& pools = m_Registry.Add<framework::ObjectPoolComponent>();
        m_Entities = &m_Registry.Add<framework::EntityComponent>(*m_Resource, *m_Events, pools);
        auto& tables = m_Registry.Add<framework::DataTableComponent>(*m_Resource, *m_Events);
        // The name given here must be the one passed to `LoadDataTable` below, since that call
        // picks the row type by its text.
        tables.RegisterRowType<DREntity>("Quillory.DREntity");
        for (std::string_view group :
             {EntityExtension::Group_Background, EntityExtension::HamburgGroup, EntityExtension::CustomerGroup}) {
            m_Entities->AddEntityGroup(std::string(group));
        }
        // Points `GameEntry` at this test's registry once the components are in it.
        GameEntry::InitBuiltinComponents(m_Registry);
        tables.LoadDataTable("Quillory.DREntity", "Entity", "", "Assets/Game/DataTables/Entity.txt", 100);
        // The load is finished by a step, not by the call itself, so the table can be checked only
        // after this line.
        Step();
        // A fatal failure in `SetUp` makes gtest skip the test body, so a broken table shows up
        // here and not as a string of failed shows.
        ASSERT_NE(tables.GetDataTable<DREntity>(), nullptr);
    }
    // `GameEntry` goes back to the framework's registry before the base teardown, so that later
    // tests do not reach components belonging to a finished one.
    void TearDown() override {
        GameEntry::InitBuiltinComponents(framework::FrameworkRegistry());
        AssetServicesTest::TearDown();
    }

    // Takes a new serial id for each record, so entities shown in the same test stay apart and can
    // be looked up by `record->Id()`.
    std::shared_ptr<EntityData> NewRecord(int typeId) {
        return std::make_shared<Record>(EntityExtension::GenerateSerialId(m_Entities), typeId);
    }

    framework::EntityComponent* m_Entities = nullptr;
};

// Only differences are compared, because the counter may already have moved in other tests of the
// same process. With a first id of -5 the next two must be -6 and -7, and the null manager in the
// middle must not disturb the count.
TEST_F(EntityExtensionTest, SerialIdsCountDownWhateverManagerIsPassed) {
    const int first = EntityExtension::GenerateSerialId(m_Entities);
    EXPECT_LT(first, 0);
    EXPECT_EQ(EntityExtension::GenerateSerialId(nullptr), first - 1);
    EXPECT_EQ(EntityExtension::GenerateSerialId(m_Entities), first - 2);
}

TEST_F(EntityExtensionTest, WrappersShowByTypeIdWithTheirLogicGroupAndFolder) {
    using Show = void (*)(framework::EntityComponent&, std::shared_ptr<EntityData>);
    // One wrapper call with the logic name to register for it and the group and template path it
    // must lead to.
    struct Case {
        Show show;
        int typeId;
        std::string_view logic;
        std::string_view group;
        const char* asset;
    };
    // Groups and paths are written out as literals, so changing a constant's text fails here too.
    // `ShowHamburgResource` appears twice because the type id decides its logic: 101 takes the top
    // bun's and 100 the bottom bun's.
    const Case cases[] = {
        {EntityExtension::ShowGameBackground, 12, EntityExtension::GameBackgroundLogic, "BackgroundGroup",
         "Assets/Game/Entities/GameBackground_1.prefab"},
        {EntityExtension::ShowPlate, 102, EntityExtension::PlateLogic, "HamburgGroup",
         "Assets/Game/Entities/Item/Plate.prefab"},
        {EntityExtension::ShowHamburgResource, 101, EntityExtension::HamburgTopLogic, "HamburgGroup",
         "Assets/Game/Entities/Item/HamburgTop.prefab"},
        {EntityExtension::ShowHamburgResource, 100, EntityExtension::HamburgBottomLogic, "HamburgGroup",
         "Assets/Game/Entities/Item/HamburgBottom.prefab"},
        {EntityExtension::ShowPlateHamburgRes, 10301, EntityExtension::HamBurgResourceBaseLogic, "HamburgGroup",
         "Assets/Game/Entities/Item/Beef.prefab"},
        {EntityExtension::ShowBoss, 50, EntityExtension::BossLogic, "Customer",
         "Assets/Game/Entities/Boss/Boss_1.prefab"},
    };
    for (const Case& c : cases) {
        // Lives until the end of the loop pass, so Probe is still registered when the step below
        // creates the logic.
        ScopedLogic logic(c.logic);
        const std::shared_ptr<EntityData> record = NewRecord(c.typeId);
        c.show(*m_Entities, record);
        Step();
        const framework::Entity* entity = m_Entities->GetEntity(record->Id());
        // Stops the test before the null entity is dereferenced in the lines below.
        ASSERT_NE(entity, nullptr) << "type " << c.typeId;
        EXPECT_EQ(entity->EntityAssetName(), c.asset);
        EXPECT_EQ(entity->EntityGroup()->Name(), c.group);
        EXPECT_NE(dynamic_cast<Probe*>(entity->Logic()), nullptr);
    }
}

// The record asks for (1, 2, 3) and the template has (4, 5, 6). The entity must end at (4, 5, 6),
// with `UseNativePosition` set on the very record that was passed in.
TEST_F(EntityExtensionTest, ACustomerKeepsTheTemplatePosition) {
    ScopedLogic logic(EntityExtension::CustomerLogic);
    const std::shared_ptr<EntityData> record = NewRecord(30);
    record->SetPosition({1, 2, 3});
    EntityExtension::ShowCustomer(*m_Entities, record);
    Step();
    EXPECT_TRUE(record->UseNativePosition);
    const framework::Entity* entity = m_Entities->GetEntity(record->Id());
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->Handle()->GetTransform()->LocalPosition(), engine::Vector3(4, 5, 6));
}

// The logic is registered although nothing should appear, so a missing registration can not be the
// reason for the empty result.
TEST_F(EntityExtensionTest, MissingDataOrRowWarnsAndShowsNothing) {
    ScopedLogic logic(EntityExtension::PlateLogic);
    EntityExtension::ShowPlate(*m_Entities, nullptr);
    EXPECT_TRUE(m_Log.Contains("Data is invalid."));
    const std::shared_ptr<EntityData> record = NewRecord(999);
    EntityExtension::ShowPlate(*m_Entities, record);
    EXPECT_TRUE(m_Log.Contains("Can not load entity id '999' from data table."));
    // A show that had been started would come through in this step. Checking both the shown and
    // the loading entities then rules out one that is merely late.
    Step();
    EXPECT_FALSE(m_Entities->HasEntity(record->Id()));
    EXPECT_FALSE(m_Entities->IsLoadingEntity(record->Id()));
}

// Needs no services, as the folder depends on the logic name alone. A folder carries its closing
// slash, so "Boss/" and "Boss_1" join directly; an empty one leaves the template right under
// Entities.
TEST(EntityExtensionPaths, FolderByLogicClass) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {EntityExtension::HamBurgResourceBaseLogic, "Item/"},
        {EntityExtension::HamburgTopLogic, "Item/"},
        {EntityExtension::HamburgBottomLogic, "Item/"},
        {EntityExtension::PlateLogic, "Item/"},
        {EntityExtension::FlagLogic, "Item/"},
        {EntityExtension::BossLogic, "Boss/"},
        {EntityExtension::CustomerLogic, ""},
        {EntityExtension::GameBackgroundLogic, ""},
    };
    for (const auto& [logic, folder] : cases) EXPECT_EQ(EntityExtension::GetPathByLogicType(logic), folder) << logic;
}

}  // namespace
}  // namespace Quillory
