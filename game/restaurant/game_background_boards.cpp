// The station boards of the restaurant scene: lock, open and working panels with their texts, the burger
// picture, level and stars, the upgrade tip, the tap that opens the burger dialog or unlocks a station,
// the pooled particle effects of served plates and touches, and the gate that lets an interstitial through.
#include "game/restaurant/game_background.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "framework/ui_form_logic.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/achievement_events.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/global.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/sound_extension.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/work_station.h"

namespace Quillory {
namespace {

// Scenes in which opening station 2 asks a player who never reviewed for a rating.
constexpr int kReviewSceneIds[] = {1, 3, 5};
// Counted like the station list, where 0 is the station that needs no unlocking, so 2 means the
// third station.
constexpr int kReviewStationIndex = 2;

// With 4 stations the indexes 0 to 3 pass, while -1 and 4 throw. The sign is tested first, so the
// cast to an unsigned size is made only for values it can represent.
void CheckStationIndex(int index, std::size_t stationCount) {
    if (index < 0 || static_cast<std::size_t>(index) >= stationCount)
        throw std::out_of_range("Invalid workstation index");
}

// Dereferences without a test, so the save component has to exist before any board method that
// asks the save runs.
PersistentDataComponent& SaveData() { return *GameEntry::PersistentData(); }

// Without a sound component the call does nothing, and the tap that asked for the sound is still
// handled.
void PlaySound(int soundId) {
    if (framework::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlaySound(*sound, soundId);
}

// The payload travels as std::any, so the receiving form must cast it back to exactly the type
// stored here; forms opened without data get an empty one.
void OpenForm(UIFormId formId, std::any userData = {}) {
    if (framework::UIComponent* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, formId, std::move(userData));
}

// The object at a path below the station object's parent (its board); null, logged, when it is missing.
engine::GameObject* BoardObject(engine::GameObject* station, int stationIndex, std::string_view path) {
    // The path is resolved from the parent, so a station object without a parent ends in the same
    // logged null as a wrong path.
    engine::Transform* board = station->GetTransform()->Parent();
    engine::Transform* found = board ? board->Find(path) : nullptr;
    if (found == nullptr) {
        framework::Log::Error("Work station {0} has no board object '{1}'.", stationIndex, path);
        return nullptr;
    }
    return found->GetGameObject();
}

// The object at a path below the station object; null, logged, when it is missing.
engine::GameObject* StationChild(engine::GameObject* station, int stationIndex, std::string_view path) {
    // The chef and the closed cover are looked up this way, since they hang below the station
    // itself and not below its board.
    engine::Transform* found = station->GetTransform()->Find(path);
    if (found == nullptr) {
        framework::Log::Error("Work station {0} has no object '{1}'.", stationIndex, path);
        return nullptr;
    }
    return found->GetGameObject();
}

// A null result has already been logged once, either by BoardObject for a missing object or here
// for a missing component, so callers only test the pointer and carry on.
template <class T>
T* BoardComponent(engine::GameObject* station, int stationIndex, std::string_view path) {
    engine::GameObject* object = BoardObject(station, stationIndex, path);
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr)
        framework::Log::Error("Work station {0} board object '{1}' lacks its component.", stationIndex, path);
    return component;
}

// A missing label only costs its own text; the caller goes on with the rest of the board.
void SetBoardText(engine::GameObject* station, int stationIndex, std::string_view path, std::string text) {
    if (auto* label = BoardComponent<engine::TextMesh>(station, stationIndex, path)) label->SetText(std::move(text));
}

// The locked text with the player level the station needs (when the scene has a burger for it) and the
// text inviting the player to open it.
void WriteBoardTexts(engine::GameObject* station, int stationIndex, const DRBurger* burger,
                     const std::string& lockedFormat, const std::string& openFormat) {
    // Without a burger there is no level to put into the format, so the locked label keeps the
    // text it had. The open text below needs no burger and is written in either case.
    if (burger != nullptr)
        SetBoardText(station, stationIndex, ScenePaths::LockedText,
                     LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString(lockedFormat),
                                                       burger->NeedPlayerLevel()));
    SetBoardText(station, stationIndex, ScenePaths::OpenText, LocalizeFormatHelper::GetLocalizedString(openFormat));
}

// Restarts the tween and runs `next` once when it completes; runs `next` at once when there is no tween
// that can run (none, or on an inactive object), so an unlock never waits for an animation that never ends.
void RestartThen(engine::Tween* tween, std::function<void()> next) {
    // In this branch `next` runs inside the call itself, so callers must have finished their own
    // preparations before they get here.
    if (tween == nullptr || !tween->IsActiveAndEnabled()) {
        next();
        return;
    }
    engine::Ref<engine::Tween> self(tween);
    tween->SetOnComplete([self, next = std::move(next)] {
        if (self) self->SetOnComplete(nullptr);
        next();
    });
    // Started only after the callback is registered, so a tween that finishes very quickly still
    // finds it.
    tween->Restart();
}

// Gives null both for an entry whose object has been destroyed and for one without a particle
// system, so the pool scans skip either case with a single test.
engine::ParticleSystem* Effect(const engine::Ref<engine::GameObject>& entry) {
    return entry ? entry->GetComponent<engine::ParticleSystem>() : nullptr;
}

// The object is moved before it plays, so a reused effect does not start at the place of its
// previous use.
void PlaceAndPlay(engine::GameObject* effect, const engine::Vector3& position) {
    effect->GetTransform()->SetPosition(position);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Loads an effect template and creates one instance of it, then hands it to `use`.
void CreateEffect(std::string_view effectName, std::function<void(engine::GameObject*)> use) {
    // `use` runs only when both loading and instantiation succeed; the two failures are just
    // logged. The instance is created without a parent and belongs to `use`, which has to store or
    // destroy it. Because the load may finish late, each caller checks there whether the scene is
    // still available.
    const std::string path = AssetUtility::GetEffectAssets(effectName);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [path, use = std::move(use)](std::shared_ptr<const engine::Prefab> prefab) {
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab);
            if (!created) {
                framework::Log::Error("Can not create effect '{0}': {1}", path, created.Error());
                return;
            }
            use(created.Value());
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Can not load effect '{0}': {1}", path, errorMessage);
        });
}

}  // namespace

