#include "game/data/dr_burger.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/data_table_extension.h"

namespace Quillory {

bool DRBurger::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                            const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_NeedPlayerLevel = reader.Int("NeedPlayerLevel");
    m_SceneId = reader.Int("SceneId");
    m_Name = reader.String("Name");
    m_MaterailIds = reader.IntList("MaterailIds");
    m_MaxLevel = reader.Int("MaxLevel");
    m_TimeRelLevel = reader.IntList("TimeRelLevel");
    m_MakingTime = reader.FloatList("MakingTime");
    m_UpgradeCost = reader.BigList("UpgradeCost");
    m_Price = reader.BigList("Price");
    m_IsAdvBurger = reader.Int("IsAdvBurger");
    return true;
}

float DRBurger::GetMakingTimeByBurgerLevel(int level) const {
    std::size_t index = 0;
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

bool DRBurgerPrefab::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                  const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_BurgerId = reader.Int("BurgerId");
    m_Level = reader.Int("Level");
    m_Prefab = reader.String("Prefab");
    return true;
}

}  // namespace Quillory
