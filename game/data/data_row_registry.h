// The 29 data-row classes by table name, and their registration with the data-table service under their
// full names ("Quillory.DR" + table name).
#pragma once

#include <string_view>

#include "framework/data_table_component.h"
#include "game/data/dr_acheive.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_parts.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_shop.h"
#include "game/data/dr_task.h"
#include "game/data/dr_upgrades.h"

namespace Quillory {

// Calls visit.template operator()<Row>(tableName) once per row class, in the start-up load order of the
// tables, "UISound" (never loaded) last.
template <class Visit>
void ForEachDataRowType(Visit&& visit) {
    // The row type appears in no argument and cannot be deduced, so it is passed explicitly. The
    // word template is required because the type of visit is itself a template parameter.
    visit.template operator()<DRScene>(std::string_view("Scene"));
    visit.template operator()<DREntity>(std::string_view("Entity"));
    // The spelling is part of the key: registration builds "Quillory.DRMaterail" from this string,
    // and LoadDataTable builds the same key from the table name. Correcting it on one side alone
    // would make the table fail to load.
    visit.template operator()<DRMaterail>(std::string_view("Materail"));
    visit.template operator()<DRBurger>(std::string_view("Burger"));
    visit.template operator()<DRCustomer>(std::string_view("Customer"));
    visit.template operator()<DRParam>(std::string_view("Param"));
    visit.template operator()<DRPlayerLevel>(std::string_view("PlayerLevel"));
    // The names in this list must not contain "_". LoadDataTable cuts a requested name there and
    // looks up only the first part, so such an entry could never be found.
    visit.template operator()<DRCustomerUpgrade>(std::string_view("CustomerUpgrade"));
    visit.template operator()<DRPriceUpgrade>(std::string_view("PriceUpgrade"));
    visit.template operator()<DRSpeedUpgrade>(std::string_view("SpeedUpgrade"));
    visit.template operator()<DRUIForm>(std::string_view("UIForm"));
    visit.template operator()<DRBurgerPrefab>(std::string_view("BurgerPrefab"));
    visit.template operator()<DRParts>(std::string_view("Parts"));
    // The string and the class are paired by hand and the compiler does not compare them. A
    // mismatch would register a class under another table's name, and its lines would be read with
    // the wrong columns.
    visit.template operator()<DREarning>(std::string_view("Earning"));
    visit.template operator()<DRCoin>(std::string_view("Coin"));
    visit.template operator()<DRDiamond>(std::string_view("Diamond"));
    visit.template operator()<DRVipLevel>(std::string_view("VipLevel"));
    visit.template operator()<DRSuperBurgerLevel>(std::string_view("SuperBurgerLevel"));
    visit.template operator()<DRIAP>(std::string_view("IAP"));
    visit.template operator()<DRSound>(std::string_view("Sound"));
    visit.template operator()<DRMusic>(std::string_view("Music"));
    visit.template operator()<DRTask>(std::string_view("Task"));
    visit.template operator()<DRAcheive>(std::string_view("Acheive"));
    visit.template operator()<DRMap>(std::string_view("Map"));
    visit.template operator()<DRTreasure>(std::string_view("Treasure"));
    visit.template operator()<DRChallenge>(std::string_view("Challenge"));
    visit.template operator()<DRChallengeTask>(std::string_view("ChallengeTask"));
    visit.template operator()<DRChallengeItem>(std::string_view("ChallengeItem"));
    // A new table belongs above this entry, at its place in the load order. This class is still
    // registered like the others.
    visit.template operator()<DRUISound>(std::string_view("UISound"));
}

// Makes every row class known to the service by its full name.
void RegisterDataRowTypes(framework::DataTableComponent& dataTable);

}  // namespace Quillory
