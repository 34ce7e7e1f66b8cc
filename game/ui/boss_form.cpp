// The boss dialog: the boss to fight (or just beaten) with its picture, rewards and the scene's progress, the
// start, cooldown and claim states, and the animated close with its events.
#include "game/ui/boss_form.h"

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_param.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/ui/countdown_text.h"

namespace Quillory {

namespace {

// Shows one boss challenge and turns the player's answer into an event. OnOpen sets the buttons
// and panels from the mode, picks the challenge row and hands it to the Show methods, which draw
// picture, rewards, progress and texts independently of one another. The buttons and the back key
// leave through AnimateClose, whose flag decides which event follows Close and whose m_Closing
// guard lets one close through per opening. The cooldown runs as a routine that compares the saved
// last boss time with the clock, and the picture arrives asynchronously under a request number.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameContentOut = "Frame_ContentOut";
constexpr std::string_view FrameWinIn = "Frame_WinIn";
constexpr std::string_view FrameWinOut = "Frame_WinOut";
constexpr std::string_view LoseZoom = "Lose_Zoom";
constexpr std::string_view LevelZoom = "Level_Zoom";
constexpr std::string_view BossShow = "Boss_show";
constexpr std::string_view TableShow = "Table_show";

// A null object is skipped, so callers can pass what Ref::Get returns without testing it first.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the object that carries the component, not the component alone.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

// The id is looked up from the given object down, so passing a panel instead of the root limits
// the restart to that panel's tweens.
void RestartTween(engine::GameObject* object, std::string_view id) {
    if (object == nullptr) return;
    engine::Tween::RestartInChildren(*object, id, true);
}

// The key is built from the scene id: scene 3 reads the text "Scene_Name_Stage3".
std::string SceneName(int sceneId) {
    return LocalizeFormatHelper::GetLocalizedString(fmt::format("Scene_Name_Stage{}", sceneId));
}

}  // namespace

// Each helper below notes its key in known before it reads it, so the list checked at the end
// grows with the fields and needs no separate upkeep.
void BossForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    std::vector<std::string_view> known;
    auto require = [&](std::string_view key, auto& member) {
        known.push_back(key);
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the boss dialog needs this reference");
    };
    // The template's array must have exactly as many entries as the member array, because
    // ShowProgress addresses the markers by fixed slot numbers.
    auto slots = [&](std::string_view key, auto& members) {
        known.push_back(key);
        std::vector<engine::GameObject*> objects;
        if (!reader.ReadRefs(fields, key, objects) || objects.size() != members.size())
            engine::PrefabReader::Fail(key, "the boss dialog needs six marker objects");
        // The loop counts to members.size() and relies on Fail having left the method when the
        // sizes differ; with a shorter list it would read past the end of objects.
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (objects[i] == nullptr) engine::PrefabReader::Fail(key, "a marker object is missing");
            members[i] = objects[i];
        }
    };
// The key is the member's own name, so renaming a member also changes the key that the template
// has to use.
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(StartImage);
    QUILLORY_FIELD(WaitImage);
    QUILLORY_FIELD(ClaimImage);
    QUILLORY_FIELD(CloseButton);
    QUILLORY_FIELD(StartButton);
    QUILLORY_FIELD(ClaimButton);
    QUILLORY_FIELD(CDText);
    QUILLORY_FIELD(PanelVictory);
    QUILLORY_FIELD(PanelFrame);
    QUILLORY_FIELD(PanelWin);
    QUILLORY_FIELD(ImageLose);
    QUILLORY_FIELD(PanelBigBoss);
    QUILLORY_FIELD(PanelSmallBoss);
    QUILLORY_FIELD(BigBossImage);
    QUILLORY_FIELD(SmallBossImage);
    QUILLORY_FIELD(PanelCoin);
    QUILLORY_FIELD(CoinText);
    QUILLORY_FIELD(PanelDiamond);
    QUILLORY_FIELD(DiamondText);
    QUILLORY_FIELD(PanelProperty1);
    QUILLORY_FIELD(ImgProperty1);
    QUILLORY_FIELD(PanelProperty2);
    QUILLORY_FIELD(ImgProperty2);
    QUILLORY_FIELD(TextProperty1);
    QUILLORY_FIELD(TextProperty2);
    QUILLORY_FIELD(SceneNameText);
    QUILLORY_FIELD(BossNumberText);
    QUILLORY_FIELD(ChallengesClearPanel);
    QUILLORY_FIELD(NextSceneNameText);
