// Rows of the player-level and shop tables: "PlayerLevel", "Coin" (coin packs per player level), "Earning"
// (earning boosts), "SuperBurgerLevel" and "VipLevel" (the two ladders bought with diamonds), "IAP"
// (store products) and "Diamond" (loaded, never read).
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"

namespace Quillory {

// Looked up by id = player level.
class DRPlayerLevel : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Total score at which this level is reached.
    const BigInteger& Target() const { return m_Target; }
    // Coins paid when this level is reached.
    const BigInteger& Reward() const { return m_Reward; }
    // Coins earned over one full offline cap at this level.
    const BigInteger& OfflineReward() const { return m_OfflineReward; }
    // Coins paid for one super burger at this level.
    const BigInteger& SuperBurger() const { return m_SuperBurger; }

private:
    int m_Id = 0;
    BigInteger m_Target;
    BigInteger m_Reward;
    BigInteger m_OfflineReward;
    BigInteger m_SuperBurger;
};

// Looked up by id = player level.
class DRCoin : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Coins of the smaller and of the larger pack.
    const BigInteger& Lower() const { return m_Lower; }
    const BigInteger& Higher() const { return m_Higher; }

private:
    int m_Id = 0;
    BigInteger m_Lower;
    BigInteger m_Higher;
};

class DREarning : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Coin multiplier while the boost runs.
    int Multiple() const { return m_Multiple; }
    // Duration in minutes.
    int Time() const { return m_Time; }
    int DiamondCost() const { return m_DiamondCost; }
    const std::string& Icon() const { return m_Icon; }

private:
    int m_Id = 0;
    int m_Multiple = 0;
    int m_Time = 0;
    int m_DiamondCost = 0;
    std::string m_Icon;
};

// One bought level of a ladder bought with diamonds; the id is the level. Each ladder is its own row class
// (Row), so each has its own table.
template <class Row>
class DRLadderLevel : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // What one level gives (see the ladder's class).
    int Quantity() const { return m_Quantity; }
    // Diamonds to buy this level.
    int Cost() const { return m_Cost; }
    const std::string& Icon() const { return m_Icon; }
    // The row of the level above (Id + 1), or none at the top of the ladder.
    const Row* NextLevel() const;

private:
    int m_Id = 0;
    int m_Quantity = 0;
    int m_Cost = 0;
    std::string m_Icon;
};

// The super-burger ladder: Quantity is the super burgers one super-burger offer makes at this level.
class DRSuperBurgerLevel final : public DRLadderLevel<DRSuperBurgerLevel> {};

// The VIP-customer ladder: Quantity is the burgers each work station makes for a VIP customer at this level.
class DRVipLevel final : public DRLadderLevel<DRVipLevel> {};

class DRIAP : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Store product id.
    const std::string& ProductId() const { return m_ProductId; }
    // Price shown on the buy button.
    float Price() const { return m_Price; }

private:
    int m_Id = 0;
    std::string m_ProductId;
    float m_Price = 0;
};

class DRDiamond : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    const std::string& Icon() const { return m_Icon; }
    int Base() const { return m_Base; }
    int Free() const { return m_Free; }
    int Flag() const { return m_Flag; }
    const std::string& FreeLabel() const { return m_FreeLabel; }
    int Times() const { return m_Times; }

private:
    int m_Id = 0;
    std::string m_Icon;
    int m_Base = 0;
    int m_Free = 0;
    int m_Flag = 0;
    std::string m_FreeLabel;
    int m_Times = 0;
};

}  // namespace Quillory
