// The main phase's handling of a bought new-player gift: either gift sets its flags, sends its analytics and
// pays its diamonds once through the main screen, with no gift dialog open; failures, refused records and
// other products change nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/game_events.h"
#include "game/phases/procedure_main.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

class ProcedureMainGiftTest : public testing::MainPhaseTest {
protected:
    ProcedureMainGiftTest() {
        // The amounts the two gifts pay: 300 diamonds for the full one, 120 for the diamonds-only
        // one.
        LoadTable("Param", {"25\tGift_NewPlayer_Diamonds\t300", "26\tGift_Diamonds_Only\t120"});
        SaveData.SetDiamondCount(10);
        Services.Event.Subscribe(GiftBoughtEvent::EventId(), {this, &ProcedureMainGiftTest::OnGift});
    }
    // Runs before the base destructor shuts the registry down, so the event component is still
    // there to drop the handler, which points at this object.
    ~ProcedureMainGiftTest() override {
        Services.Event.Unsubscribe(GiftBoughtEvent::EventId(), {this, &ProcedureMainGiftTest::OnGift});
    }

    // State 0 is the purchase that the tests expect to be granted; 1 and 2 serve as the cancelled
    // and pending records.
    static std::string Record(const std::string& productId, int state = 0) {
        return nlohmann::json{{"orderId", "O.1"},    {"packageName", "p"},     {"productId", productId},
                              {"purchaseTime", 1},   {"purchaseState", state}, {"developerPayload", ""},
                              {"purchaseToken", "T"}}
            .dump();
    }
    // The host's callback, and the frames in which the purchase and the gift events are handled.
    void Answer(const std::string& method, const std::string& argument) {
        Host.Send(method, argument);
        Step(4);
    }
    // The analytics sent, as "name json".
    std::vector<std::string> Analytics() const {
        std::vector<std::string> sent;
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent") sent.push_back(call.Arguments.at(0) + " " + call.Arguments.at(1));
        return sent;
    }
    // Packs three checks into one string: a full gift sent by the current procedure after both
    // flags are set gives "full", another sender gives "foreign full", and a flag still unset
    // gives "full before its flags".
    void OnGift(void* sender, const framework::GameEventArgs& e) {
        Gifts.push_back(std::string(sender == Procedure.CurrentProcedure() ? "" : "foreign ") +
                        (static_cast<const GiftBoughtEvent&>(e).OnlyDiamond ? "diamonds only" : "full") +
                        (SaveData.NoAdFlag() && SaveData.GetNewPlayerGiftFlag() ? "" : " before its flags"));
    }
    // One entry for each event received, so comparing with a one-element vector also proves that
    // the gift was announced once.
    std::vector<std::string> Gifts;
};

TEST_F(ProcedureMainGiftTest, EitherGiftIsRecordedReportedAndPaidOnceWithoutItsDialog) {
    // The second case starts with the no-ad flag already set, and its gift must still set the
    // new-player flag and pay.
    const struct {
        const char* ProductId;
        bool NoAdBefore;
        const char* Gift;
        int Diamonds;
        const char* Goods;
    } cases[] = {
        {"plenko.vask.freshgift.1", false, "full", 300, "newGift"},
        {"plenko.vask.freshgift.2", true, "diamonds only", 120, "newDiamondGift"},
    };
    // Entered once for both cases, so the loop resets whatever the previous gift left behind: the
    // recorded events, the host calls, both flags and the diamonds.
    EnterMainPhase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ProductId);
        Gifts.clear();
        Host.ClearCalls();
        SaveData.SetNoAdFlag(c.NoAdBefore);
        SaveData.SetNewPlayerGiftFlag(false);
        SaveData.SetDiamondCount(10);
        Answer("OnProductBought", Record(c.ProductId));
        EXPECT_EQ(Gifts, std::vector<std::string>{c.Gift});
        EXPECT_TRUE(SaveData.NoAdFlag());
        EXPECT_TRUE(SaveData.GetNewPlayerGiftFlag());
        // From 10 the counts become 310 and 130; paying twice would give 610 and 250.
        EXPECT_EQ(SaveData.GetDiamondCount(), 10 + c.Diamonds);
        // The whole list is compared in order, so a repeated or additional custom event fails too.
        // ClearCalls has already dropped those sent while entering the phase.
        EXPECT_EQ(Analytics(), (std::vector<std::string>{std::string("IAP_success {\"goods\":\"") + c.Goods + "\"}",
                                                         "Newgift {\"method\":\"login\"}"}));
    }
}

TEST_F(ProcedureMainGiftTest, FailuresRefusedRecordsAndOtherProductsGrantNothing) {
    // The malformed record names a gift but lacks the other fields, and the last one is a complete
    // record in state 0 whose product is not a gift.
    const struct {
        const char* Name;
        const char* Method;
        std::string Argument;
    } cases[] = {
        {"failed", "OnBoughtFailed", "The store is closed"},
        {"pending", "OnProductBought", Record("plenko.vask.freshgift.1", 2)},
        {"cancelled", "OnProductBought", Record("plenko.vask.freshgift.1", 1)},
        {"malformed", "OnProductBought", R"({"productId":"plenko.vask.freshgift.1"})"},
        {"another product", "OnProductBought", Record("plenko.vask.diamond.1")},
    };
    EnterMainPhase();
    // Only the host calls are reset between cases. Flags, diamonds and recorded gifts carry over,
    // so a grant made by one case would show in the later ones as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Host.ClearCalls();
        Answer(c.Method, c.Argument);
        EXPECT_TRUE(Gifts.empty());
        EXPECT_FALSE(SaveData.NoAdFlag());
        EXPECT_FALSE(SaveData.GetNewPlayerGiftFlag());
        // Still the 10 set by the fixture's constructor.
        EXPECT_EQ(SaveData.GetDiamondCount(), 10);
        EXPECT_TRUE(Analytics().empty());
    }
}

}  // namespace
}  // namespace Quillory
