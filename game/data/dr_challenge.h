// Rows of the boss-challenge tables: "Challenge" (one boss of a scene, beaten in Id order), "ChallengeTask"
// (a possible demand of a customer during a challenge) and "ChallengeItem" (a challenge tool).
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"
#include "game/core/pair.h"
#include "game/data/dr_types.h"

namespace Quillory {

class DRChallenge : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // DREntity id of the boss's scene object.
    int PrefabId() const { return m_PrefabId; }
    // Name of the boss picture's object template in forms.
    const std::string& UIPrefab() const { return m_UIPrefab; }
    int SceneId() const { return m_SceneId; }
    bool FinalBoss() const { return m_FinalBoss; }
    // Coin value of burgers the boss must receive to win.
    const BigInteger& Target() const { return m_Target; }
    // Common customers sent in during the challenge.
    int SubRoleCount() const { return m_SubRoleCount; }
    // "a,b": seconds between two common customers, drawn from a up to b - 1.
    const std::string& SubTargetDuration() const { return m_SubTargetDuration; }
    // "type,amount;type,amount...": read by GetRewards.
    const std::string& Rewards() const { return m_Rewards; }
    // Seconds the challenge lasts.
    int ChallengeTime() const { return m_ChallengeTime; }
    const std::string& BossName() const { return m_BossName; }
    const std::string& EatAnimation() const { return m_EatAnimation; }
    const std::string& WinAnimation() const { return m_WinAnimation; }
    const std::string& LoseAnimation() const { return m_LoseAnimation; }
    const std::string& ResetAnimation() const { return m_ResetAnimation; }

    // The Rewards entries in order: the RewardType number and the amount (for Props the DRChallengeItem id).
    // Throws when the text is empty, an entry has no "," or an item does not parse.
    std::vector<Pair<RewardType, BigInteger>> GetRewards() const;
    // "<UIPrefab>_Shade" for a final boss, none for any other.
    std::optional<std::string> GetBossShadePrefab() const;

    // The operations below read the save data: the current scene ("CurrentLevel") and the last beaten boss
    // of a scene ("Scene_{0}_Boss", 0 when none).
    // The next boss of the current scene.
    static const DRChallenge* CurrentChallenge();
    // The next boss of the scene (0: the current scene): the row after the last beaten one, or the scene's
    // first row when none is beaten; none when every boss of the scene is beaten or it has none.
    static const DRChallenge* CurChallengeInScene(int sceneId);
    // The last beaten boss of the current scene, or none.
    static const DRChallenge* PrevChallenge();
    // The next boss of the first scene, in scene table order, that still has one.
    static const DRChallenge* NextAvailableChallenge();
    // The bosses of this row's scene beaten so far; total is set to the number of the scene's bosses.
    int CurrentChallengeIndex(int& total) const;

private:
    int m_Id = 0;
    int m_PrefabId = 0;
    std::string m_UIPrefab;
    int m_SceneId = 0;
    bool m_FinalBoss = false;
    BigInteger m_Target;
    int m_SubRoleCount = 0;
    std::string m_SubTargetDuration;
    std::string m_Rewards;
    int m_ChallengeTime = 0;
    std::string m_BossName;
    std::string m_EatAnimation;
    std::string m_WinAnimation;
    std::string m_LoseAnimation;
    std::string m_ResetAnimation;
};

class DRChallengeTask : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // DRChallenge id the demand belongs to.
    int BossId() const { return m_BossId; }
    ChallengeType Type() const { return m_Type; }
    // The DRBurger id wanted (BurgerCount, GoldenBurgerCount) or the star count wanted (StarBurgerCount).
    int SpecialValue() const { return m_SpecialValue; }
    // How many such burgers the customer wants.
    int Target() const { return m_Target; }
    // Weight of the row in the draw of a demand.
    int Weight() const { return m_Weight; }

    // A weighted draw among the boss's demands that fit: a burger id of burgerIds for the BurgerCount and
    // GoldenBurgerCount types, a star count of starCounts for the others. None when nothing fits.
    static const DRChallengeTask* Pick(int bossId, const std::vector<int>& starCounts,
                                       const std::vector<int>& burgerIds);

private:
    int m_Id = 0;
    int m_BossId = 0;
    ChallengeType m_Type = ChallengeType::BurgerCount;
    int m_SpecialValue = 0;
    int m_Target = 0;
    int m_Weight = 0;
};

class DRChallengeItem : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    PropertyType Type() const { return m_Type; }
    // Seconds the tool's effect lasts.
    int Effect() const { return m_Effect; }
    int Cost() const { return m_Cost; }
    // Cool-down in seconds of the tool's button after use.
    int CDTime() const { return m_CDTime; }
    const std::string& Name() const { return m_Name; }
    const std::string& Desc() const { return m_Desc; }
    const std::string& Icon() const { return m_Icon; }

private:
    int m_Id = 0;
    PropertyType m_Type = PropertyType::SpeedUpMaking;
    int m_Effect = 0;
    int m_Cost = 0;
    int m_CDTime = 0;
    std::string m_Name;
    std::string m_Desc;
    std::string m_Icon;
};

}  // namespace Quillory