#undef QUILLORY_FIELD
    slots("ImageOpenObjects", ImageOpenObjects);
    slots("ImageFinishObjects", ImageFinishObjects);
    // This has to stay behind the last read: a key not yet in known would be rejected as unknown.
    engine::RejectUnknownFields(fields, {std::span<const std::string_view>(known)});
}

void BossForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the user data is empty or
    // not an int; the dialog then opens in ModeNormal.
    const int* mode = std::any_cast<int>(&userData);
    m_Mode = mode ? *mode : ModeNormal;
    // The previous close left this true; without the reset the buttons and the back key would do
    // nothing in a reused dialog.
    m_Closing = false;
    RestartTween(GetGameObject(), ShadowIn);
    const DRChallenge* challenge = DRChallenge::CurrentChallenge();
    SetActive(PanelWin.Get(), false);
    SetActive(ImageLose.Get(), false);
    // Only a cleared scene shows it (below); a reused dialog must not keep it from an earlier opening.
    SetActive(ChallengesClearPanel.Get(), false);

    // Each case sets the state of the three action images, directly or through SetupCDMode.
    // ModeWon shows the claim state and never starts the cooldown.
    switch (m_Mode) {
    case ModeWon:
        // The boss to show is the beaten one, so the row read above is replaced by the previous
        // challenge.
        challenge = DRChallenge::PrevChallenge();
        SetActive(StartImage.Get(), false);
        SetActive(WaitImage.Get(), false);
        SetActive(ClaimImage.Get(), true);
        SetActive(PanelWin.Get(), true);
        SetActive(PanelFrame.Get(), false);
        SetActive(PanelVictory.Get(), true);
        RestartTween(PanelVictory.Get(), FrameWinIn);
        break;
    case ModeLost:
        SetActive(ImageLose.Get(), true);
        SetActive(PanelWin.Get(), false);
        RestartTween(ImageLose.Get(), LoseZoom);
        SetupCDMode();
        break;
    default:
        SetActive(PanelFrame.Get(), true);
        SetActive(PanelVictory.Get(), false);
        SetupCDMode();
        break;
    }

    // No row for this mode means the current scene has nothing to show, so the next available
    // challenge is taken. The Show methods take a reference, so a row must be found before they
    // are reached.
    if (challenge == nullptr) {
        challenge = DRChallenge::NextAvailableChallenge();
        if (challenge == nullptr) {
            // Flag 0 closes without an event. Returning here keeps the null row from being
            // dereferenced below.
            AnimateClose(0);
            return;
        }
        // In ModeWon the claim button has to stay even with a substitute row, since claiming is
        // the way out of that mode.
        if (m_Mode != ModeWon) {
            // The boss shown belongs to another scene: nothing here can be started, not even once the
            // cooldown ends.
            StopRoutine(m_CountDown);
            SetActive(StartImage.Get(), false);
            SetActive(ClaimImage.Get(), false);
            SetActive(WaitImage.Get(), false);
            SetActive(ChallengesClearPanel.Get(), true);
        }
    }

    ShowBossPicture(*challenge);
    ShowRewards(*challenge);
    ShowProgress(*challenge, m_Mode);

    // Listeners stay on a button between openings. Without clearing them first, a dialog opened
    // three times would react three times to one tap.
    CloseButton->onClick.RemoveAllListeners();
    if (m_Mode == ModeWon)
        CloseButton->onClick.AddListener(this, &BossForm::OnClaimClicked);
    else
        CloseButton->onClick.AddListener([this] { OnButtonClicked(0); });
    StartButton->onClick.RemoveAllListeners();
    StartButton->onClick.AddListener([this] { OnButtonClicked(1); });
    ClaimButton->onClick.RemoveAllListeners();
    ClaimButton->onClick.AddListener(this, &BossForm::OnClaimClicked);

    ShowTexts(*challenge, m_Mode);
}

void BossForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject(), true);
    // The picture is made anew by each opening, so nothing of it is kept while the dialog is
    // closed.
    DestroyBossPicture();
}

// In ModeWon the key takes the same path as the claim button, including the saved boss time. In
// the other modes it goes straight to AnimateClose, without the tap sound.
void BossForm::AndroidBackButtonClicked() {
    if (m_Mode == ModeWon)
        OnClaimClicked();
    else
        AnimateClose(0);
}

void BossForm::OnButtonClicked(int flag) {
    // AnimateClose has the same guard, but testing it here as well keeps a late tap from playing
    // the sound.
    if (m_Closing) return;
    PlaySound(Constant::Sound::ButtonTap);
    AnimateClose(flag);
}

void BossForm::OnClaimClicked() {
    // The guard must come before the time is saved: a second tap during the closing animation
    // would otherwise move the last boss time, and with it the cooldown.
    if (m_Closing) return;
    PlaySound(Constant::Sound::ButtonTap);
    // SetupCDMode measures from this time, so the wait for the next boss begins at the claim, not
    // at the victory.
    GameEntry::PersistentData()->SetPrevBossTime();
    AnimateClose(2);
}

// Chooses between start and wait by the seconds since the last boss time. With a cooldown of 600,
// 601.2 elapsed seconds show the start button and 240.7 show the wait state. Exactly 600 still
// takes the wait branch, where the routine finds nothing remaining and switches to start on its
// first pass.
void BossForm::SetupCDMode() {
    const int cooldown = DRParam::ChallengeColdTime();
    const double elapsed = (engine::Clock::Now() - GameEntry::PersistentData()->GetPrevBossTime()).TotalSeconds();
    // A countdown of an earlier call must end first, or two routines would write to CDText and
    // switch the images.
    StopRoutine(m_CountDown);
    if (cooldown < elapsed) {
        SetActive(StartImage.Get(), true);
        SetActive(WaitImage.Get(), false);
        SetActive(ClaimImage.Get(), false);
        return;
    }
    SetActive(StartImage.Get(), false);
    SetActive(WaitImage.Get(), true);
    SetActive(ClaimImage.Get(), false);
    m_CountDown = StartRoutine(CDTimeCo(cooldown));
}

// The time left is computed from the clock on each pass instead of being counted down, so slow or
// skipped frames cause no drift. Cutting off the fraction of the elapsed time rounds the rest up:
// of 600 seconds, 240.7 elapsed leave 360, and 599.9 still leave 1. Zero is therefore reached only
// when the full cooldown is over.
engine::Routine BossForm::CDTimeCo(int seconds) {
    CountdownText clock;
    while (true) {
        const engine::DateTime bossTime = GameEntry::PersistentData()->GetPrevBossTime();
        const int remaining = seconds - static_cast<int>((engine::Clock::Now() - bossTime).TotalSeconds());
        if (remaining <= 0) break;
        clock.Show(*CDText, remaining);
        co_await engine::EndOfFrame();
    }
    // ClaimImage was already hidden by SetupCDMode, so these two switches complete the start
    // state.
    SetActive(WaitImage.Get(), false);
    SetActive(StartImage.Get(), true);
}

// The first call of an opening wins: its flag is stored in the completion callback, and later
// calls return until OnOpen clears m_Closing.
void BossForm::AnimateClose(int flag) {
    if (m_Closing) return;
    m_Closing = true;
    // Close comes before the event, so that its handlers run after the dialog has been told to
    // close. Flag 0 ends here without an event, 2 reports the claim and any other value the start.
    auto finish = [this, flag] {
        Close();
        if (flag == 0) return;
        auto* e = framework::ReferencePool::Acquire<CommonEvent>();
        e->EventType = flag == 2 ? CommonEventType::ChallengeClaimed : CommonEventType::StartChallenge;
        GameEntry::Event()->Fire(this, e);
    };
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut, true);
    // Closing hangs on this tween's completion. Without the tween the callback would never run and
    // the dialog would stay open with m_Closing set, so it is called directly.
    if (shadowOut == nullptr) {
        framework::Log::Warning("Boss dialog '{0}' has no tween '{1}'; it closes at once.", Name(), ShadowOut);
        finish();
        return;
    }
    // The callback is attached before any tween starts, and the shadow is restarted last, so its
    // completion cannot be missed.
    shadowOut->SetOnComplete(finish);
    RestartTween(&root, FrameContentOut);
    if (flag == 2) RestartTween(&root, FrameWinOut);
    shadowOut->Restart();
}