// Walks the stations in order and builds buttonList as it goes, leaving out station 0, so position
// i - 1 holds the button of station i. OnBoardButtonClick turns a position back into a station by
// this rule, which holds only if the list is empty when this method starts.
void GameBackground::InitWorkStationBoards() {
    if (mScene == nullptr) return;  // no scene row (logged at the show)
    const int sceneId = mScene->Id();
    for (int i = 0; i < static_cast<int>(m_WorkStations.size()); ++i) {
        engine::GameObject* station = m_WorkStations[i]->GetGameObject();
        engine::Button* button = BoardComponent<engine::Button>(station, i, ScenePaths::BoardButton);
        // Station 0 counts as open without asking the save. Its panels and texts are not touched
        // here; only its chef is brought in.
        if (i == 0) {
            InitWorkstationUnlockedStatus(0);
        } else {
            // Locked is the fallback. The save is asked for "unlocked" before "can unlock", so a
            // station that is already working never shows the invitation to open it.
            WorkstationStatus status = WorkstationStatus::Locked;
            if (SaveData().WorkStationIsUnlock(i, sceneId)) {
                InitWorkstationUnlockedStatus(i);
                status = WorkstationStatus::Unlocked;
            } else if (SaveData().WorkStationCanUnlock(i, sceneId)) {
                status = WorkstationStatus::CanUnlock;
            }
            UpdateWorkstationStatus(i, status);
            // With fewer burgers than stations the surplus stations pass null, which keeps
            // WriteBoardTexts from reading past the list.
            WriteBoardTexts(station, i, i < static_cast<int>(m_StationBurgers.size()) ? m_StationBurgers[i] : nullptr,
                            WorkTableLockedFormat, WorkTableOpenFormat);
            // Pushed even when it is null, and before the null test below, to keep the positions
            // aligned. If station 2 lacks its button, position 1 holds null and the button of
            // station 3 still sits at position 2.
            buttonList.push_back(button);
        }
        if (button == nullptr) continue;
        // Old listeners are dropped first; otherwise a second initialisation would make one tap
        // run the handler twice.
        button->onClick.RemoveAllListeners();
        // The listener holds Refs and tests both at the tap, because it is stored in the button
        // and may be called after the scene object is gone.
        engine::Ref<GameBackground> self(this);
        engine::Ref<engine::Button> tapped(button);
        button->onClick.AddListener([self, tapped] {
            if (self && tapped) self->OnBoardButtonClick(tapped.Get());
        });
    }
    UpdateBoardBurger();
}

