/*
 * Parses the boss, boss demand and item rows, and works out from the save which boss is due.
 * Progress is one number per scene, the Id of the last boss beaten there, with 0 for none; the
 * lookups compare row ids with it. The ids of a scene's bosses must therefore follow one another
 * without gaps. Demands are drawn by weight from the rows that fit the boss and the burgers or
 * stars on offer.
 */
#include "game/data/dr_challenge.h"

#include <stdexcept>

#include <fmt/format.h>

#include <algorithm>

#include "engine/random.h"
#include "game/core/game_entry.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_scene.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"

namespace Quillory {

bool DRChallenge::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                               const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_PrefabId = reader.Int("PrefabId");
    m_UIPrefab = reader.String("UIPrefab");
    m_SceneId = reader.Int("SceneId");
    m_FinalBoss = reader.Bool("FinalBoss");
    m_Target = reader.Above(reader.Big("Target"), 0);
    m_SubRoleCount = reader.AtLeast(reader.Int("SubRoleCount"), 0);
    m_SubTargetDuration = reader.String("SubTargetDuration");
    m_Rewards = reader.String("Rewards");
    // Rewards that do not read are reported again where they are shown and pay nothing; a negative one would
    // take from the balance.
    std::vector<Pair<RewardType, BigInteger>> rewards;
    // GetRewards reads m_Id and m_Rewards, so both must be set by now. If it throws, the row only
    // gets a warning and the list stays empty, leaving the check for negative amounts nothing to
    // do.
    try {
        rewards = GetRewards();
    } catch (const std::exception& e) {
        reader.Warn(*this, e.what());
    }
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Second() < 0) reader.Refuse(fmt::format("reward {}: a negative amount", i + 1));
    m_ChallengeTime = reader.Above(reader.Int("ChallengeTime"), 0);
    m_BossName = reader.String("BossName");
    m_EatAnimation = reader.String("EatAnimation");
    m_WinAnimation = reader.String("WinAnimation");
    m_LoseAnimation = reader.String("LoseAnimation");
    m_ResetAnimation = reader.String("ResetAnimation");
    return true;
}

// A cell "1,500;2,30" gives two pairs, type 1 with 500 and type 2 with 30. Items after the second
// in an entry are ignored. One unreadable entry throws, so the caller gets no part of the list.
std::vector<Pair<RewardType, BigInteger>> DRChallenge::GetRewards() const {
    std::vector<Pair<RewardType, BigInteger>> rewards;
    std::vector<std::string_view> entries = SplitCell(m_Rewards, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string_view> items = SplitCell(entries[i], ',');
        // Catches the missing comma as well as parse errors, and throws again with the challenge,
        // the whole cell and the entry number counted from 1.
        try {
            if (items.size() < 2) throw std::invalid_argument("has no \",\" between type and amount");
            rewards.emplace_back(static_cast<RewardType>(ParseIntCell(items[0])), ParseBigIntegerCell(items[1]));
        } catch (const std::exception& e) {
            throw std::invalid_argument(fmt::format("Challenge {}: Rewards \"{}\", entry {} \"{}\": {}", m_Id,
                                                    m_Rewards, i + 1, entries[i], e.what()));
        }
    }
    return rewards;
}

std::optional<std::string> DRChallenge::GetBossShadePrefab() const {
    if (!m_FinalBoss) return std::nullopt;
    return fmt::format("{0}_Shade", m_UIPrefab);
}

const DRChallenge* DRChallenge::CurrentChallenge() { return CurChallengeInScene(0); }

// Scene 0 stands for the saved current level. With bosses 4, 5 and 6 in a scene, beaten 0 takes
// the scene's first match, beaten 5 gives 6, and beaten 6 gives none, because a row 7 would have
// to belong to the same scene.
const DRChallenge* DRChallenge::CurChallengeInScene(int sceneId) {
    const auto* table = Table<DRChallenge>();
    if (!table) return nullptr;
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int scene = sceneId == 0 ? save.GetCurrentLevel() : sceneId;
    const int beaten = save.GetPrevBossId(scene);
    return table->GetDataRow(
        [&](const DRChallenge& row) { return row.SceneId() == scene && (beaten == 0 || row.Id() == beaten + 1); });
}

