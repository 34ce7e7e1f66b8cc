// The main phase's part of the new-player gift: a successful purchase of either gift, answered while the
// dialog is open or after it closed, sets the gift's save flags, sends its analytics and fires
// GiftBoughtEvent once (the main screen pays the diamonds, the achievements count the gift). Failures,
// refused records and other products change nothing here.
#include <optional>
#include <string>

#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/data/persistent_data_component.h"
#include "game/host/gift_purchase.h"
#include "game/host/host_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/phases/procedure_main.h"

namespace Quillory {

void ProcedureMain::OnProductBought(void*, const framework::GameEventArgs& e) {
    const std::optional<GiftPurchase> gift = GiftPurchase::BoughtBy(static_cast<const ProductBoughtArgs&>(e));
    if (!gift) return;
    PersistentDataComponent& save = *GameEntry::PersistentData();
    if (!gift->OnlyDiamond) save.SetNoAdFlag(true);
    save.SetNewPlayerGiftFlag(true);
    if (MobileSDKComponent* host = GameEntry::MobileSDK()) {
        host->SendEvent_IAPSuccess(std::string(gift->Goods));
        host->SendEvent_NewGift("login");
    }
    framework::Log::Info("New-player gift '{0}' bought.", gift->ProductId);
    auto* bought = framework::ReferencePool::Acquire<GiftBoughtEvent>();
    bought->OnlyDiamond = gift->OnlyDiamond;
    GameEntry::Event()->Fire(this, bought);
}

}  // namespace Quillory
