// Rows of the tables "Scene" (one restaurant scene with its unlock prices), "Map" (a marker on a scene's
// card in the scene list) and "Treasure" (the reward of one treasure box of a scene).
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"
#include "game/data/dr_types.h"

namespace Quillory {

class DRScene : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Player level from which the scene can be unlocked with coins.
    int Level() const { return m_Level; }
    // Coins to unlock the scene from that level on.
    const BigInteger& Price() const { return m_Price; }
    // DREntity id of the scene's restaurant entity.
    int BackgroundId() const { return m_BackgroundId; }
    const std::string& PlateImage() const { return m_PlateImage; }
    const std::string& FlagImage() const { return m_FlagImage; }
    const std::string& Name() const { return m_Name; }
    // Lowest player level at which the scene can be unlocked with diamonds.
    int DiamondUnlockLevel() const { return m_DiamondUnlockLevel; }
    // Comma list of diamond prices, one per player level from DiamondUnlockLevel up to Level - 1.
    const std::string& DiamondUnlockCost() const { return m_DiamondUnlockCost; }
    int AdUnlockLevel() const { return m_AdUnlockLevel; }
    int AdUnlockTimes() const { return m_AdUnlockTimes; }
    int BurgerDiamondReward() const { return m_BurgerDiamondReward; }
    const std::string& BackgroundImage() const { return m_BackgroundImage; }
    // HTML colour texts of the scene card.
    const std::string& ShadingColor() const { return m_ShadingColor; }
    const std::string& LabelColor() const { return m_LabelColor; }

    // Diamond price of unlocking the scene at the saved player level: 0 from Level on and below
    // DiamondUnlockLevel; else item (player level - DiamondUnlockLevel) of DiamondUnlockCost. Throws
    // std::invalid_argument (naming the scene) when that item is missing or not a whole number.
    int UnlockDiamondCount() const;
    // Of the scene rows by ascending Id, the last one below this Id (the first one above it), or none.
    const DRScene* PreviousSceneId() const;
    const DRScene* NextSceneId() const;

private:
    int m_Id = 0;
    int m_Level = 0;
    BigInteger m_Price;
    int m_BackgroundId = 0;
    std::string m_PlateImage;
    std::string m_FlagImage;
    std::string m_Name;
    int m_DiamondUnlockLevel = 0;
    std::string m_DiamondUnlockCost;
    int m_AdUnlockLevel = 0;
    int m_AdUnlockTimes = 0;
    int m_BurgerDiamondReward = 0;
    std::string m_BackgroundImage;
    std::string m_ShadingColor;
    std::string m_LabelColor;
};

class DRMap : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int SceneId() const { return m_SceneId; }
    // 1: a super burger, 2: a VIP customer, any other value: a boss.
    int Type() const { return m_Type; }
    const std::string& Icon() const { return m_Icon; }
    // Id of the burger, customer or challenge row the marker stands for.
    int RefId() const { return m_RefId; }

private:
    int m_Id = 0;
    int m_SceneId = 0;
    int m_Type = 0;
    std::string m_Icon;
    int m_RefId = 0;
};

class DRTreasure : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int SceneId() const { return m_SceneId; }
    Quillory::TreasureType TreasureType() const { return m_TreasureType; }
    Quillory::RewardType RewardType() const { return m_RewardType; }
    int RewardValue() const { return m_RewardValue; }

private:
    int m_Id = 0;
    int m_SceneId = 0;
    Quillory::TreasureType m_TreasureType = Quillory::TreasureType::Copper;
    Quillory::RewardType m_RewardType = Quillory::RewardType::Coin;
    int m_RewardValue = 0;
};

}  // namespace Quillory
