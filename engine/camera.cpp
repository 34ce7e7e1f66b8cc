// Screen size and the orthographic camera's conversions.
#include "engine/camera.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

// Keeps the screen size and a list of enabled cameras, and converts between screen pixels and
// world units. OnEnable appends a camera and OnDisable takes it out, so Main searches from the
// back of the list. The conversions share UnitsPerPixel and read the screen size and the camera's
// position on each call, so they need no update after a resize or a move.
int Screen::s_Width = Screen::kDesignWidth;
int Screen::s_Height = Screen::kDesignHeight;

void Screen::SetSize(int width, int height) {
    s_Width = std::max(width, 1);
    s_Height = std::max(height, 1);
}

namespace {

// Enabled cameras, oldest first.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    std::vector<Ref<Camera>>& cameras = EnabledCameras();
    // Drops references to cameras that are gone, so the loop below can dereference each entry.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->IsActiveAndEnabled()) return it->Get();
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    if (size > 0) m_OrthographicSize = size;
}

// Size 9.6 on a 1920 pixel high screen gives 19.2 / 1920 = 0.01 units per pixel. The height is at
// least 1, so the division is defined.
float Camera::UnitsPerPixel() const { return 2.0f * m_OrthographicSize / static_cast<float>(Screen::Height()); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 eye = GetTransform()->Position();
    const float scale = UnitsPerPixel();
    // With the eye at (0, 0) and 0.01 units per pixel, the top right pixel position (1080, 1920)
    // maps to (540 * 0.01, 960 * 0.01) = (5.4, 9.6).
    return {eye.x + (screen.x - Screen::Width() / 2.0f) * scale, eye.y + (screen.y - Screen::Height() / 2.0f) * scale,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 eye = GetTransform()->Position();
    const float scale = UnitsPerPixel();
    return {(world.x - eye.x) / scale + Screen::Width() / 2.0f, (world.y - eye.y) / scale + Screen::Height() / 2.0f,
            world.z - eye.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

void Camera::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    float size = m_OrthographicSize;
    if (reader.Read(fields, "orthographicSize", size)) {
        if (!(size > 0)) PrefabReader::Fail("orthographicSize", "must be above 0");
        m_OrthographicSize = size;
    }
}

void Camera::OnEnable() { EnabledCameras().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace engine
