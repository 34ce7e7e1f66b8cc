// The screen's size in pixels and the orthographic camera that maps it to world units.
//
// Screen pixels: origin bottom-left, y up (see input.h); the design screen is 1080 x 1920. A camera of
// orthographic size s shows 2s world units of height (9.6 on the design screen: 19.2 units, 100 pixels per
// unit) and Width/Height times that of width, centred on its object's world position. Cameras are not
// rotated in this 2D game; the conversions ignore rotation.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Screen {
public:
    Screen() = delete;

    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    // Set by the backend from its window; sizes below 1 pixel become 1.
    static void SetSize(int width, int height);

private:
    static int s_Width;
    static int s_Height;
};

class Camera : public Component {
public:
    static constexpr float kDesignOrthographicSize = 9.6f;

    // The camera most recently enabled that is still active and enabled; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return m_OrthographicSize; }
    // Sizes of 0 or less are ignored: the view would collapse.
    void SetOrthographicSize(float size);

    // Screen pixels (z: distance in front of the camera) to world units, and back.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // (0, 0) bottom-left to (1, 1) top-right of the screen; z as WorldToScreenPoint.
    Vector3 WorldToViewportPoint(const Vector3& world) const;

    // Template field: "orthographicSize" (number, > 0).
    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // World units per screen pixel.
    float UnitsPerPixel() const;

    float m_OrthographicSize = kDesignOrthographicSize;
};

}  // namespace engine
