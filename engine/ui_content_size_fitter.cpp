// ContentSizeFitter: the rectangle's size from its layout group's preferred size.
#include "engine/ui_content_size_fitter.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_layout_group.h"

namespace engine {

namespace {

// Sizes closer than this count as equal, so a settled layout writes nothing.
constexpr float kSizeTolerance = 0.001f;

// The first enabled group in component order decides the size; disabled ones are passed over.
LayoutGroup* EnabledGroup(const GameObject& object) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) return group;
    return nullptr;
}

}  // namespace

void ContentSizeFitter::Fit() {
    const LayoutGroup* group = EnabledGroup(*GetGameObject());
    if (group == nullptr || (m_HorizontalFit == FitMode::Unconstrained && m_VerticalFit == FitMode::Unconstrained))
        return;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    const Vector2 preferred = group->PreferredSize();
    const Vector2 size = rect->Size();
    // The size delta is what is left of the size once the anchors have taken the parent's share.
    Vector2 delta = rect->SizeDelta();
    // Adding the shortfall to the delta leaves the anchors' share alone: in a parent 400 wide with
    // stretched anchors, delta -20 gives size 380, so a preferred 500 makes the delta 100.
    if (m_HorizontalFit == FitMode::PreferredSize) delta.x += preferred.x - size.x;
    if (m_VerticalFit == FitMode::PreferredSize) delta.y += preferred.y - size.y;
    const Vector2 old = rect->SizeDelta();
    if (std::fabs(delta.x - old.x) > kSizeTolerance || std::fabs(delta.y - old.y) > kSizeTolerance)
        rect->SetSizeDelta(delta);
}

void ContentSizeFitter::Awake() { RectTransform::Of(GetGameObject()); }

void ContentSizeFitter::Take(LayoutSnapshot& snapshot) const {
    snapshot.Take(*GetGameObject(), true);
    AddSettings(snapshot);
}

// Disabled groups are recorded too, with their address and flag, because enabling, replacing or
// reordering groups can change which one EnabledGroup picks.
void ContentSizeFitter::AddSettings(LayoutSnapshot& snapshot) const {
    snapshot.Add(static_cast<int>(m_HorizontalFit));
    snapshot.Add(static_cast<int>(m_VerticalFit));
    for (const LayoutGroup* group : GetGameObject()->GetComponents<LayoutGroup>()) {
        snapshot.Add(group);
        snapshot.Add(group->Enabled() ? 1 : 0);
        group->AddSettings(snapshot);
    }
}

void ContentSizeFitter::Update() {
    m_Settings.Clear();
    AddSettings(m_Settings);
    // The cheap check counts only once settled; an unsettled layout always gets another pass.
    if (m_IsSettled && m_Watch.Unchanged(*GetTransform(), m_Settings)) return;
    Take(m_Before);
    // Something was touched, but if the full snapshot still equals the settled one, no pass is
    // needed.
    if (!m_IsSettled || m_Before != m_Settled) {
        // Fit goes first so that the groups place the children in the new size.
        Fit();
        for (LayoutGroup* group : GetGameObject()->GetComponents<LayoutGroup>())
            if (group->Enabled()) group->Arrange();
        Take(m_Settled);
        // A pass that changed something needs a second to confirm it: growing from 300 to 500
        // leaves this false, and the next update, finding nothing to change, sets it.
        m_IsSettled = m_Settled == m_Before;
    }
    // Recorded after the pass, so the fitter's own writes do not count as a change next time.
    m_Watch.Record(*GetTransform(), m_Settings);
}

void ContentSizeFitter::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    // This list goes to RejectUnknownFields, so a field read below needs its name here as well.
    static constexpr std::string_view kFields[] = {"horizontalFit", "verticalFit"};
    static constexpr std::pair<std::string_view, FitMode> kModes[] = {{"Unconstrained", FitMode::Unconstrained},
                                                                      {"PreferredSize", FitMode::PreferredSize}};
    RejectUnknownFields(fields, {kFields});
    RectTransform::ValidateTree(*GetGameObject());
    ReadEnumField(reader, fields, "horizontalFit", kModes, m_HorizontalFit);
    ReadEnumField(reader, fields, "verticalFit", kModes, m_VerticalFit);
}

}  // namespace engine
