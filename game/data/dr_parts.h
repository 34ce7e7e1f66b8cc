// Row of the table "Parts": one body or face part from which customers are drawn.
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"

namespace Quillory {

class DRParts : public framework::DataRowBase {
public:
    // The slot of a customer's look that a part fills.
    enum class CustomerPartCategory : int {
        Hair = 1,
        Face = 2,
        EyeBrow = 3,
        Eye = 4,
        Mouth = 5,
        ShortBody = 6,
        TallBody = 7,
        Clothes = 8,
        Trousers = 9,
        Neckless = 100,
        HeadWear = 101,
        Glass = 102,
    };

    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    CustomerPartCategory PartCategory() const { return m_PartCategory; }
    // Sex of the customers that may wear it; 0 = any.
    int Sex() const { return m_Sex; }
    // A customer may wear it in scenes whose id is at least this.
    int SceneId() const { return m_SceneId; }
    // First item of the image cell.
    const std::string& Image() const { return m_Image; }
    // Second item of the image cell, only when the cell has exactly two items.
    const std::optional<std::string>& SecondImage() const { return m_SecondImage; }
    // Sprite shown instead of Image while the customer reacts to a burger.
    const std::string& ChangedImage() const { return m_ChangedImage; }

private:
    int m_Id = 0;
    CustomerPartCategory m_PartCategory = CustomerPartCategory::Hair;
    int m_Sex = 0;
    int m_SceneId = 0;
    std::string m_Image;
    std::optional<std::string> m_SecondImage;
    std::string m_ChangedImage;
};

}  // namespace Quillory