// ---- the boss, its rewards and the scene's progress ----

void BossForm::ShowBossPicture(const DRChallenge& challenge) {
    // The final boss and the regular bosses have separate panels; exactly one of the two is shown.
    const bool big = challenge.FinalBoss();
    SetActive(PanelBigBoss.Get(), big);
    SetActive(PanelSmallBoss.Get(), !big);
    DestroyBossPicture();
    // Marks the answers still on their way as outdated. If the last opening asked with number 4,
    // this one asks with 5, and an answer that carries 4 is dropped below.
    const std::uint64_t request = ++m_PictureRequest;
    const std::string path = AssetUtility::GetUIItemAssets(challenge.UIPrefab());
    // The load may finish after the form is gone, so the callback holds a Ref that it can test
    // instead of a bare this.
    engine::Ref<BossForm> self(this);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, request, big, path](std::shared_ptr<const engine::Prefab> prefab) {
            // The form must still exist and be open, and no newer picture may have been asked for;
            // otherwise a picture would appear in a closed dialog or beside the right one.
            if (!self || !self->Available() || request != self->m_PictureRequest) return;
            engine::Image* parent = big ? self->BigBossImage.Get() : self->SmallBossImage.Get();
            if (parent == nullptr) return;
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab, parent->GetTransform());
            if (!created) {
                framework::Log::Error("Boss dialog: can not create the boss picture '{0}': {1}", path, created.Error());
                return;
            }
            // Remembered so that DestroyBossPicture can remove it at the next request or on close.
            self->DynBoss = created.Value();
            if (big)
                RestartTween(self->BigBossImage->GetGameObject(), BossShow);
            else if (engine::GameObject* small = self->PanelSmallBoss.Get())
                for (engine::Tween* tween : engine::Tween::GetAllInChildren(*small, true))
                    if (tween->GetGameObject() != small && tween->Id() == TableShow) {
                        // For a regular boss only the first matching tween below the panel is
                        // played; one on the panel object itself is passed over.
                        tween->Restart();
                        break;
                    }
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Boss dialog: can not load the boss picture '{0}': {1}", path, errorMessage);
        });
}

// Can be called with no picture present, as ShowBossPicture does on a first opening.
void BossForm::DestroyBossPicture() {
    if (engine::GameObject* picture = DynBoss.Get()) engine::Destroy(picture);
    DynBoss = nullptr;
}

// The panels are hidden before the rewards are read, so neither an earlier opening's rewards nor a
// failed read leaves one showing.
void BossForm::ShowRewards(const DRChallenge& challenge) {
    for (engine::GameObject* panel : {PanelCoin.Get(), PanelDiamond.Get(), PanelProperty1.Get(), PanelProperty2.Get()})
        SetActive(panel, false);
    std::vector<Pair<RewardType, BigInteger>> rewards;
    // Rewards that cannot be read cost only this part of the dialog; the rest is still drawn.
    try {
        rewards = challenge.GetRewards();
    } catch (const std::exception& error) {
        framework::Log::Error("Boss dialog: the rewards '{0}' of challenge '{1}' do not read ({2}); none is shown.",
                              challenge.Rewards(), challenge.Id(), error.what());
        return;
    }
    // Counts the Props rewards, because there are two tool panels: the first two fill them in
    // order, and a further one is not drawn.
    int tools = 0;
    for (const auto& reward : rewards) {
        switch (reward.First()) {
        case RewardType::Coin:
            SetActive(PanelCoin.Get(), true);
            CoinText->SetText(reward.Second().CustomString());
            break;
        case RewardType::Diamond:
            SetActive(PanelDiamond.Get(), true);
            DiamondText->SetText(reward.Second().CustomString());
            break;
        // For this type the second value is the id of a ChallengeItem row, not an amount, which is
        // why no count is written.
        case RewardType::Props:
            ++tools;
            if (tools == 1) {
                SetActive(PanelProperty1.Get(), true);
                LoadToolIcon(reward.Second().ToInt(), ImgProperty1.Get());
            } else if (tools == 2) {
                SetActive(PanelProperty2.Get(), true);
                LoadToolIcon(reward.Second().ToInt(), ImgProperty2.Get());
            }
            break;
        }
    }
}