// Sets all three panels on every call, so the former status needs no undoing. It changes only what
// is displayed; the save is neither read nor written.
void GameBackground::UpdateWorkstationStatus(int workstationIndex, WorkstationStatus status) {
    CheckStationIndex(workstationIndex, m_WorkStations.size());
    engine::GameObject* station = m_WorkStations[workstationIndex]->GetGameObject();
    // The panel names are easily confused: OpenPanel is the invitation shown for CanUnlock, while
    // UnlockPanel belongs to a station that is already working.
    const std::pair<std::string_view, bool> panels[] = {
        {ScenePaths::LockedPanel, status == WorkstationStatus::Locked},
        {ScenePaths::UnlockPanel, status == WorkstationStatus::Unlocked},
        {ScenePaths::OpenPanel, status == WorkstationStatus::CanUnlock}};
    for (const auto& [path, shown] : panels)
        if (engine::GameObject* panel = BoardObject(station, workstationIndex, path)) panel->SetActive(shown);
}

// Puts a station that is already open into its working look without the sequence of a tap: the
// chef's tween starts at once and the cover is simply hidden. The panels are left to the caller.
void GameBackground::InitWorkstationUnlockedStatus(int workstationIndex) {
    CheckStationIndex(workstationIndex, m_WorkStations.size());
    engine::GameObject* station = m_WorkStations[workstationIndex]->GetGameObject();
    if (engine::GameObject* chef = StationChild(station, workstationIndex, ScenePaths::Chef))
        engine::Tween::PlayById(*chef, ScenePaths::ChefInTween);
    // Station 0 is skipped before the lookup, so no missing cover is logged for it.
    if (workstationIndex > 0)
        if (engine::GameObject* cover = StationChild(station, workstationIndex, ScenePaths::ClosedCover))
            cover->SetActive(false);
}

// Switches the first station that the save reports as openable and then returns, so one call
// changes one board at most. Only the panels change, as the texts were written when the boards
// were initialised.
void GameBackground::UpgradePlayerLevel() {
    if (mScene == nullptr) return;  // no scene row (logged at the show)
    const int sceneId = mScene->Id();
    for (int i = 1; i < static_cast<int>(m_WorkStations.size()); ++i) {
        if (SaveData().WorkStationCanUnlock(i, sceneId)) {
            UpdateWorkstationStatus(i, WorkstationStatus::CanUnlock);
            return;
        }
    }
}

void GameBackground::UpdateWorkstationBoard() {
    if (mScene == nullptr) return;  // no scene row (logged at the show)
    const int sceneId = mScene->Id();
    // Read once before the loop, so all tips are judged against the same balance.
    const BigInteger coins = SaveData().GetCoinCount();
    // Stations and burgers are read with the same index, so the shorter list sets the limit.
    const int count = static_cast<int>(std::min(m_WorkStations.size(), m_StationBurgers.size()));
    for (int i = 0; i < count; ++i) {
        // The tip of a station that is not unlocked is left as it is, neither shown nor hidden.
        if (i > 0 && !SaveData().WorkStationIsUnlock(i, sceneId)) continue;
        const DRBurger& burger = *m_StationBurgers[i];
        const int level = SaveData().GetBurgerLevel(burger.Id());
        bool affordable = false;
        if (level < burger.MaxLevel() && !Global::InChallenge()) {
            const std::vector<BigInteger>& costs = burger.UpgradeCost();
            // Entry level - 1 holds the price of leaving that level. With three costs, level 1
            // reads costs[0] and level 3 reads costs[2], while level 0 or level 4 would fall
            // outside the list, so it is logged and the tip stays hidden.
            if (level >= 1 && level <= static_cast<int>(costs.size()))
                affordable = costs[level - 1] <= coins;
            else
                framework::Log::Error("Burger {0} has no upgrade cost for level {1}.", burger.Id(), level);
        }
        // Set in both directions, so the tip also disappears when the coins are spent, the top
        // level is reached or a challenge is running.
        if (engine::GameObject* tip = BoardObject(m_WorkStations[i]->GetGameObject(), i, ScenePaths::LevelUpTip))
            tip->SetActive(affordable);
    }
}

