// Row of the table "Materail": one burger part that rides the conveyors.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"
#include "game/core/big_integer.h"
#include "game/data/dr_types.h"

namespace Quillory {

class DRMaterail : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    ResourceClass::ClassType Type() const { return m_Type; }
    // Localization key of the part's name.
    const std::string& Name() const { return m_Name; }
    // Sprite name of the part.
    const std::string& Image() const { return m_Image; }
    // Burger level from which the part is on the burger.
    int Level() const { return m_Level; }
    // Coins the part adds to the burger's price once on it (only when above 0).
    const BigInteger& Price() const { return m_Price; }

    const std::string& GetImagePath() const { return m_Image; }
    const std::string& GetUnlockItemPath() const { return m_Image; }
    const std::string& GetUnlockItemName() const { return m_Name; }
    int GetItemId() const { return m_Id; }
    bool IsDecoration() const { return false; }
    // Saves the part's lock key ("Material_{0}").
    void UpdateLockState(bool state) const;

private:
    int m_Id = 0;
    ResourceClass::ClassType m_Type = ResourceClass::ClassType::HamburgTop;
    std::string m_Name;
    std::string m_Image;
    int m_Level = 0;
    BigInteger m_Price;
};

}  // namespace Quillory
