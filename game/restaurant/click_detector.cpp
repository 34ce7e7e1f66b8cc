// ClickDetector: a press on the decoration fires one ClickFlag achievement event.
#include "game/restaurant/click_detector.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/data/achievement_events.h"
#include "game/data/global.h"

// Polls the input once per update and turns a press on the object's sprite into one pooled
// ClickFlag event, fired with this component as the sender. PressedThisFrame accepts only the
// frame in which a press begins, so holding the button or finger down does not fire again.
void ClickDetector::ReadFields(const nlohmann::json& /*fields*/, engine::PrefabReader& /*reader*/) {}

void ClickDetector::Update() {
    if (!PressedThisFrame()) return;
    // The event pool is checked before Acquire, so no event object is taken that could not be
    // fired.
    framework::EventPool* events = Quillory::GameEntry::Event();
    if (events == nullptr) return;
    auto* clicked = framework::ReferencePool::Acquire<Quillory::AchievementSystemEvent>();
    clicked->Type = Quillory::AchievementEventType::ClickFlag;
    clicked->Data.reset();
    events->Fire(this, clicked);
}

// The tests run in order: a new press, no interface in front of it, then the sprite's rectangle.
// With touch support only touch 0 is looked at.
bool ClickDetector::PressedThisFrame() const {
    engine::Vector2 screen;
    if (engine::Input::TouchSupported()) {
        if (engine::Input::TouchCount() == 0 || engine::Input::GetTouch(0).phase != engine::TouchPhase::Began)
            return false;
        screen = engine::Input::GetTouch(0).position;
    } else {
        if (!engine::Input::PrimaryButtonDown()) return false;
        screen = engine::Input::PointerPosition();
    }
    if (Quillory::Global::IsPointerOverUIObject(screen)) return false;

    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::Main();
    if (renderer == nullptr || camera == nullptr) return false;
    const engine::Vector3 point = camera->ScreenToWorldPoint(engine::Vector3(screen));
    const engine::Transform* transform = GetTransform();
    const engine::Vector3 scale = transform->LossyScale();
    // A mirrored object has a negative scale; without the absolute value its size would be
    // negative and no point could lie inside.
    const engine::Vector2 size(renderer->Size().x * std::fabs(scale.x), renderer->Size().y * std::fabs(scale.y));
    const engine::Vector2 pivot =
        renderer->GetSprite() != nullptr ? renderer->GetSprite()->Pivot() : engine::Vector2(0.5f, 0.5f);
    const engine::Vector3 position = transform->Position();
    // The pivot says which part of the size lies left of and below the position: at x = 3 with
    // width 2 and pivot 0.5 the area runs from 2 to 4. Rotation is not taken into account.
    const float left = position.x - pivot.x * size.x;
    const float bottom = position.y - pivot.y * size.y;
    return point.x >= left && point.x <= left + size.x && point.y >= bottom && point.y <= bottom + size.y;
}
