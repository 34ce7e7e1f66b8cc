// WayPath: a path entity whose show data lists way points; each point becomes a child object "Point<i>" at
// that world position. No entity of the game is shown as a path; the classes are complete for the content.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/core/entity.h"
#include "game/core/entity_data.h"

namespace Quillory {

// Show data of a path: the way points in order.
class WayPathData : public EntityData {
public:
    WayPathData(int entityId, int typeId) : EntityData(entityId, typeId) {}

    // A copy of the way points.
    std::vector<engine::Vector3> WayPoints() const { return m_WayPoints; }

    // Appends every point in order, duplicates included.
    void AddWayPoints(const std::vector<engine::Vector3>& points);
    // Appends the point unless an exactly equal one is listed already.
    void AddWayPoint(const engine::Vector3& point);
    // Removes the point at index; an index outside the list changes nothing.
    void RemoveWayPoint(int index);
    // Removes the first exactly equal point, if any.
    void RemoveWayPoint(const engine::Vector3& point);

private:
    std::vector<engine::Vector3> m_WayPoints;
};

class WayPath : public Entity {
public:
    // userData must hold a std::shared_ptr<EntityData> that is a WayPathData; otherwise the debug line
    // "Invalid WayPathData" is logged and no point is made.
    void OnShow(const std::any& userData) override;
    // Destroys the point objects of the show.
    void OnHide(bool isShutdown, const std::any& userData) override;

    // The point transforms of the current show, in way-point order (a copy).
    std::vector<engine::Transform*> Points() const;

private:
    std::shared_ptr<WayPathData> m_WayPathData;
    std::vector<engine::Ref<engine::GameObject>> m_Points;
};

}  // namespace Quillory
