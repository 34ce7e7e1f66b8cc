// The reference checks between the loaded data tables.
#include "game/data/data_table_references.h"

#include <string_view>

#include <fmt/format.h>

#include "game/data/data_row_registry.h"

namespace Quillory {
namespace {

// Collects the errors for one target table. Each From call names a further table whose ids point
// there and returns the same object, so one target can take a chain of checks. It holds references
// to the tables and to the caller's error list, so both must outlive it.
template <class Target>
class References {
public:
    References(const framework::DataTableComponent& tables, std::vector<std::string>& errors)
        : m_Tables(tables), m_Target(tables.GetDataTable<Target>()), m_Errors(errors) {}

    // Every id that ids(row) gives for a row of Row must be a row of Target.
    template <class Row, class Ids>
    References& From(std::string_view column, Ids ids) {
        const framework::DataTable<Row>* table = m_Tables.GetDataTable<Row>();
        // A missing table on either side skips this check only: no error is added and the chain
        // goes on with the next From.
        if (table == nullptr || m_Target == nullptr) return *this;
        // Repeated ids are not merged: a row giving {3, 3, 8} while the target lacks 3 adds two
        // errors.
        for (const Row& row : *table)
            for (int id : ids(row))
                if (!m_Target->HasDataRow(id))
                    m_Errors.push_back(fmt::format("Data table '{}' line {}: column '{}': {} is no row of '{}'.",
                                                   table->AssetName(), table->LineOf(row.Id()), column, id,
                                                   m_Target->AssetName()));
        return *this;
    }

private:
    const framework::DataTableComponent& m_Tables;
    const framework::DataTable<Target>* m_Target;
    std::vector<std::string>& m_Errors;
};

// Wraps the single int of an accessor in a list, so that From can loop over single and list
// columns in the same way.
template <class Row, int (Row::*Column)() const>
std::vector<int> One(const Row& row) {
    return {(row.*Column)()};
}

}  // namespace

std::vector<std::string> CheckDataTableReferences(const framework::DataTableComponent& tables) {
    std::vector<std::string> errors;
    // The upgrade tables name DRUpgradeLevel in One because a member pointer passed as a template
    // argument is not converted from base to derived class.
    References<DRScene>(tables, errors)
        .From<DRBurger>("SceneId", One<DRBurger, &DRBurger::SceneId>)
        .From<DRChallenge>("SceneId", One<DRChallenge, &DRChallenge::SceneId>)
        .From<DRPriceUpgrade>("SceneId", One<DRUpgradeLevel, &DRUpgradeLevel::SceneId>)
        .From<DRSpeedUpgrade>("SceneId", One<DRUpgradeLevel, &DRUpgradeLevel::SceneId>)
        .From<DRCustomerUpgrade>("SceneId", One<DRUpgradeLevel, &DRUpgradeLevel::SceneId>)
        .From<DRTreasure>("SceneId", One<DRTreasure, &DRTreasure::SceneId>)
        .From<DRMap>("SceneId", One<DRMap, &DRMap::SceneId>);
    // This column is already a list, so a lambda takes the place of One. It returns a copy, which
    // the range-for in From keeps alive for the length of its loop.
    References<DRMaterail>(tables, errors).From<DRBurger>("MaterailIds", [](const DRBurger& row) {
        return row.MaterailIds();
    });
    References<DRBurger>(tables, errors)
        .From<DRBurgerPrefab>("BurgerId", One<DRBurgerPrefab, &DRBurgerPrefab::BurgerId>);
    References<DRChallenge>(tables, errors)
        .From<DRChallengeTask>("BossId", One<DRChallengeTask, &DRChallengeTask::BossId>);
    References<DREntity>(tables, errors)
        .From<DRChallenge>("PrefabId", One<DRChallenge, &DRChallenge::PrefabId>)
        .From<DRCustomer>("EntityId", One<DRCustomer, &DRCustomer::EntityId>)
        .From<DRScene>("BackgroundId", One<DRScene, &DRScene::BackgroundId>);
    return errors;
}

}  // namespace Quillory
