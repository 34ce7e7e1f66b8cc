// ConveyorBase: the base of the restaurant's belts, the six line conveyors (LineConveyor) and the three main
// conveyors (MainConveyor). It holds the running direction, the normal speed and the fast-mode value
// VipSpeed, which super-burger runs, VIP customers and the conveyor-speed tool raise above 1.
#pragma once

#include "engine/component.h"

namespace Quillory {

class DRCustomer;

enum class ConveyorDirection : int { LeftToRight = 1, RightToLeft = 2, DownToUp = 3, UpToDown = 4 };

class ConveyorBase : public engine::Component {
public:
    // Fast-mode value: 1 is normal, above 1 the conveyor runs in fast mode (what that means is the
    // subclass's).
    float VipSpeed = 1.0f;

    virtual ConveyorDirection Direction() const { return m_Direction; }
    virtual void SetDirection(ConveyorDirection direction) { m_Direction = direction; }

    // Normal speed; its unit is the subclass's (per fixed tick for a line, per second for a main conveyor).
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // A super-burger run: VipSpeed 5. Its end (or the end of any fast mode): VipSpeed 1.
    void StartAdvBurger() { VipSpeed = 5.0f; }
    void AdvBurgerEnd() { VipSpeed = 1.0f; }

    // A VIP customer has reached seat 3 (its "Customer" row), or the conveyor-speed tool (null): null gives
    // VipSpeed 8, a VIP row its own VipSpeed; any other row changes nothing.
    virtual void VipShown(const DRCustomer* customer);
    virtual void VipLeave() { VipSpeed = 1.0f; }

protected:
    // The engine's start step: VipSpeed back to 1.
    void Start() override { VipSpeed = 1.0f; }

private:
    ConveyorDirection m_Direction = ConveyorDirection::LeftToRight;
    float m_Speed = 0.0f;
};

}  // namespace Quillory
