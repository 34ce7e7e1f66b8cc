// Row of the table "Customer": a customer kind, VIP customers with their speeds and animations.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data_row_base.h"

namespace Quillory {

class DRCustomer : public framework::DataRowBase {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                      const std::any& userData) override;

    bool IsVip() const { return m_IsVip; }
    const std::string& ImagePath() const { return m_ImagePath; }
    // Seconds that set the line conveyors' VIP speed (only the first VIP row is used).
    float MakingTime() const { return m_MakingTime; }
    // Conveyor fast-mode value while this VIP customer is present.
    float VipSpeed() const { return m_VipSpeed; }
    // Burgers each unlocked work station makes for this VIP while the bought VIP level is 1.
    int BurgerCount() const { return m_BurgerCount; }
    // DREntity id of the VIP's scene object.
    int EntityId() const { return m_EntityId; }
    const std::string& EatAnimation() const { return m_EatAnimation; }
    const std::string& GetPtAnimation() const { return m_GetPtAnimation; }
    // Lowest scene id in which this VIP can appear.
    int ShowFlag() const { return m_ShowFlag; }
    // Number 1 to 9 of the VIP's achievement.
    int AchieveNum() const { return m_AchieveNum; }

private:
    int m_Id = 0;
    bool m_IsVip = false;
    std::string m_ImagePath;
    float m_MakingTime = 0;
    float m_VipSpeed = 0;
    int m_BurgerCount = 0;
    int m_EntityId = 0;
    std::string m_EatAnimation;
    std::string m_GetPtAnimation;
    int m_ShowFlag = 0;
    int m_AchieveNum = 0;
};

}  // namespace Quillory
