// The economy formulas: coins for a delivered burger (normal, golden, super), the effects of the three
// per-scene upgrade lines, conveyor speed and plate spacing, customer frequency and places, the manual
// speed-up, the offline reward and the seat positions at the counter. Every number comes from the data
// tables and the save data, read on each call, with a fixed default for each missing row.
#pragma once

#include "game/core/big_integer.h"

namespace Quillory {

class DRBurger;

class BurgerUtility {
public:
    BurgerUtility() = delete;

    static int CoinTimes() { return s_CoinTimes; }
    static void SetCoinTimes(int value) { s_CoinTimes = value; }
    static int LobbyFactor() { return s_LobbyFactor; }
    static void SetLobbyFactor(int value) { s_LobbyFactor = value; }
    static int AdEarning() { return s_AdEarning; }
    static void SetAdEarning(int value) { s_AdEarning = value; }

    static BigInteger BurgerCoin(const DRBurger& burger, bool isGolden);
    static BigInteger AdvBurgerCoin();
    // The coins a customer pays for a delivered burger: AdvBurgerCoin for a super burger, else BurgerCoin.
    static BigInteger CheckOutCoin(const DRBurger& burger, bool isGolden);
    // Coins earned while the game was closed for `interval` whole seconds.
    static BigInteger GetDeactiveRewardCoinCount(int interval);
    static float BurgerPriceFactor();
    static float GoldenBurgerRatio();
    static float BurgerConveyorSpeed();
    static float BurgerGap();
    static float CustomerRatio();
    static int MaxCustomerNumber();
    static float OperationSpeedUp();
    static float CustomerIndexToPos(int index);

private:
    static inline int s_CoinTimes = 0;
    static inline int s_LobbyFactor = 1;
    static inline int s_AdEarning = 1;
};

// The coin price of one burger at its saved level: the level's base price plus the prices of its unlocked
// materials, times the price factor (in thousandths, truncated).
BigInteger BurgerPrice(const DRBurger& burger);

}  // namespace Quillory