// Finds the station by the position of the upgraded burger in m_StationBurgers. Every entry up to
// the match is dereferenced, so the list must not contain null.
void GameBackground::OnBoardBurgerChanged(void* /*sender*/, const framework::GameEventArgs& e) {
    const auto& upgrade = static_cast<const BurgerUpgradeEvent&>(e);
    const auto it = std::find_if(m_StationBurgers.begin(), m_StationBurgers.end(),
                                 [&](const DRBurger* burger) { return burger->Id() == upgrade.BurgerId; });
    UpdateBoardBurgerAtIndex(it == m_StationBurgers.end() ? 0 : static_cast<int>(it - m_StationBurgers.begin()));
}

// WorkStationCount may be larger than the lists of this scene; the range test in
// UpdateBoardBurgerAtIndex ends the surplus calls quietly.
void GameBackground::UpdateBoardBurger() {
    for (int i = 0; i < WorkStationCount; ++i) UpdateBoardBurgerAtIndex(i);
}

// Redraws star, level text and picture from the saved level, and returns without a log for an
// index out of range or a station not yet unlocked. The picture comes last because its early
// returns would otherwise skip the star and the text.
void GameBackground::UpdateBoardBurgerAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(std::min(m_WorkStations.size(), m_StationBurgers.size()))) return;
    if (mScene == nullptr || (index > 0 && !SaveData().WorkStationIsUnlock(index, mScene->Id()))) return;
    engine::GameObject* station = m_WorkStations[index]->GetGameObject();
    const DRBurger& burger = *m_StationBurgers[index];
    const int level = SaveData().GetBurgerLevel(burger.Id());

    const int star = burger.StarIndexAt(level);
    // A star index without a sprite name leaves the old star in place, and the level text and
    // picture are still updated.
    const auto starName = LevelStarImageNames.find(star);
    if (starName == LevelStarImageNames.end()) {
        framework::Log::Warning("Burger {0} has more stars than board star sprites.", burger.Id());
    } else if (auto* label = BoardComponent<engine::SpriteRenderer>(station, index, ScenePaths::StarLabel)) {
        // The sprite may arrive after the label has been destroyed, so the callback keeps a Ref
        // and tests it.
        engine::Ref<engine::SpriteRenderer> target(label);
        ItemResourceHelper::SharedInstance().LoadSpriteFromScene(
            starName->second, [target](std::shared_ptr<const engine::Sprite> sprite) {
                if (target && sprite) target->SetSprite(std::move(sprite));
            });
    }

    SetBoardText(station, index, ScenePaths::LevelText, "LV" + std::to_string(level));

    const DRBurgerPrefab* picture = burger.PictureAt(level);
    if (picture == nullptr) return;
    const auto shown = boardBurgerList.find(index);
    // The comparison is by picture and not by level: as long as a new level keeps the same picture
    // id, the model stays and nothing is loaded.
    if (shown != boardBurgerList.end() && shown->second.First() == picture->Id()) return;
    // Removes the model together with its entry before the load begins. If the load fails, the
    // board stays empty, but the next call finds no entry for the comparison above and tries
    // again.
    DestroyDynamicBurger(index);
    engine::GameObject* modelParent = BoardObject(station, index, ScenePaths::BurgerModelParent);
    if (modelParent == nullptr) return;

    const std::string path = AssetUtility::GetUIBurgerAssets(picture->Prefab());
    engine::Ref<GameBackground> self(this);
    engine::Ref<engine::GameObject> parent(modelParent);
    // The callback takes the id by value, so it does not need the table row when the load
    // finishes.
    const int pictureId = picture->Id();
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, parent, index, pictureId, path](std::shared_ptr<const engine::Prefab> prefab) {
            // The scene may have been hidden meanwhile; its models are gone with it.
            if (!self || !self->Available() || !parent) return;
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab, parent->GetTransform());
            if (!created) {
                framework::Log::Error("Can not create board burger '{0}': {1}", path, created.Error());
                return;
            }
            // The scale is local: a model 200 units wide covers 2 units of its parent's space, and
            // z stays unscaled.
            created.Value()->GetTransform()->SetLocalScale({0.01f, 0.01f, 1.0f});
            // A model of an earlier request that arrived first gives way to this one.
            self->DestroyDynamicBurger(index);
            // The id is stored with the model for the comparison on the next update. The Ref turns
            // null if the model is destroyed along with its parent, which DestroyDynamicBurger
            // allows for.
            self->boardBurgerList[index] = {pictureId, engine::Ref<engine::GameObject>(created.Value())};
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Can not load board burger '{0}': {1}", path, errorMessage);
        });
}

