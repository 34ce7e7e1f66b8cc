// RectTransform: anchors, pivot and size of UI objects on top of their Transform.
#include "engine/rect_transform.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"

namespace engine {

namespace {

// A missing key and an explicit null both give the fallback. Indexing the array after the check
// relies on Fail not returning.
Vector2 ReadVector2(const nlohmann::json& block, const char* key, Vector2 fallback) {
    const auto it = block.find(key);
    if (it == block.end() || it->is_null()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        PrefabReader::Fail(std::string("rectTransform.") + key, "expected [x, y]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Exactly equal: a setter given the value it has changes nothing (and walks no subtree).
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Declared ahead because ParseLayout calls it before its definition further down.
RectTransform::Layout Parse(const nlohmann::json& block);

// A template block and what ParseLayout made of it (a layout or the message of its error), found by the
// block's address while the block lives.
struct TemplateBlockData {
    // The block's own copy, whose address is the key in TemplateBlocks, so this struct must stay
    // where it was built while it is registered.
    nlohmann::json block;
    std::optional<RectTransform::Layout> layout;
    std::optional<std::string> error;
    ~TemplateBlockData();
};

// The map is allocated once and not freed, so a block released during static destruction can still
// take itself out of it.
std::unordered_map<const nlohmann::json*, TemplateBlockData*>& TemplateBlocks() {
    static auto* blocks = new std::unordered_map<const nlohmann::json*, TemplateBlockData*>();  // outlives all
    return *blocks;
}

// Without this, another json value later placed at the same address would be given this block's
// layout.
TemplateBlockData::~TemplateBlockData() { TemplateBlocks().erase(&block); }

}  // namespace

std::shared_ptr<const nlohmann::json> RectTransform::TemplateBlock(const nlohmann::json& block) {
    auto data = std::make_shared<TemplateBlockData>();
    data->block = block;
    TemplateBlocks().emplace(&data->block, data.get());
    // Shares ownership of the whole TemplateBlockData while pointing at its block, so the parsed
    // result lives exactly as long as someone holds the block.
    return std::shared_ptr<const nlohmann::json>(data, &data->block);
}

// A block that isn't registered is parsed on every call. A registered one is parsed at the first
// call, which fills either layout or error; later calls only replay that outcome.
RectTransform::Layout RectTransform::ParseLayout(const nlohmann::json& block) {
    const auto found = TemplateBlocks().find(&block);
    if (found == TemplateBlocks().end()) return Parse(block);
    TemplateBlockData& data = *found->second;
    if (!data.layout && !data.error) {
        try {
            data.layout = Parse(block);
        } catch (const PrefabError& e) {
            data.error = e.what();
        }
    }
    if (data.error) throw PrefabError(*data.error);
    return *data.layout;
}

namespace {

RectTransform::Layout Parse(const nlohmann::json& block) {
    if (!block.is_object()) PrefabReader::Fail("rectTransform", "expected an object");
    static constexpr const char* kKeys[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"};
    for (const auto& [key, value] : block.items()) {
        bool known = false;
        // Unknown keys are refused, so a misspelt one can't silently leave a default in place.
        for (const char* k : kKeys) known = known || key == k;
        if (!known) PrefabReader::Fail("rectTransform." + key, "unknown key");
    }
    // The struct's defaults serve as the fallbacks: a block holding only sizeDelta [200, 50] keeps
    // anchors and pivot at (0.5, 0.5).
    RectTransform::Layout layout;
    layout.anchorMin = ReadVector2(block, "anchorMin", layout.anchorMin);
    layout.anchorMax = ReadVector2(block, "anchorMax", layout.anchorMax);
    layout.pivot = ReadVector2(block, "pivot", layout.pivot);
    layout.sizeDelta = ReadVector2(block, "sizeDelta", layout.sizeDelta);
    layout.anchoredPosition = ReadVector2(block, "anchoredPosition", layout.anchoredPosition);
    return layout;
}

}  // namespace

void RectTransform::ValidateTree(const GameObject& node) {
    static std::uint64_t s_LastChecked = 0;  // the tree top checked last: one walk per template load
    // Checking starts at the root whichever node is passed, so calls from several components of
    // one tree share a single walk.
    const Transform* top = const_cast<GameObject&>(node).GetTransform()->Root();
    const std::uint64_t id = top->GetGameObject()->InstanceId();
    if (id == s_LastChecked) return;
    auto check = [](auto& self, const Transform* t) -> void {
        if (const nlohmann::json* block = t->RectTransformData()) {
            try {
                ParseLayout(*block);
            } catch (const PrefabError& e) {
                std::string path = t->GetGameObject()->Name();  // from the tree top, only for the message
                for (const Transform* up = t->Parent(); up != nullptr; up = up->Parent())
                    path = up->GetGameObject()->Name() + "/" + path;
                throw PrefabError("object '" + path + "': " + e.what());
            }
        }
        for (int i = 0; i < t->ChildCount(); ++i) self(self, t->GetChild(i));
    };
    check(check, top);
    // Recorded only after the whole walk succeeded; a tree with a bad block throws before this and
    // is checked again next time.
    s_LastChecked = id;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!engine::IsAlive(object)) return nullptr;
    RectTransform* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr) rect = object->AddComponent<RectTransform>();
    // The caller needs the template values now, even if the component has not been awakened yet. A
    // later Awake returns at once because of m_Initialised.
    if (rect != nullptr && !rect->m_Initialised) rect->Awake();
    return rect;
}

RectTransform* RectTransform::Find(GameObject* object) {
    if (!engine::IsAlive(object)) return nullptr;
    if (RectTransform* rect = object->GetComponent<RectTransform>()) return rect;
    // Creates a rectangle only where a template block asks for one. A plain object stays without,
    // so ParentRect counts it as empty instead of giving it the default 100 x 100 size.
    return object->GetTransform()->RectTransformData() != nullptr ? Of(object) : nullptr;
}

void RectTransform::Awake() {
    if (m_Initialised) return;
    m_Initialised = true;
    const nlohmann::json* block = GetTransform()->RectTransformData();
    if (block == nullptr) return;  // keeps the object where it is
    try {
        m_Layout = ParseLayout(*block);
    } catch (const PrefabError&) {
        return;  // defaults; templates with UI components were checked when they loaded
    }
    // Sizes below may have been worked out from the default layout, so they are dropped once the
    // template's values are in.
    ForgetSizesBelow(*GetTransform());
    // Turns the template's offset into a local position. From here on the Transform holds the
    // position, and AnchoredPosition derives the offset from it.
    SetAnchoredPosition(m_Layout.anchoredPosition);
}

// Find may create the parent's rectangle from its block, and GetRect may in turn ask for the
// grandparent's, so this climbs until it meets a remembered size, a parent without a rectangle or
// the top.
Rect RectTransform::ParentRect() const {
    Transform* parent = GetTransform()->Parent();
    if (parent == nullptr) return {};
    const RectTransform* rect = Find(parent->GetGameObject());
    return rect != nullptr ? rect->GetRect() : Rect{};
}

// For a parent rectangle 200 x 100 starting at (-100, -50), anchors (0, 0) to (1, 1) and pivot (0,
// 0.5), the fractions are (0, 0.5) and the point is (-100, 0).
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 a{m_Layout.anchorMin.x + (m_Layout.anchorMax.x - m_Layout.anchorMin.x) * m_Layout.pivot.x,
                    m_Layout.anchorMin.y + (m_Layout.anchorMax.y - m_Layout.anchorMin.y) * m_Layout.pivot.y};
    return {parentRect.x + parentRect.width * a.x, parentRect.y + parentRect.height * a.y};
}

void RectTransform::ForgetSizesBelow(Transform& top) {
    top.MarkChanged();
    if (RectTransform* rect = top.GetGameObject()->GetComponent<RectTransform>()) rect->m_SizeKnown = false;
    // Goes on below objects that have no rectangle, since their descendants may have one.
    for (int i = 0; i < top.ChildCount(); ++i) ForgetSizesBelow(*top.GetChild(i));
}

Vector2 RectTransform::Size() const {
    // A destroyed rectangle is not told of changes: its size is worked out each time.
    if (m_SizeKnown && IsAlive()) return m_Size;
    const Rect parent = ParentRect();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 800 x
    // 0.5 - 20 = 380. When both anchors coincide the parent's size drops out and the size delta is
    // the size.
    m_Size = {parent.width * (m_Layout.anchorMax.x - m_Layout.anchorMin.x) + m_Layout.sizeDelta.x,
              parent.height * (m_Layout.anchorMax.y - m_Layout.anchorMin.y) + m_Layout.sizeDelta.y};
    m_SizeKnown = true;
    return m_Size;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // A 200 x 100 rectangle with pivot (0.5, 0) starts at (-100, 0), which puts the pivot at the
    // origin.
    return {-m_Layout.pivot.x * size.x, -m_Layout.pivot.y * size.y, size.x, size.y};
}

// Worked out from the Transform on each call, so moving the object directly changes the result
// too.
Vector2 RectTransform::AnchoredPosition() const {
    const Vector3& local = GetTransform()->LocalPosition();
    const Vector2 ref = AnchorReference(ParentRect());
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Transform* transform = GetTransform();
    const Vector2 ref = AnchorReference(ParentRect());
    // Only x and y follow the anchors; z keeps its value. With the reference at (-400, -300), the
    // offset (10, 20) gives the local position (-390, -280).
    transform->SetLocalPosition({ref.x + v.x, ref.y + v.y, transform->LocalPosition().z});
}

// Anchored positions are derived from the parent's rectangle, so they must be read before the
// change and written back after it. A child anchored at the right edge with offset -10 moves from
// x = 90 to x = 140 when its centred parent widens from 200 to 300.
void RectTransform::ChangeKeepingPositions(const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    auto collect = [&](auto& self, Transform* t) -> void {
        if (RectTransform* rect = t->GetGameObject()->GetComponent<RectTransform>())
            kept.emplace_back(rect, rect->AnchoredPosition());
        for (int i = 0; i < t->ChildCount(); ++i) self(self, t->GetChild(i));
    };
    collect(collect, GetTransform());
    change();
    // Every size is dropped before the first position is restored, because SetAnchoredPosition
    // reads the parent's rectangle and would otherwise use a stale one.
    for (auto& entry : kept) {
        entry.first->m_SizeKnown = false;
        entry.first->GetTransform()->MarkChanged();
    }
    for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Same(m_Layout.anchorMin, v)) return;
    ChangeKeepingPositions([&] { m_Layout.anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (Same(m_Layout.anchorMax, v)) return;
    ChangeKeepingPositions([&] { m_Layout.anchorMax = v; });
}

void RectTransform::SetPivot(Vector2 v) {
    if (Same(m_Layout.pivot, v)) return;
    // The size stays the same, but the local rectangle shifts around its origin: at width 300,
    // moving pivot x from 0.5 to 0 moves the left edge from -150 to 0. Children's reference points
    // shift with it, so they need placing again.
    ChangeKeepingPositions([&] { m_Layout.pivot = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(m_Layout.sizeDelta, v)) return;
    ChangeKeepingPositions([&] { m_Layout.sizeDelta = v; });
}

void RectTransform::StretchToParent() {
    // Skips the walk over the subtree when the layout already fits. The position is set in either
    // case, as the object may have been moved. The pivot is left alone: with these anchors any
    // pivot covers the parent.
    const bool stretched = Same(m_Layout.anchorMin, {0.0f, 0.0f}) && Same(m_Layout.anchorMax, {1.0f, 1.0f}) &&
                           Same(m_Layout.sizeDelta, {0.0f, 0.0f});
    if (!stretched)
        ChangeKeepingPositions([&] {
            m_Layout.anchorMin = {0.0f, 0.0f};
            m_Layout.anchorMax = {1.0f, 1.0f};
            m_Layout.sizeDelta = {0.0f, 0.0f};
        });
    SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Transform* t = GetTransform();
    // Each corner is transformed by itself, so the four points needn't form an axis-aligned box
    // when the object is rotated.
    corners[0] = t->TransformPoint({r.XMin(), r.YMin(), 0.0f});
    corners[1] = t->TransformPoint({r.XMin(), r.YMax(), 0.0f});
    corners[2] = t->TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = t->TransformPoint({r.XMax(), r.YMin(), 0.0f});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Transform* t = GetTransform();
    // The test runs in local space, where the rectangle is axis-aligned even if the object is
    // rotated. The point takes the object's own world z, as the caller gives only x and y.
    const Vector3 local = t->InverseTransformPoint({world.x, world.y, t->Position().z});
    return GetRect().Contains({local.x, local.y});
}

}  // namespace engine
