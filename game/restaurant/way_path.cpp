// WayPath and WayPathData: the way-point list and the point objects of a shown path.
#include "game/restaurant/way_path.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"

namespace Quillory {

namespace {

// Keeps an ordered list of way points in a path's show data and turns it into child objects for as
// long as the path is shown. OnShow takes the data from the entity, makes the objects in list
// order and then fires an event; OnHide destroys them, and Points reads them in between. The
// data's single-point add and remove compare coordinates exactly, with no tolerance, so 1.0 and
// 1.0001 are two different points.
bool ExactlyEqual(const engine::Vector3& a, const engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void WayPathData::AddWayPoints(const std::vector<engine::Vector3>& points) {
    m_WayPoints.insert(m_WayPoints.end(), points.begin(), points.end());
}

void WayPathData::AddWayPoint(const engine::Vector3& point) {
    const bool listed = std::any_of(m_WayPoints.begin(), m_WayPoints.end(), [&](const engine::Vector3& listedPoint) {
        return ExactlyEqual(listedPoint, point);
    });
    if (!listed) m_WayPoints.push_back(point);
}

void WayPathData::RemoveWayPoint(int index) {
    // The points behind the removed one move up: removing index 1 of A, B, C leaves C at index 1.
    if (index >= 0 && index < static_cast<int>(m_WayPoints.size())) m_WayPoints.erase(m_WayPoints.begin() + index);
}

void WayPathData::RemoveWayPoint(const engine::Vector3& point) {
    const auto found = std::find_if(m_WayPoints.begin(), m_WayPoints.end(), [&](const engine::Vector3& listedPoint) {
        return ExactlyEqual(listedPoint, point);
    });
    if (found != m_WayPoints.end()) m_WayPoints.erase(found);
}

void WayPath::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_Points.clear();
    m_WayPathData = std::dynamic_pointer_cast<WayPathData>(m_EntityData);
    if (m_WayPathData == nullptr) {
        framework::Log::Debug("Invalid WayPathData");
        return;
    }
    // A copy, so the loop is independent of later changes to the data; points added to it after
    // the show get no object.
    const std::vector<engine::Vector3> wayPoints = m_WayPathData->WayPoints();
    for (std::size_t i = 0; i < wayPoints.size(); ++i) {
        engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i), GetTransform());
        point->GetTransform()->SetPosition(wayPoints[i]);
        m_Points.emplace_back(point);
    }
    // Fired only after every point exists, so a handler can read the complete list through Points.
    // Invalid show data returns earlier and fires nothing.
    if (framework::EventPool* events = GameEntry::Event())
        events->Fire(this, framework::ReferencePool::Acquire<ChildEntityShownArgs>());
}

void WayPath::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // A reused path must not keep the points of an earlier show.
    for (const auto& point : m_Points) engine::Destroy(point.Get());
    m_Points.clear();
}

std::vector<engine::Transform*> WayPath::Points() const {
    std::vector<engine::Transform*> points;
    points.reserve(m_Points.size());
    // A point object destroyed elsewhere is skipped, so the result can be shorter than the
    // way-point list and its indices can then differ.
    for (const auto& point : m_Points)
        if (engine::GameObject* object = point.Get()) points.push_back(object->GetTransform());
    return points;
}

}  // namespace Quillory
