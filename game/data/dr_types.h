// Enumerations that the data-table columns hold. Cells are read as int and kept as that number, so a
// value need not be one of the declared ones.
#pragma once

namespace Quillory {

// The kind of a challenge or treasure reward.
enum class RewardType : int { Coin = 1, Diamond = 2, Props = 3 };

// The four boss-challenge tools.
enum class PropertyType : int { SpeedUpMaking = 1, GolderBuger = 2, VIPBurger = 3, SpeedUpConveyor = 4 };

// The four task chains.
enum class TaskType : int { PlayerLevelTask = 1, FunctionLevelTask = 2, BurgerLevelTask = 3, SpecialTask = 4 };

// When a task is offered: with Level, not while the player level is below the task's condition value.
enum class TaskConditionType : int { None = 0, Task = 1, Level = 2 };

// Currency of task and achievement rewards.
enum class TaskRewardType : int { Coin = 1, Diamond = 2 };

// The three treasure boxes of a scene.
enum class TreasureType : int { Copper = 1, Silver = 2, Golden = 3 };

// The demand of a customer during a boss challenge.
enum class ChallengeType : int { BurgerCount = 1, StarBurgerCount = 2, GoldenBurgerCount = 3 };

// A burger part's layer; only its nested enumeration is used (the material table's Type column).
class ResourceClass {
public:
    enum class ClassType : int { HamburgTop = 0, Main = 1, Auxiliary = 2, Flavour = 3 };
};

}  // namespace Quillory
