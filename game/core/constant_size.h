// The design sizes: the portrait design canvas in pixels and the conveyor pieces in world units.
#pragma once

namespace Quillory::Constant::Size {

inline constexpr float DesignWidth = 1080.0f;   // pixels
inline constexpr float DesignHeight = 1920.0f;  // pixels
inline constexpr float PxPerUnit = 100.0f;      // pixels per world unit
inline constexpr float CellWidth = 2.0f;
inline constexpr float HorizontalConveyorHeight = 2.0f;
inline constexpr float HorizontalBeltHeight = 1.24f;
inline constexpr float HorizontalLeftWidth = 0.15f;
inline constexpr float HorizontalLeftHeight = 1.42f;
inline constexpr float HorizontalRightWidth = 0.15f;
inline constexpr float HorizontalRightHeight = 1.42f;
inline constexpr float GearWidth = 0.3f;
inline constexpr float GearHeight = 0.3f;
inline constexpr float VerticalConveyorWidth = 1.64f;
inline constexpr float VerticalBeltWidth = 1.64f;
inline constexpr float VerticalTopWidth = 1.64f;
inline constexpr float VerticalTopHeight = 0.08f;
inline constexpr float VerticalBottomWidth = 1.64f;
inline constexpr float VerticalBottomHeight = 0.26f;

}  // namespace Quillory::Constant::Size