// Does nothing for a board without an entry, so it can be called before a load and again when the
// load arrives. The entry is erased even if its model is already gone.
void GameBackground::DestroyDynamicBurger(int index) {
    const auto it = boardBurgerList.find(index);
    if (it == boardBurgerList.end()) return;
    if (engine::GameObject* model = it->second.Second().Get()) engine::Destroy(model);
    boardBurgerList.erase(it);
}

// Rewrites the localized texts only, for station 0 too. The level text is built from a fixed "LV"
// and a number, so it needs no refresh here.
void GameBackground::ChangeLanguage() {
    for (int i = 0; i < static_cast<int>(m_WorkStations.size()); ++i)
        WriteBoardTexts(m_WorkStations[i]->GetGameObject(), i,
                        i < static_cast<int>(m_StationBurgers.size()) ? m_StationBurgers[i] : nullptr,
                        WorkTableLockedFormat, WorkTableOpenFormat);
}

// A tap has three outcomes: it is ignored, it opens the burger dialog, or it starts the opening
// animation whose end performs the unlock. The save is changed only in that last step.
void GameBackground::OnBoardButtonClick(engine::Button* button) {
    PlaySound(Constant::Sound::ButtonTap);
    // Comes after the sound, so a tap that is ignored during a challenge or behind the burger
    // dialog is still heard.
    if (Global::InChallenge() || Global::BurgerFormOpened() || mScene == nullptr) return;

    const auto listed = std::find(buttonList.begin(), buttonList.end(), button);
    // Position 1 in the list gives station 2. A button that is not listed gives station 0, the one
    // station that is never pushed to the list.
    const int index = listed == buttonList.end() ? 0 : static_cast<int>(listed - buttonList.begin()) + 1;
    if (index >= static_cast<int>(std::min(m_WorkStations.size(), m_StationBurgers.size()))) return;
    const DRBurger* burger = m_StationBurgers[index];
    const int sceneId = mScene->Id();

    // The dialog opens for stations that already work and also for those the player can not open
    // yet; only an openable station goes on to the animation.
    if (index == 0 || SaveData().WorkStationIsUnlock(index, sceneId) ||
        !SaveData().WorkStationCanUnlock(index, sceneId)) {
        OpenForm(UIFormId::BurgerForm, Pair<const DRBurger*, int>(burger, index));
        return;
    }

    engine::GameObject* station = m_WorkStations[index]->GetGameObject();
    engine::GameObject* cover = StationChild(station, index, ScenePaths::ClosedCover);
    engine::GameObject* chef = StationChild(station, index, ScenePaths::Chef);
    engine::Tween* coverTween = cover ? engine::Tween::Get(*cover, ScenePaths::ClosedCoverOpenTween) : nullptr;
    // Kept as a Ref, unlike the cover's tween, because it is used again when the cover has
    // finished, and the chef may have been destroyed by then.
    engine::Ref<engine::Tween> chefTween(chef ? chef->GetComponent<engine::Tween>() : nullptr);
    // A station still opening (its cover or its chef coming in; a locked station's chef moves only then)
    // takes no second tap: the animation is not restarted and the unlock runs once.
    if ((coverTween && coverTween->IsPlaying()) || (chefTween && chefTween->IsPlaying())) return;
    PlaySound(Constant::Sound::WorkStationUnlock);

    // The unlock runs after two animations, so it captures the scene weakly and the station, scene
    // and burger ids as plain values.
    engine::Ref<GameBackground> self(this);
    auto unlock = [self, index, sceneId, burgerId = burger->Id()] {
        // A scene hidden during the animation, or shown again for another scene, unlocks nothing.
        if (!self || !self->Available() || self->mScene == nullptr || self->mScene->Id() != sceneId) return;
        // Nothing follows an unlock the save refuses (the station is no longer openable).
        if (!SaveData().UnlockWorkStation(index, sceneId)) {
            framework::Log::Warning("Work station {0} of scene {1} can not be unlocked; nothing is unlocked.", index,
                                    sceneId);
            return;
        }
        self->UpdateWorkstationStatus(index, WorkstationStatus::Unlocked);
        // Has to follow the unlock in the save, because it returns early for a station that the
        // save does not report as unlocked.
        self->UpdateBoardBurgerAtIndex(index);

        auto* star = framework::ReferencePool::Acquire<CommonEvent>();
        star->EventType = CommonEventType::GotNewStar;
        GameEntry::Event()->Fire(self.Get(), star);

        const bool reviewScene =
            std::find(std::begin(kReviewSceneIds), std::end(kReviewSceneIds), sceneId) != std::end(kReviewSceneIds);
        // All three conditions must hold: opening station 2 in scene 3 asks a player who has not
        // reviewed, and the same station in scene 2 does not.
        if (!SaveData().GetReviewFlag() && reviewScene && index == kReviewStationIndex) OpenForm(UIFormId::ReviewForm);

        if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendEvent_BurgerUnlock(burgerId);

        auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
        guide->Type = GuideEventType::OpenWorkStation;
        // The record comes from a pool, so its payload is cleared explicitly and listeners can not
        // meet data of an earlier use.
        guide->Data.reset();
        GameEntry::Event()->Fire(self.Get(), guide);

        auto* achievement = framework::ReferencePool::Acquire<AchievementSystemEvent>();
        achievement->Type = AchievementEventType::OpenWorkStation;
        achievement->Data.reset();
        GameEntry::Event()->Fire(self.Get(), achievement);
    };
    // The cover opens, then the chef comes in; the unlock follows the chef's tween.
    RestartThen(coverTween, [chefTween, unlock] { RestartThen(chefTween.Get(), unlock); });
}

