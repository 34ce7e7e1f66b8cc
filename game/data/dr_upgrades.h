// Rows of the three upgrade tables of a scene, "PriceUpgrade", "SpeedUpgrade" and "CustomerUpgrade":
// each row is level Level of one upgrade line in scene SceneId, bought for its Price.
#pragma once

#include <any>
#include <cstddef>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"

namespace Quillory {

class DRPriceUpgrade : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int SceneId() const { return m_SceneId; }
    int Level() const { return m_Level; }
    const BigInteger& Price() const { return m_Price; }
    // Burger price multiplier.
    float PriceFactor() const { return m_PriceFactor; }
    // Golden-burger chance, 0 to 1.
    float GoldenBurger() const { return m_GoldenBurger; }
    // Fill of the line's progress bar; 1 or more marks the last level.
    float UpgradePercentage() const { return m_UpgradePercentage; }

private:
    int m_Id = 0;
    int m_SceneId = 0;
    int m_Level = 0;
    BigInteger m_Price;
    float m_PriceFactor = 0;
    float m_GoldenBurger = 0;
    float m_UpgradePercentage = 0;
};

class DRSpeedUpgrade : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int SceneId() const { return m_SceneId; }
    int Level() const { return m_Level; }
    const BigInteger& Price() const { return m_Price; }
    // Main-conveyor speed multiplier.
    float ConveyorSpeedFactor() const { return m_ConveyorSpeedFactor; }
    // Plate spacing multiplier.
    int BurgerSpaceFactor() const { return m_BurgerSpaceFactor; }
    float UpgradePercentage() const { return m_UpgradePercentage; }

private:
    int m_Id = 0;
    int m_SceneId = 0;
    int m_Level = 0;
    BigInteger m_Price;
    float m_ConveyorSpeedFactor = 0;
    int m_BurgerSpaceFactor = 0;
    float m_UpgradePercentage = 0;
};

class DRCustomerUpgrade : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    int SceneId() const { return m_SceneId; }
    int Level() const { return m_Level; }
    const BigInteger& Price() const { return m_Price; }
    // Customers per minute.
    float IdleCustomerFactor() const { return m_IdleCustomerFactor; }
    // Number of places for common customers.
    int CustomerSpace() const { return m_CustomerSpace; }
    float UpgradePercentage() const { return m_UpgradePercentage; }

private:
    int m_Id = 0;
    int m_SceneId = 0;
    int m_Level = 0;
    BigInteger m_Price;
    float m_IdleCustomerFactor = 0;
    int m_CustomerSpace = 0;
    float m_UpgradePercentage = 0;
};

}  // namespace Quillory
