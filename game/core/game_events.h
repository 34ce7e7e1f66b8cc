// The narrow event records of the application core: the checkout and the coins a burger earns, a finished
// burger, a burger upgrade, a bought gift, and two records that nobody handles. Like every record they
// keep their fields when reused: the firer sets each field its handlers read.
#pragma once

#include "framework/game_event_args.h"
#include "game/core/big_integer.h"

namespace Quillory {

class DRBurger;

// A plate reached its customer.
class BurgerCheckOutEvent : public framework::GameEventArgsOf<BurgerCheckOutEvent> {
public:
    const Quillory::DRBurger* Burger = nullptr;
    bool IsGolden = false;
};

// A plate's burger is finished and pressed.
class BurgerDoneEvent : public framework::GameEventArgsOf<BurgerDoneEvent> {
public:
    const Quillory::DRBurger* DRBurger = nullptr;
    bool IsGolden = false;
};

// Coins just earned for a delivered burger.
class BurgerOutEvent : public framework::GameEventArgsOf<BurgerOutEvent> {
public:
    BigInteger AddedCoin;
};

class BurgerUpgradeEvent : public framework::GameEventArgsOf<BurgerUpgradeEvent> {
public:
    int BurgerId = 0;
};

class GiftBoughtEvent : public framework::GameEventArgsOf<GiftBoughtEvent> {
public:
    bool OnlyDiamond = false;
};

class ChildEntityShownArgs : public framework::GameEventArgsOf<ChildEntityShownArgs> {};

class ConveyorTickEvent : public framework::GameEventArgsOf<ConveyorTickEvent> {};

}  // namespace Quillory