// Reuses the first suitable effect in particleList and creates a new one only when none qualifies,
// so the pool grows to the number needed at the same time.
void GameBackground::ShowBurgerOutEffect(Plate* plate) {
    if (plate == nullptr) return;
    for (const engine::Ref<engine::GameObject>& entry : particleList) {
        engine::ParticleSystem* particles = Effect(entry);
        // Unlike in the touch pools, an effect that is still emitting also counts as free and is
        // moved to the new plate.
        if (particles != nullptr && (particles->IsEmitting() || particles->IsStopped())) {
            PlaceAndPlay(entry.Get(), plate->GetTransform()->Position());
            return;
        }
    }
    engine::Ref<GameBackground> self(this);
    engine::Ref<Plate> served(plate);
    CreateEffect(ScenePaths::BurgerOutEffect, [self, served](engine::GameObject* effect) {
        // The effect has no parent and is in no pool yet, so it is destroyed here; otherwise
        // nothing would hold it.
        if (!self || !self->Available()) {
            engine::Destroy(effect);
            return;
        }
        self->particleList.emplace_back(effect);
        // If the plate has gone during the load, the effect is not played but stays in the pool
        // for the next plate.
        if (served) PlaceAndPlay(effect, served->GetTransform()->Position());
    });
}

// Works with two pools. A touch on an object inside a form uses touchParticleList, takes `pos` as
// it is and hangs the effect below the form; any other touch uses touchSceneParticleList and
// converts `pos` through the main camera.
void GameBackground::ShowTouchEffect(engine::Vector2 pos, engine::GameObject* uiParent) {
    engine::Ref<GameBackground> self(this);
    engine::GameObject* root = uiParent ? GetRootUIForm(uiParent) : nullptr;
    if (root != nullptr) {
        const engine::Vector3 place{pos.x, pos.y, 0.0f};
        const auto reused = std::find_if(touchParticleList.begin(), touchParticleList.end(), [](const auto& entry) {
            const engine::ParticleSystem* particles = Effect(entry);
            return particles != nullptr && particles->IsStopped();
        });
        // Remembered as a bool because the erase below may invalidate the iterator.
        const bool found = reused != touchParticleList.end();
        if (found) {
            // The last touch may have been on another form, so the effect moves to this one first.
            // The position is set afterwards, so the change of parent can not shift it.
            reused->Get()->GetTransform()->SetParent(root->GetTransform());
            PlaceAndPlay(reused->Get(), place);
        }
        // Effects below a form are destroyed with it and leave empty entries. One is removed per
        // call, and only after the reuse, while `reused` is still valid.
        const auto gone =
            std::find_if(touchParticleList.begin(), touchParticleList.end(), [](const auto& entry) { return !entry; });
        if (gone != touchParticleList.end()) touchParticleList.erase(gone);
        if (found) return;
        engine::Ref<engine::GameObject> form(root);
        CreateEffect(ScenePaths::TouchEffect, [self, form, place](engine::GameObject* effect) {
            if (!self || !self->Available()) {
                engine::Destroy(effect);
                return;
            }
            self->touchParticleList.emplace_back(effect);
            // The form may have closed during the load; the effect then plays without a parent.
            if (form) effect->GetTransform()->SetParent(form->GetTransform());
            PlaceAndPlay(effect, place);
        });
        return;
    }

    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({pos.x, pos.y, 0.0f});
    // Only x and y of the converted point are used, which puts the effect on the plane z = 0
    // whatever depth the conversion returns.
    const engine::Vector3 place{world.x, world.y, 0.0f};
    for (const engine::Ref<engine::GameObject>& entry : touchSceneParticleList) {
        const engine::ParticleSystem* particles = Effect(entry);
        if (particles != nullptr && particles->IsStopped()) {
            PlaceAndPlay(entry.Get(), place);
            return;
        }
    }
    CreateEffect(ScenePaths::TouchSceneEffect, [self, place](engine::GameObject* effect) {
        if (!self || !self->Available()) {
            engine::Destroy(effect);
            return;
        }
        self->touchSceneParticleList.emplace_back(effect);
        PlaceAndPlay(effect, place);
    });
}

