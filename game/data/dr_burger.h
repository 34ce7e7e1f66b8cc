// Rows of the tables "Burger" (one burger recipe of a scene, with its level curve) and "BurgerPrefab"
// (which picture of a burger is shown from which burger level on).
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"

namespace Quillory {

class DRMaterail;
class DRBurgerPrefab;

class DRBurger : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int NeedPlayerLevel() const { return m_NeedPlayerLevel; }
    int SceneId() const { return m_SceneId; }
    const std::string& Name() const { return m_Name; }
    // DRMaterail ids of the parts, bottom to top.
    const std::vector<int>& MaterailIds() const { return m_MaterailIds; }
    int MaxLevel() const { return m_MaxLevel; }
    // Burger levels at which the making time changes, ascending.
    const std::vector<int>& TimeRelLevel() const { return m_TimeRelLevel; }
    // Seconds to make one burger, one entry per entry of TimeRelLevel.
    const std::vector<float>& MakingTime() const { return m_MakingTime; }
    // Entry L-1: coins from level L to L+1.
    const std::vector<BigInteger>& UpgradeCost() const { return m_UpgradeCost; }
    // Entry L-1: base coin price at level L.
    const std::vector<BigInteger>& Price() const { return m_Price; }
    // 1: the scene's super burger; 0: a work-station burger.
    int IsAdvBurger() const { return m_IsAdvBurger; }

    // Making time in seconds at that burger level: the entry of the last TimeRelLevel not above the level,
    // the first entry when none is. Throws when MakingTime has no entry there.
    float GetMakingTimeByBurgerLevel(int level) const;

    // The operations below read the save data and the tables on each call.
    // Coin price of one burger at its saved level (BurgerPrice of the economy calculator).
    BigInteger BurgerPrice() const;
    // Stars at the saved level: the position, counted from 1, of the last inner material whose Level the
    // saved level reaches; 0 when none does.
    int BurgerStar() const;
    // The materials other than the top bun, in MaterailIds order; ids without a row are logged and left out.
    std::vector<const DRMaterail*> GetInnerMaterials() const;
    // The star sprite index at that level: the position, counted from 0, of the last inner material whose
    // Level it reaches; 0 when none does.
    int StarIndexAt(int level) const;
    // The burger's picture at that level: of its BurgerPrefab rows by descending Level (table order among
    // equals), the first whose Level the level reaches; none when no row does.
    const DRBurgerPrefab* PictureAt(int level) const;
    // The station burgers of a scene: its rows that are not super burgers, by ascending Id; station i makes
    // the i-th.
    static std::vector<const DRBurger*> StationBurgers(int sceneId);
    // The burger of the same scene whose Id is one less (one more), or none.
    const DRBurger* PreviousBurger() const;
    const DRBurger* NextBurger() const;

private:
    int m_Id = 0;
    int m_NeedPlayerLevel = 0;
    int m_SceneId = 0;
    std::string m_Name;
    std::vector<int> m_MaterailIds;
    int m_MaxLevel = 0;
    std::vector<int> m_TimeRelLevel;
    std::vector<float> m_MakingTime;
    std::vector<BigInteger> m_UpgradeCost;
    std::vector<BigInteger> m_Price;
    int m_IsAdvBurger = 0;
};

class DRBurgerPrefab : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int BurgerId() const { return m_BurgerId; }
    // Burger level from which this picture is used.
    int Level() const { return m_Level; }
    // Name of the picture's object template.
    const std::string& Prefab() const { return m_Prefab; }

private:
    int m_Id = 0;
    int m_BurgerId = 0;
    int m_Level = 0;
    std::string m_Prefab;
};

}  // namespace Quillory