// Unlike CurChallengeInScene, this looks for the beaten Id itself, so a scene without a beaten
// boss must return early.
const DRChallenge* DRChallenge::PrevChallenge() {
    const auto* table = Table<DRChallenge>();
    if (!table) return nullptr;
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int scene = save.GetCurrentLevel();
    const int beaten = save.GetPrevBossId(scene);
    if (beaten == 0) return nullptr;
    return table->GetDataRow([&](const DRChallenge& row) { return row.SceneId() == scene && row.Id() == beaten; });
}

// Walks the scenes in table order and stops at the first with a boss still due, whichever scene
// the player is in.
const DRChallenge* DRChallenge::NextAvailableChallenge() {
    const auto* scenes = Table<DRScene>();
    if (!scenes) return nullptr;
    for (const DRScene& scene : *scenes)
        if (const DRChallenge* challenge = CurChallengeInScene(scene.Id())) return challenge;
    return nullptr;
}

// Counts the scene's bosses into total and returns how many of them are beaten. With bosses 4, 5
// and 6 and beaten 5, total is 3 and the result 2, which is also the position, from 0, of boss 6
// when rows ascend by Id. total is cleared first so that the early return leaves it defined.
int DRChallenge::CurrentChallengeIndex(int& total) const {
    total = 0;
    const auto* table = Table<DRChallenge>();
    if (!table) return 0;
    const int beaten = GameEntry::PersistentData()->GetPrevBossId(m_SceneId);
    int index = 0;
    for (const DRChallenge& row : *table) {
        if (row.SceneId() != m_SceneId) continue;
        ++total;
        if (beaten != 0 && row.Id() <= beaten) ++index;
    }
    return index;
}

bool DRChallengeTask::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                   const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_BossId = reader.Int("BossId");
    m_Type = reader.Enum<ChallengeType>("Type");
    // Its meaning follows Type: Pick compares it with burger ids for the two burger count types
    // and with star counts for the others.
    m_SpecialValue = reader.Int("SpecialValue");
    m_Target = reader.Above(reader.Int("Target"), 0);
    // A weight of 0 is allowed and adds nothing to the running sum in Pick.
    m_Weight = reader.AtLeast(reader.Int("Weight"), 0);
    return true;
}

const DRChallengeTask* DRChallengeTask::Pick(int bossId, const std::vector<int>& starCounts,
                                             const std::vector<int>& burgerIds) {
    const auto* table = Table<DRChallengeTask>();
    if (!table) return nullptr;
    const auto contains = [](const std::vector<int>& values, int value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    // Only demands that can be met now enter the draw, so the weights count relative to these rows
    // and not to all demands of the boss.
    const std::vector<const DRChallengeTask*> candidates = table->GetDataRows([&](const DRChallengeTask& row) {
        if (row.BossId() != bossId) return false;
        const bool byBurger =
            row.Type() == ChallengeType::BurgerCount || row.Type() == ChallengeType::GoldenBurgerCount;
        return contains(byBurger ? burgerIds : starCounts, row.SpecialValue());
    });
    // No fitting demand gives null, which callers must expect.
    if (candidates.empty()) return nullptr;
    int total = 0;
    for (const DRChallengeTask* candidate : candidates) total += candidate->Weight();
    // The draw is compared with a running sum. With weights 2 and 3 the total is 5: draws 0 to 2
    // take the first candidate, 3 to 5 the second. A draw equal to the total still finds one, as
    // the test is sum >= draw.
    const int draw = engine::Random::Range(0, total + 1);
    int sum = 0;
    for (const DRChallengeTask* candidate : candidates) {
        sum += candidate->Weight();
        if (sum >= draw) return candidate;
    }
    return nullptr;  // only negative weights keep the running sum below the draw
}

bool DRChallengeItem::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length,
                                   const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Type = reader.Enum<PropertyType>("Type");
    // Effect, cost and time share the lower bound 0, so an item may be free or have no waiting
    // time.
    m_Effect = reader.AtLeast(reader.Int("Effect"), 0);
    m_Cost = reader.AtLeast(reader.Int("Cost"), 0);
    m_CDTime = reader.AtLeast(reader.Int("CDTime"), 0);
    m_Name = reader.String("Name");
    m_Desc = reader.String("Desc");
    m_Icon = reader.String("Icon");
    return true;
}

}  // namespace Quillory