// Null means that the object belongs to no form, and ShowTouchEffect then treats the touch as one
// on the scene.
engine::GameObject* GameBackground::GetRootUIForm(engine::GameObject* go) const {
    if (go == nullptr) return nullptr;
    auto* form = go->GetComponentInAncestors<framework::UIFormLogic>();
    return form ? form->GetGameObject() : nullptr;
}

// A level-up skips the waiting time between ads but not the no-ad flag or the minimum level, which
// are tested first.
void GameBackground::ShowInterstitialAd(bool isLevelup, int flag) {
    if (SaveData().NoAdFlag()) return;
    // The level must be above the limit: with a limit of 5, a player at level 5 sees no ad and one
    // at level 6 does.
    if (SaveData().GetPlayerLevel() <= DRParam::AdvertisementLevel()) return;
    const engine::DateTime now = engine::Clock::Now();
    // The interval has to be exceeded: with 60 seconds, a call at exactly 60 still returns.
    if (!isLevelup && (now - Global::IntAdShowTime()).TotalSeconds() <= IntAdInterval) return;
    MobileSDKComponent* sdk = GameEntry::MobileSDK();
    if (sdk != nullptr) sdk->ShowIntAd();
    // Noted after level-up ads too, and even without an SDK, so the next ordinary call counts its
    // waiting time from here.
    Global::SetIntAdShowTime(now);
    // `flag` only names the reason in the event and does not affect the gate; values other than 0
    // and 1 are reported as "sceneUpgrade".
    if (sdk != nullptr)
        sdk->SendEvent_InterstitialAd(flag == 0 ? "levelup" : flag == 1 ? "burgerLevelup" : "sceneUpgrade");
}

}  // namespace Quillory