// The panel is switched on before this call, so with an unknown id it stays visible and keeps the
// image it had.
void BossForm::LoadToolIcon(int itemId, engine::Image* image) {
    const auto* items = Table<DRChallengeItem>();
    const DRChallengeItem* item = items ? items->GetDataRow(itemId) : nullptr;
    if (item == nullptr || image == nullptr) {
        framework::Log::Warning("Boss dialog: the rewarded tool '{0}' has no row in the table ChallengeItem.", itemId);
        return;
    }
    // The callback holds a Ref to the image alone, so an icon that arrives after the image was
    // destroyed is ignored.
    ItemResourceHelper::SharedInstance().LoadSpriteFromUI(
        item->Icon(), [target = engine::Ref<engine::Image>(image)](std::shared_ptr<const engine::Sprite> sprite) {
            if (engine::Image* shown = target.Get(); shown != nullptr && sprite != nullptr)
                shown->SetSprite(std::move(sprite));
        });
}

// Slots below index count as beaten. With 4 bosses and index 1, slot 0 is finished, 1 and 2 are
// open, 3 and 4 are hidden, and slot 5, the final boss, is open.
void BossForm::ShowProgress(const DRChallenge& challenge, int mode) {
    int total = 0;
    const int index = challenge.CurrentChallengeIndex(total);
    for (int i = 0; i < Slots; ++i) {
        engine::GameObject* open = ImageOpenObjects[i].Get();
        engine::GameObject* finish = ImageFinishObjects[i].Get();
        if (i == FinalSlot || i < total - 1) {
            const bool beaten = i < index;
            SetActive(open, !beaten);
            SetActive(finish, beaten);
        } else {
            SetActive(open, false);
            SetActive(finish, false);
        }
    }
    // The loop tests the final slot as 5 < index, which fails in a scene of 4 bosses even when all
    // 4 are beaten. So index == total marks it finished here.
    if (mode == ModeWon) {
        if (index == total) {
            SetActive(ImageOpenObjects[FinalSlot].Get(), false);
            SetActive(ImageFinishObjects[FinalSlot].Get(), true);
        }
        return;
    }
    // The last boss of the scene sits in the fixed final slot, not at its index: with 4 bosses,
    // index 3 zooms slot 5, while index 1 zooms slot 1.
    const int next = index == total - 1 ? FinalSlot : index;
    // Guards the array against an index outside the six slots.
    if (next >= 0 && next < Slots) RestartTween(ImageOpenObjects[next].Get(), LevelZoom);
}

void BossForm::ShowTexts(const DRChallenge& challenge, int mode) {
    const std::string sceneName = SceneName(challenge.SceneId());
    if (challenge.FinalBoss()) {
        SceneNameText->SetText(challenge.BossName());
        // Cleared because a reused dialog would otherwise keep the number of an earlier regular
        // boss.
        BossNumberText->SetText("");
    } else {
        int total = 0;
        const int index = challenge.CurrentChallengeIndex(total);
        SceneNameText->SetText(sceneName + " - ");
        // Before the fight index counts the bosses already beaten, so the one shown is index + 1;
        // after a win it is included. The second boss is thus "2" both times: 1 + 1 before, 2
        // after.
        BossNumberText->SetText(std::to_string(mode == ModeWon ? index : index + 1));
    }
    NextSceneNameText->SetText(sceneName);
}

}  // namespace Quillory
