// Row of the table "Param": one named parameter; each reader parses Value in its own form.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"

namespace Quillory {

class DRParam : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Parameter name, matched exactly.
    const std::string& Name() const { return m_Name; }
    // Raw value text.
    const std::string& Value() const { return m_Value; }

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_Value;
};

}  // namespace Quillory
