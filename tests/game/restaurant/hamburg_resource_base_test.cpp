// Burger parts: the logic by material id, the picture, the scale, the announcement to the plate, and bad data.
#include "game/restaurant/hamburg_resource_base.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/data/entity_extension.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/plate.h"
#include "tests/game/restaurant/restaurant_fixture.h"

namespace Quillory {
namespace {

// Shows burger parts through the entity system with small made-up tables, and checks the logic
// class, the picture, the scale and the messages each part sends. The fixture links three sources
// by name: an entity row names the template, a material row names the sprite, and the atlas holds
// that sprite. Pictures load asynchronously, so tests step a few frames after showing a part, and
// some act inside that gap. A part reports either to a plate, through an event the fixture
// records, or to a line, which counts the pictures. This small class is valid entity data that is
// not part data, for the wrong-type case.
class OtherData : public EntityData {
public:
    using EntityData::EntityData;
};

class HamBurgResourceBaseTest : public testing::RestaurantTest {
protected:
    // Keeps copies of the values, because the event arguments are only passed by reference for the
    // duration of the handler.
    struct Announcement {
        void* Sender;
        int ParentId;
    };

    void SetUp() override {
        RegisterLogic<HamBurgResourceBase>(EntityExtension::HamBurgResourceBaseLogic);
        RegisterLogic<HamburgTop>(EntityExtension::HamburgTopLogic);
        RegisterLogic<HamburgBottom>(EntityExtension::HamburgBottomLogic);
        // Material 10302 has an entity row here but no row in the material table below, so it can
        // be shown but finds no picture. The unknown-material test depends on that gap.
        LoadTable<DREntity>("Entity", {"100\tbottom\tHamburgBottom", "101\ttop\tHamburgTop", "201\tcrack top\tCrackTop",
                                       "10301\tbeef\tBeef", "10302\tham\tHam"});
        LoadTable<DRMaterail>("Materail", {"100\t0\tBottom\tB_Bottom\t1\t0", "101\t0\tTop\tB_Top\t1\t0",
                                           "201\t0\tCrackTop\tB_CrackTop\t1\t0", "10301\t1\tBeef\tB_Beef\t1\t0"});
        AddAtlas("Burger", {{"B_Bottom"}, {"B_Top"}, {"B_CrackTop"}, {"B_Beef"}});
        // The template names have to match the last column of the entity rows. Each template
        // carries a sprite renderer, which the tests read the picture from.
        for (const char* name : {"HamburgBottom", "HamburgTop", "CrackTop", "Beef", "Ham"})
            AddEntityTemplate(
                std::string("Item/") + name,
                std::string(R"({"name": ")") + name + R"(", "components": [{"type": "engine.SpriteRenderer"}]})");
        Services.Event.Subscribe(PlateChildShownArgs::EventId(),
                                 framework::EventHandler(this, &HamBurgResourceBaseTest::OnChildShown));
    }

    void OnChildShown(void* sender, const framework::GameEventArgs& e) {
        m_Announcements.push_back({sender, static_cast<const PlateChildShownArgs&>(e).ParentId});
    }

    // Shows a part (on a plate when parentId is not 0) and steps until it is shown and announced.
    HamBurgResourceBase* ShowPart(int materialId, int parentId = 0) {
        auto data = std::make_shared<HamburgResourceDataBase>(EntityExtension::GenerateSerialId(&Entities), materialId,
                                                              parentId);
        data->ParentIsPlate = parentId != 0;
        // The data asks for a scale of 2 on purpose. The tests expect 1.1, which shows that the
        // part sets its own scale instead of keeping the one in the data.
        data->SetScale({2, 2, 1});
        EntityExtension::ShowHamburgResource(Entities, data);
        Step(4);
        return LogicOf<HamBurgResourceBase>(data->Id());
    }

    std::vector<Announcement> m_Announcements;
};

TEST_F(HamBurgResourceBaseTest, EachMaterialIsShownWithItsLogicPictureAndScale) {
    struct Case {
        int materialId;
        // A reference to the exact dynamic type. Comparing typeid rather than using a cast matters
        // here, since a cast to the base class would also accept a derived bun.
        const std::type_info& logic;
        const char* sprite;
    };
    const Case cases[] = {
        {100, typeid(HamburgBottom), "B_Bottom"},
        {101, typeid(HamburgTop), "B_Top"},
        // A top bun for the plate, but not the kind of the top bun 101.
        {201, typeid(HamBurgResourceBase), "B_CrackTop"},
        {10301, typeid(HamBurgResourceBase), "B_Beef"},
    };
    for (const Case& c : cases) {
        HamBurgResourceBase* part = ShowPart(c.materialId);
        ASSERT_NE(part, nullptr) << c.materialId;
        EXPECT_EQ(typeid(*part), c.logic) << c.materialId;
        EXPECT_EQ(part->ResourceTypeId(), c.materialId);
        EXPECT_EQ(part->GetTransform()->LocalScale(), engine::Vector3(1.1f, 1.1f, 1.0f)) << c.materialId;
        const auto& sprite = part->GetComponent<engine::SpriteRenderer>()->GetSprite();
        ASSERT_NE(sprite, nullptr) << c.materialId;
        EXPECT_EQ(sprite->Name(), c.sprite);
    }
    // Parts on a line announce nothing.
    EXPECT_TRUE(m_Announcements.empty());
}

TEST_F(HamBurgResourceBaseTest, APartOnAPlateAnnouncesItselfOnceToThatPlate) {
    // Any id other than 0 marks the part as lying on a plate. No plate with id -77 has to exist,
    // because the test only listens for the event.
    HamBurgResourceBase* part = ShowPart(10301, -77);
    ASSERT_NE(part, nullptr);
    // The extra steps give a repeated announcement time to show up, so the count of 1 really means
    // once.
    Step(3);
    ASSERT_EQ(m_Announcements.size(), 1u);
    EXPECT_EQ(m_Announcements[0].ParentId, -77);
    // The sender was stored as a void pointer, so the part is first converted to the base class
    // whose address the event carries.
    EXPECT_EQ(m_Announcements[0].Sender, static_cast<framework::EntityLogic*>(part));
}

TEST_F(HamBurgResourceBaseTest, APictureThatArrivesAfterThePartWasHiddenIsDropped) {
    auto data = std::make_shared<HamburgResourceDataBase>(EntityExtension::GenerateSerialId(&Entities), 10301, 0);
    EntityExtension::ShowHamburgResource(Entities, data);
    HamBurgResourceBase* part = nullptr;
    // Steps one frame at a time and stops as soon as the part exists. A fixed number of steps
    // could run past the moment when the part is shown but its picture is still missing.
    for (int i = 0; i < 5 && part == nullptr; ++i) {
        Step();
        part = LogicOf<HamBurgResourceBase>(data->Id());
    }
    ASSERT_NE(part, nullptr);
    // The atlas is still loading: hide the part before it arrives.
    ASSERT_EQ(part->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    Entities.HideEntity(data->Id());
    Step(3);
    // The part is read after it was hidden, so this relies on its object staying alive. A late
    // picture written here would otherwise turn up on whatever the object shows next.
    EXPECT_EQ(part->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
}

TEST_F(HamBurgResourceBaseTest, AMaterialWithoutRowOrSpriteIsReportedAndLeftWithoutPicture) {
    HamBurgResourceBase* unknown = ShowPart(10302);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(Log().Contains("Can not load material id '10302' from data table."));
    EXPECT_EQ(unknown->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);

    // Replaces the atlas with one that lacks B_Beef. The cache has to be cleared as well, or the
    // part would still get its sprite from the atlas loaded earlier.
    AddAtlas("Burger", {{"B_Top"}});
    ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
    HamBurgResourceBase* missing = ShowPart(10301);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Log().Contains("Sprite atlas 'Burger' has no sprite 'B_Beef' for material id '10301'."));
    EXPECT_EQ(missing->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
}

// A line starts its row once every part has reported its picture; without the atlas it never starts.
TEST_F(HamBurgResourceBaseTest, APartOnALineReportsItsPictureToTheLine) {
    // The round with the atlas has to come first, because the second one overwrites the atlas
    // asset with unreadable content.
    for (bool withAtlas : {true, false}) {
        SCOPED_TRACE(withAtlas ? "with the atlas" : "without the atlas");
        if (!withAtlas) AddAsset("Assets/Game/SpriteAtlas/Burger.spriteatlas", "not an atlas");
        ItemResourceHelper::SharedInstance().ClearAllCachedAssets();
        engine::GameObject* belt = engine::GameObject::Create("Convoyer");
        belt->AddComponent<engine::SpriteRenderer>()->SetSize({3, 1});
        auto* line = belt->AddComponent<LineConveyor>();
        line->SetDirection(ConveyorDirection::LeftToRight);
        line->SetSpeed(0.6f);
        // Gives the new line a step to start up before it receives its row.
        Step();
        const int front = EntityExtension::GenerateSerialId(&Entities);
        // The row has two parts, so both must report a picture before it moves. The first one is
        // watched as the front of the row.
        line->PrePutResource({{front, 100}, {EntityExtension::GenerateSerialId(&Entities), 10301}}, 2);
        Step(3);
        const HamBurgResourceBase* part = LogicOf<HamBurgResourceBase>(front);
        ASSERT_NE(part, nullptr);
        const float start = part->GetTransform()->Position().x;
        Step(5);
        // The line runs from left to right, so a started row has a larger x. Without the atlas the
        // position must not grow at all.
        EXPECT_EQ(part->GetTransform()->Position().x > start, withAtlas);
        engine::Object::Destroy(belt);
        // Lets the destruction finish before the next round puts a new line in the same place.
        Step();
    }
}

TEST_F(HamBurgResourceBaseTest, ShowDataOfAnotherKindIsAnError) {
    // Uses a material that has both rows and a sprite, so the kind of the data is the only thing
    // that can fail.
    auto data = std::make_shared<OtherData>(EntityExtension::GenerateSerialId(&Entities), 10301);
    EntityExtension::ShowHamburgResource(Entities, data);
    Step(4);
    EXPECT_TRUE(Log().Contains("was shown without part data."));
    EXPECT_TRUE(m_Announcements.empty());
}

}  // namespace
}  // namespace Quillory
