// Rows of the five asset tables, "Entity", "Music", "Sound", "UIForm" and "UISound", which map ids to
// assets. Their cell 2 is a remark for the table's authors, never read; the columns start at cell 3.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"

namespace Quillory {

// A row that only names its asset.
class DRNamedAsset : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    // Asset name, without folder and extension.
    const std::string& AssetName() const { return m_AssetName; }

private:
    int m_Id = 0;
    std::string m_AssetName;
};

// An entity type's object template.
class DREntity final : public DRNamedAsset {};

class DRMusic final : public DRNamedAsset {};

class DRSound : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    const std::string& AssetName() const { return m_AssetName; }
    // Playing priority in the sound group.
    int Priority() const { return m_Priority; }
    bool Loop() const { return m_Loop; }
    // Volume within its group.
    float Volume() const { return m_Volume; }
    // Blend between flat and positional sound.
    float SpatialBlend() const { return m_SpatialBlend; }
    float MaxDistance() const { return m_MaxDistance; }

private:
    int m_Id = 0;
    std::string m_AssetName;
    int m_Priority = 0;
    bool m_Loop = false;
    float m_Volume = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 0;
};

// One form per UIFormId value.
class DRUIForm : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    const std::string& AssetName() const { return m_AssetName; }
    // UI group in which the form opens.
    const std::string& UIGroupName() const { return m_UIGroupName; }
    // Whether opening this form pauses the forms it covers.
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

private:
    int m_Id = 0;
    std::string m_AssetName;
    std::string m_UIGroupName;
    bool m_PauseCoveredUIForm = false;
};

class DRUISound : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    const std::string& AssetName() const { return m_AssetName; }
    int Priority() const { return m_Priority; }
    // Volume within the group "UISound".
    float Volume() const { return m_Volume; }

private:
    int m_Id = 0;
    std::string m_AssetName;
    int m_Priority = 0;
    float m_Volume = 0;
};

}  // namespace Quillory
