/*
 * Parses burger and burger picture rows and answers questions about a burger at a given or saved
 * level. Parsing stores the level curves and checks their lengths against each other; the later
 * queries walk those curves or look up rows of other tables through Table. Star and price queries
 * also depend on the saved burger level, so they need the save component to be available. Queries
 * that return rows hand out plain pointers that the caller does not own.
 */
#include "game/data/dr_burger.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/log.h"
#include "game/core/game_entry.h"
#include "game/data/burger_utility.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_materail.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"

namespace Quillory {

bool DRBurger::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_NeedPlayerLevel = reader.AtLeast(reader.Int("NeedPlayerLevel"), 0);
    m_SceneId = reader.Int("SceneId");
    m_Name = reader.String("Name");
    m_MaterailIds = reader.IntList("MaterailIds");
    m_MaxLevel = reader.AtLeast(reader.Int("MaxLevel"), 1);
    m_TimeRelLevel = reader.AtLeast(reader.IntList("TimeRelLevel"), 1);
    m_MakingTime = reader.Above(reader.FloatList("MakingTime"), 0);
    // Times and levels pair up by index in GetMakingTimeByBurgerLevel, so unequal lengths are
    // refused, while short cost and price lists below only bring a warning.
    if (m_MakingTime.size() != m_TimeRelLevel.size())
        reader.Refuse(
            fmt::format("{} times for the {} levels of TimeRelLevel", m_MakingTime.size(), m_TimeRelLevel.size()));
    // One cost per level below the top and one price per level; the game tells of a missing one where it needs it.
    m_UpgradeCost = reader.AtLeast(reader.BigList("UpgradeCost"), 0);
    // MaxLevel passes its lower bound of 1 before this cast; with 0, the -1 would become a huge
    // unsigned count. MaxLevel 5 needs 4 costs and 5 prices.
    if (m_UpgradeCost.size() < static_cast<std::size_t>(m_MaxLevel - 1))
        reader.Warn(*this,
                    fmt::format("{} costs, MaxLevel {} needs {}", m_UpgradeCost.size(), m_MaxLevel, m_MaxLevel - 1));
    m_Price = reader.AtLeast(reader.BigList("Price"), 0);
    if (m_Price.size() < static_cast<std::size_t>(m_MaxLevel))
        reader.Warn(*this, fmt::format("{} prices, MaxLevel {} needs {}", m_Price.size(), m_MaxLevel, m_MaxLevel));
    m_IsAdvBurger = reader.Int("IsAdvBurger");
    return true;
}

float DRBurger::GetMakingTimeByBurgerLevel(int level) const {
    std::size_t index = 0;
    // Searches from the top, so the first hit is the highest step reached. With steps {1, 10, 25}
    // and level 12, 25 fails and 10 matches, giving index 1. This relies on ascending steps.
    for (std::size_t i = m_TimeRelLevel.size(); i-- > 0;) {
        if (m_TimeRelLevel[i] <= level) {
            index = i;
            break;
        }
    }
    if (index >= m_MakingTime.size())
        throw std::out_of_range(fmt::format("Burger {}: MakingTime has {} entries, level {} needs entry {}", m_Id,
                                            m_MakingTime.size(), level, index + 1));
    return m_MakingTime[index];
}

// The qualified name is needed: inside the class, plain BurgerPrice would find this member and
// hide the free function.
BigInteger DRBurger::BurgerPrice() const { return Quillory::BurgerPrice(*this); }

// With inner material levels {1, 5, 20} and a saved level of 7, the backward search stops at 5 and
// returns 2. The answer depends on the last match, not on how many materials match.
int DRBurger::BurgerStar() const {
    const std::vector<const DRMaterail*> materials = GetInnerMaterials();
    const int level = GameEntry::PersistentData()->GetBurgerLevel(m_Id);
    for (std::size_t i = materials.size(); i-- > 0;)
        if (materials[i]->Level() <= level) return static_cast<int>(i + 1);
    return 0;
}

// Same search as BurgerStar but counted from 0: levels {1, 5, 20} at level 7 give 1. A result of 0
// means either the first material or no match.
int DRBurger::StarIndexAt(int level) const {
    const std::vector<const DRMaterail*> inner = GetInnerMaterials();
    for (std::size_t i = inner.size(); i > 0; --i)
        if (inner[i - 1]->Level() <= level) return static_cast<int>(i - 1);
    return 0;
}

const DRBurgerPrefab* DRBurger::PictureAt(int level) const {
    const auto* table = Table<DRBurgerPrefab>();
    if (table == nullptr) return nullptr;
    std::vector<const DRBurgerPrefab*> rows =
        table->GetDataRows([&](const DRBurgerPrefab& row) { return row.BurgerId() == m_Id; });
    // Descending order makes the first row reached the closest one from below: with picture levels
    // 1, 10 and 20, level 15 gets the picture of 10. The stable sort keeps ties in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DRBurgerPrefab* a, const DRBurgerPrefab* b) { return a->Level() > b->Level(); });
    for (const DRBurgerPrefab* row : rows)
        if (row->Level() <= level) return row;
    return nullptr;
}

std::vector<const DRMaterail*> DRBurger::GetInnerMaterials() const {
    std::vector<const DRMaterail*> inner;
    const auto* table = Table<DRMaterail>();
    for (int id : m_MaterailIds) {
        const DRMaterail* material =
            table ? table->GetDataRow([&](const DRMaterail& row) { return row.Id() == id; }) : nullptr;
        // Leaves the loop step before the null pointer is used. Positions then close up, so a
        // missing part shifts the star counted for the parts after it. A missing table logs a
        // warning for each id.
        if (material == nullptr) {
            framework::Log::Warning("Burger '{0}' names material '{1}', which has no row in the table Materail.", m_Id,
                                    id);
            continue;
        }
        if (material->Type() != ResourceClass::ClassType::HamburgTop) inner.push_back(material);
    }
    return inner;
}

// Goes by Id, not by table position, so a gap in the ids ends the chain. IsAdvBurger is not looked
// at, so the neighbour may be a super burger.
const DRBurger* DRBurger::PreviousBurger() const {
    const auto* table = Table<DRBurger>();
    return table ? table->GetDataRow(
                       [&](const DRBurger& row) { return row.SceneId() == m_SceneId && row.Id() == m_Id - 1; })
                 : nullptr;
}

std::vector<const DRBurger*> DRBurger::StationBurgers(int sceneId) {
    const auto* table = Table<DRBurger>();
    if (table == nullptr) return {};
    std::vector<const DRBurger*> burgers = table->GetDataRows(
        [sceneId](const DRBurger& row) { return row.SceneId() == sceneId && row.IsAdvBurger() == 0; });
    std::sort(burgers.begin(), burgers.end(), [](const DRBurger* a, const DRBurger* b) { return a->Id() < b->Id(); });
    return burgers;
}

const DRBurger* DRBurger::NextBurger() const {
    const auto* table = Table<DRBurger>();
    return table ? table->GetDataRow(
                       [&](const DRBurger& row) { return row.SceneId() == m_SceneId && row.Id() == m_Id + 1; })
                 : nullptr;
}

bool DRBurgerPrefab::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_BurgerId = reader.Int("BurgerId");
    // PictureAt compares this with the burger level; if a burger's lowest picture level is 3,
    // levels 1 and 2 have no picture.
    m_Level = reader.AtLeast(reader.Int("Level"), 1);
    m_Prefab = reader.String("Prefab");
    return true;
}

}  // namespace Quillory
