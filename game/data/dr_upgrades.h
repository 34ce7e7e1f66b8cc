// Rows of the three upgrade tables of a scene, "PriceUpgrade", "SpeedUpgrade" and "CustomerUpgrade":
// each row is level Level of one upgrade line in scene SceneId, bought for its Price.
#pragma once

#include <any>
#include <cstddef>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"

namespace Quillory {

class DataRowReader;

// The columns every upgrade line shares; the line's own two columns stand between Price and
// UpgradePercentage.
class DRUpgradeLevel : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) final;

    int SceneId() const { return m_SceneId; }
    int Level() const { return m_Level; }
    const BigInteger& Price() const { return m_Price; }
    // Fill of the line's progress bar; 1 or more marks the last level.
    float UpgradePercentage() const { return m_UpgradePercentage; }

protected:
    // Reads the line's own two columns.
    virtual void ReadFactors(DataRowReader& reader) = 0;

private:
    int m_Id = 0;
    int m_SceneId = 0;
    int m_Level = 0;
    BigInteger m_Price;
    float m_UpgradePercentage = 0;
};

class DRPriceUpgrade final : public DRUpgradeLevel {
public:
    // Burger price multiplier.
    float PriceFactor() const { return m_PriceFactor; }
    // Golden-burger chance, 0 to 1.
    float GoldenBurger() const { return m_GoldenBurger; }

private:
    void ReadFactors(DataRowReader& reader) override;

    float m_PriceFactor = 0;
    float m_GoldenBurger = 0;
};

class DRSpeedUpgrade final : public DRUpgradeLevel {
public:
    // Main-conveyor speed multiplier.
    float ConveyorSpeedFactor() const { return m_ConveyorSpeedFactor; }
    // Plate spacing multiplier.
    int BurgerSpaceFactor() const { return m_BurgerSpaceFactor; }

private:
    void ReadFactors(DataRowReader& reader) override;

    float m_ConveyorSpeedFactor = 0;
    int m_BurgerSpaceFactor = 0;
};

class DRCustomerUpgrade final : public DRUpgradeLevel {
public:
    // Customers per minute.
    float IdleCustomerFactor() const { return m_IdleCustomerFactor; }
    // Number of places for common customers.
    int CustomerSpace() const { return m_CustomerSpace; }

private:
    void ReadFactors(DataRowReader& reader) override;

    float m_IdleCustomerFactor = 0;
    int m_CustomerSpace = 0;
};

}  // namespace Quillory
