// The forms' types in the component registry.
#include "game/ui/ui_registration.h"

#include "engine/animation_methods.h"
#include "engine/type_registry.h"
#include "game/ui/achievement_form.h"
#include "game/ui/achievement_item.h"
#include "game/ui/ad_earning_form.h"
#include "game/ui/boss_form.h"
#include "game/ui/boss_show_form.h"
#include "game/ui/burger_form.h"
#include "game/ui/collection_form.h"
#include "game/ui/game_form.h"
#include "game/ui/lang_item.h"
#include "game/ui/level_up_form.h"
#include "game/ui/loading_form.h"
#include "game/ui/new_gift_form.h"
#include "game/ui/new_shop_form.h"
#include "game/ui/offline_form.h"
#include "game/ui/par_move.h"
#include "game/ui/pause_form.h"
#include "game/ui/review_form.h"
#include "game/ui/scene_item.h"
#include "game/ui/setting_form.h"
#include "game/ui/shop_coin_item.h"
#include "game/ui/shop_earning_item.h"
#include "game/ui/shop_free_diamond_item.h"
#include "game/ui/shop_level_up_item.h"
#include "game/ui/switch_panels.h"
#include "game/ui/swtich_scene_form.h"
#include "game/ui/task_form.h"
#include "game/ui/task_list_item.h"
#include "game/ui/tip_message_form.h"
#include "game/ui/ugui_group_helper.h"

namespace Quillory {

// Each line ties a C++ type to the text in its TypeName, which is how a template that knows only
// names gets the right class. A new form or row component needs its header included above and a
// line here. The compiler does not notice when the line is left out, since nothing else in this
// function depends on it.
void RegisterUITypes() {
    engine::RegisterComponent<GameForm>(GameForm::TypeName);
    // Not a form: the UI manager puts it on the group objects and finds it by this name, so it
    // must be registered along with the forms.
    engine::RegisterComponent<UGuiGroupHelper>(UGuiGroupHelper::TypeName);
    engine::RegisterComponent<TipMessageForm>(TipMessageForm::TypeName);
    engine::RegisterComponent<ParMove>(ParMove::TypeName);
    engine::RegisterComponent<NewShopForm>(NewShopForm::TypeName);
    engine::RegisterComponent<ShopFreeDiamondItem>(ShopFreeDiamondItem::TypeName);
    engine::RegisterComponent<ShopEarningItem>(ShopEarningItem::TypeName);
    engine::RegisterComponent<ShopLevelUpItem>(ShopLevelUpItem::TypeName);
    engine::RegisterComponent<ShopCoinItem>(ShopCoinItem::TypeName);
    engine::RegisterComponent<LevelUpForm>(LevelUpForm::TypeName);
    engine::RegisterComponent<OfflineForm>(OfflineForm::TypeName);
    engine::RegisterComponent<BurgerForm>(BurgerForm::TypeName);
    engine::RegisterComponent<SwitchSceneItem>(SwitchSceneItem::TypeName);
    // The spelling is the class's own. Lookup goes by the TypeName text and not by the C++
    // identifier, so renaming the class alone does not change what templates must say, while
    // changing the text does.
    engine::RegisterComponent<SwtichSceneForm>(SwtichSceneForm::TypeName);
    engine::RegisterComponent<LangItem>(LangItem::TypeName);
    engine::RegisterComponent<SettingForm>(SettingForm::TypeName);
    engine::RegisterComponent<ReviewForm>(ReviewForm::TypeName);
    engine::RegisterComponent<BossForm>(BossForm::TypeName);
    engine::RegisterComponent<BossShowForm>(BossShowForm::TypeName);
    // Besides its type, this form registers a method under a name, so that an animation can call
    // OnBossShrinkCompleted by that text. The name comes from the constant in the class, which
    // must match the one the animation uses.
    engine::AnimationMethods::Register<BossShowForm>(BossShowForm::ShrinkCompletedMethod,
                                                     &BossShowForm::OnBossShrinkCompleted);
    engine::RegisterComponent<PauseForm>(PauseForm::TypeName);
    engine::RegisterComponent<LoadingForm>(LoadingForm::TypeName);
    // This class lives in the global namespace, unlike the others here; the leading :: makes the
    // lookup start there and not in Quillory.
    engine::RegisterComponent<::SwitchPanels>(::SwitchPanels::TypeName);
    engine::RegisterComponent<CollectionForm>(CollectionForm::TypeName);
    engine::RegisterComponent<AchievementForm>(AchievementForm::TypeName);
    engine::RegisterComponent<AchievementItem>(AchievementItem::TypeName);
    // No header above is named after this class, so search for the class name rather than for a
    // file.
    engine::RegisterComponent<FreshGift>(FreshGift::TypeName);
    engine::RegisterComponent<AdEarningForm>(AdEarningForm::TypeName);
    engine::RegisterComponent<TaskForm>(TaskForm::TypeName);
    engine::RegisterComponent<TaskListItem>(TaskListItem::TypeName);
}

}  // namespace Quillory
