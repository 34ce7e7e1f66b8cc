// Drawing of sprites, world texts, particles and UI canvases, with the UI cut by its masks.
#include "backends/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/ui_image.h"
#include "engine/ui_mask.h"
#include "engine/ui_selectable.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace backends {
namespace {

// Turns the world into a flat list of pieces and draws what can be seen of them. Draw walks the
// objects through Collect, sorts what it found and lays it down back to front: sprites, world
// texts, particles, UI graphics, then screen-space particles. The drawing methods feed AddPiece or
// AddTriangles, which append to m_Pieces. Submit then goes front to back to drop or cut covered
// pieces, and back to front to draw the rest. The clip, vertex and index lists are shared by the
// pieces of one frame, and m_Clip must be set before a piece is added.
constexpr SDL_Color kBackground{46, 42, 40, 255};
// A sprite whose image is missing: neutral grey, tinted like the sprite.
constexpr engine::Color kPlaceholder{0.6f, 0.6f, 0.6f, 1.0f};
// A world text's line height in world units per font point and character size.
constexpr float kTextMeshUnitsPerPoint = 0.1f;
constexpr int kTextMeshDefaultPoints = 13;
// Starting value for minimum and maximum searches: the first finite point replaces it.
constexpr float kFar = std::numeric_limits<float>::infinity();

SDL_Color ToSdl(const engine::Color& color) {
    const engine::Color32 c(color);
    return {c.r, c.g, c.b, c.a};
}

float Fraction(float v) { return v - std::floor(v); }

// The sprite rectangle is the whole image.
bool IsWhole(const engine::Rect& rect, const TextureCache::Entry& image) {
    // Absorbs rounding in the sprite data: a rectangle 99.8 wide on a 100-pixel image still counts
    // as whole.
    constexpr float kHalfPixel = 0.5f;
    return std::fabs(rect.x) < kHalfPixel && std::fabs(rect.y) < kHalfPixel &&
           std::fabs(rect.width - static_cast<float>(image.width)) < kHalfPixel &&
           std::fabs(rect.height - static_cast<float>(image.height)) < kHalfPixel;
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Below a canvas whose root draws over the screen: positions are screen pixels.
bool IsScreenSpace(const engine::Canvas* canvas) {
    // No canvas at all counts as world space.
    return canvas != nullptr && canvas->RootCanvas()->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
}

// World units to canvas pixels (y down).
SDL_FPoint WorldToCanvas(const engine::Vector3& world) {
    engine::Vector3 screen;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        screen = camera->WorldToScreenPoint(world);
    } else {
        // Without a camera the world origin sits at the screen's centre and the screen's height
        // spans twice the orthographic size. With a size of 5 and a height of 1000, one unit would
        // be 100 pixels.
        const float pixelsPerUnit = engine::Screen::Height() / (2.0f * engine::Camera::kDesignOrthographicSize);
        screen = {world.x * pixelsPerUnit + engine::Screen::Width() / 2.0f,
                  world.y * pixelsPerUnit + engine::Screen::Height() / 2.0f};
    }
    return {screen.x, engine::Screen::Height() - screen.y};
}

// Screen pixels (y up) to canvas pixels (y down).
SDL_FPoint ScreenToCanvas(const engine::Vector3& screen) { return {screen.x, engine::Screen::Height() - screen.y}; }

// No value means unclipped, so the first mask is taken as it is. Boxes that do not meet give a
// zero-size box, not an empty optional, which would lift the clip: spans 0 to 100 and 150 to 200
// give x 150 and width 0.
std::optional<SDL_FRect> Intersect(const std::optional<SDL_FRect>& a, const SDL_FRect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->w, b.x + b.w);
    const float y1 = std::min(a->y + a->h, b.y + b.h);
    return SDL_FRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Tests the box around the quad's corners, so a slanted quad near a corner of the clip may pass
// without touching it; that costs some drawing but loses nothing. Boxes that merely share an edge
// do not overlap.
bool Overlaps(const SDL_FRect& box, const SceneRenderer::Quad& quad) {
    const SDL_FPoint points[4] = {quad.bottomLeft, quad.bottomRight, quad.topRight, quad.topLeft};
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (const SDL_FPoint& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return x1 > box.x && x0 < box.x + box.w && y1 > box.y && y0 < box.y + box.h;
}

// The pixels whose centres a box covers.
SDL_Rect ToPixels(const SDL_FRect& box) {
    // Edges are rounded, not sizes, so neighbours stay joined: 0 to 10.4 and 10.4 to 20.8 become 0
    // to 10 and 10 to 21, with no gap or overlap between them.
    const int x0 = static_cast<int>(std::lround(box.x));
    const int y0 = static_cast<int>(std::lround(box.y));
    const int x1 = static_cast<int>(std::lround(box.x + box.w));
    const int y1 = static_cast<int>(std::lround(box.y + box.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect ToFloat(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    // SDL can leave a negative size in the result when the two do not meet, so an all-zero
    // rectangle is returned instead.
    if (!SDL_IntersectRect(&a, &b, &result)) return {};
    return result;
}

// Equal rectangles contain each other, which lets AddCover drop duplicates.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// What is left of a rectangle once the covers that reach across it take bands off its sides (a cover in its
// middle leaves it whole).
SDL_Rect Uncovered(SDL_Rect r, const std::vector<SDL_Rect>& covers) {
    // Repeats until a pass changes nothing, because one trim can let an earlier cover reach
    // across. Take a 100 by 100 rectangle at 0,0 and covers B (0,30, 50 by 70) and A (0,0, 100 by
    // 40). B does nothing at first; A cuts the top to y 40; on the next pass B spans the height
    // left and takes the left 50 columns. Each trim removes at least one pixel, so the loop ends.
    for (bool changed = true; changed && r.w > 0 && r.h > 0;) {
        changed = false;
        for (const SDL_Rect& c : covers) {
            const int right = r.x + r.w;
            const int bottom = r.y + r.h;
            const bool across = c.x <= r.x && c.x + c.w >= right;
            const bool down = c.y <= r.y && c.y + c.h >= bottom;
            // The cover hides the top band: the new top is the cover's bottom edge, and the old
            // bottom stays where it was. The other three cases do the same for the bottom, left
            // and right.
            if (across && c.y <= r.y && c.y + c.h > r.y) {
                r.h = bottom - (c.y + c.h);
                r.y = c.y + c.h;
            } else if (across && c.y + c.h >= bottom && c.y < bottom) {
                r.h = c.y - r.y;
            } else if (down && c.x <= r.x && c.x + c.w > r.x) {
                r.w = right - (c.x + c.w);
                r.x = c.x + c.w;
            } else if (down && c.x + c.w >= right && c.x < right) {
                r.w = c.x - r.x;
            } else {
                // Cutting out a middle or a corner would not leave a rectangle, so such a cover is
                // passed over.
                continue;
            }
            changed = true;
            if (r.w <= 0 || r.h <= 0) return {};
        }
    }
    return r;
}

// Opaque areas kept for the cover test, the largest ones.
constexpr std::size_t kMaxCovers = 16;

// Keeps the list short and free of nested rectangles. A cover left out only means that something
// hidden gets drawn, never that something visible is lost.
void AddCover(std::vector<SDL_Rect>& covers, const SDL_Rect& cover) {
    for (const SDL_Rect& c : covers)
        if (Contains(c, cover)) return;
    // The new cover replaces those it swallows, which may also free a place in a full list.
    std::erase_if(covers, [&](const SDL_Rect& c) { return Contains(cover, c); });
    if (covers.size() < kMaxCovers) {
        covers.push_back(cover);
        return;
    }
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    auto smallest = std::min_element(covers.begin(), covers.end(),
                                     [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
    // With 16 kept, the smallest gives way if the new one is larger, since large areas hide more.
    if (area(*smallest) < area(cover)) *smallest = cover;
}

}  // namespace

// s runs along the bottom edge and t up the left one, from 0 to 1; values outside that range
// extend beyond the quad. topRight is not read, so the quad is taken to be a parallelogram.
SDL_FPoint SceneRenderer::Quad::At(float s, float t) const {
    return {bottomLeft.x + s * (bottomRight.x - bottomLeft.x) + t * (topLeft.x - bottomLeft.x),
            bottomLeft.y + s * (bottomRight.y - bottomLeft.y) + t * (topLeft.y - bottomLeft.y)};
}

// Fits the canvas into the target with its proportions kept and centres it. A 1000 by 2000 canvas
// in an 800 by 1000 target gets the smaller scale, 0.5, and becomes 500 by 1000 at x 150, with
// bars left and right.
SceneRenderer::Placement SceneRenderer::PlaceCanvas(int targetWidth, int targetHeight) {
    const int canvasWidth = engine::Screen::Width();
    const int canvasHeight = engine::Screen::Height();
    // An empty canvas or target would divide by zero or break the clamps below, so the target is
    // used whole at scale 1.
    if (canvasWidth <= 0 || canvasHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return {{0, 0, std::max(targetWidth, 0), std::max(targetHeight, 0)}, 1.0f};
    const float scale = std::min(static_cast<float>(targetWidth) / static_cast<float>(canvasWidth),
                                 static_cast<float>(targetHeight) / static_cast<float>(canvasHeight));
    // Rounding may neither make the canvas vanish nor push it a pixel past the target.
    const int width = std::clamp(static_cast<int>(std::lround(canvasWidth * scale)), 1, targetWidth);
    const int height = std::clamp(static_cast<int>(std::lround(canvasHeight * scale)), 1, targetHeight);
    return {{(targetWidth - width) / 2, (targetHeight - height) / 2, width, height}, scale};
}

SDL_FPoint SceneRenderer::WorldToTarget(const engine::Vector3& world) const { return ToTarget(WorldToCanvas(world)); }

// Gives the upright box around the four corners. For a rotated rectangle it is larger than the
// rectangle itself, so a rotated mask clips to its bounding box.
SDL_FRect SceneRenderer::TargetBox(const engine::RectTransform& rect, bool screenSpace) const {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    SDL_FPoint low{kFar, kFar};
    SDL_FPoint high{-kFar, -kFar};
    for (const engine::Vector3& corner : corners) {
        const SDL_FPoint p = screenSpace ? ToTarget(ScreenToCanvas(corner)) : WorldToTarget(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// What one walk over the world gathered. It borrows pointers to the world's components, so it must
// not outlive the Draw call that fills it.
struct SceneRenderer::Scene {
    struct SpriteItem {
        int layer;
        int order;
        int index;
        const engine::SpriteRenderer* renderer;
    };
    // An empty clip means that no mask applies; a zero-size one means that nothing shows.
    struct GraphicItem {
        bool screenSpace;
        int order;
        int index;
        const engine::Graphic* graphic;
        std::optional<SDL_FRect> clip;
    };
    std::vector<SpriteItem> sprites;
    std::vector<const engine::TextMesh*> texts;
    std::vector<const engine::ParticleSystem*> particles;
    // Kept apart because they are drawn last, over the UI graphics, while the other particles go
    // beneath them.
    std::vector<const engine::ParticleSystem*> screenParticles;
    std::vector<GraphicItem> graphics;
    // The state colour of each control's target graphic.
    std::unordered_map<const engine::Graphic*, engine::Color> tints;
    // Numbers the enabled components in walk order, whatever their kind. It settles ties in the
    // sorts, so of two equals the one met later is drawn on top.
    int index = 0;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const framework::IAssetSource& assets)
    : m_Renderer(renderer), m_Textures(renderer, assets), m_Text(renderer) {}

// A layer that is not listed gets the list's size as its rank, which Draw recognises and refines.
int SceneRenderer::LayerRank(const std::string& layer) const {
    const auto it = std::find(m_SortingLayers.begin(), m_SortingLayers.end(), layer);
    return static_cast<int>(it - m_SortingLayers.begin());
}

// Visits the object before its children. A dead or inactive object ends the walk for its whole
// subtree. The clip is passed by value, so a mask narrows it for this object and its descendants
// but not for its siblings.
void SceneRenderer::Collect(const engine::GameObject* object, Scene& scene, std::optional<SDL_FRect> clip) const {
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
    // Masks are applied before the components are read, so an object's own graphics are cut by its
    // own mask too. Several masks intersect.
    for (const engine::RectMask2D* mask : object->GetComponents<engine::RectMask2D>())
        if (mask->Enabled())
            clip = Intersect(clip, TargetBox(*mask->GetRectTransform(), IsScreenSpace(engine::Canvas::Of(object))));
    for (engine::Component* component : object->Components()) {
        if (!component->Enabled()) continue;
        const int index = scene.index++;
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component)) {
            scene.sprites.push_back({LayerRank(sprite->SortingLayerName()), sprite->SortingOrder(), index, sprite});
        } else if (const auto* text = dynamic_cast<const engine::TextMesh*>(component)) {
            scene.texts.push_back(text);
        } else if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(component)) {
            (IsScreenSpace(engine::Canvas::Of(object)) ? scene.screenParticles : scene.particles).push_back(system);
        } else if (const auto* graphic = dynamic_cast<const engine::Graphic*>(component)) {
            // A graphic that belongs to no canvas is not drawn.
            if (const engine::Canvas* canvas = graphic->GetCanvas()) {
                scene.graphics.push_back(
                    {IsScreenSpace(canvas), canvas->EffectiveSortingOrder(), index, graphic, clip});
            }
        } else if (const auto* control = dynamic_cast<const engine::Selectable*>(component)) {
            // Stored by target and applied after the walk, because a control may come before or
            // after its graphic. If two controls share a target, the one visited last decides.
            if (const engine::Graphic* target = control->TargetGraphic()) scene.tints[target] = control->CurrentTint();
        }
    }
    const engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) Collect(transform->GetChild(i)->GetGameObject(), scene, clip);
}

void SceneRenderer::Draw(const engine::World& world) {
    int width = 0;
    int height = 0;
    // If SDL cannot give a usable size, the canvas's own size stands in for it.
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = engine::Screen::Width();
        height = engine::Screen::Height();
    }
    m_Placement = PlaceCanvas(width, height);
    // Set before the first texture is asked for in this frame, as the placement may have changed
    // since the last one.
    m_Textures.SetScale(m_Placement.scale);

    Scene scene;
    for (const engine::GameObject* root : world.Roots()) Collect(root, scene, std::nullopt);

    // Layers not in the list rank after it, ordered by name.
    std::vector<std::string> unknown;
    // The rank from LayerRank is the same for each unlisted layer, so their names are gathered to
    // tell them apart. With three listed layers and unlisted \"Fog\" and \"Sky\", Fog becomes 3
    // and Sky 4.
    for (const auto& item : scene.sprites)
        if (item.layer == static_cast<int>(m_SortingLayers.size()))
            unknown.push_back(item.renderer->SortingLayerName());
    std::sort(unknown.begin(), unknown.end());
    // Removing repeats needs the sorted order, as does the binary search below; without it the
    // ranks would have gaps.
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    for (auto& item : scene.sprites)
        if (item.layer == static_cast<int>(m_SortingLayers.size()))
            item.layer += static_cast<int>(
                std::lower_bound(unknown.begin(), unknown.end(), item.renderer->SortingLayerName()) - unknown.begin());
    // The index makes the order total, so equal sprites cannot swap places from frame to frame.
    std::sort(scene.sprites.begin(), scene.sprites.end(), [](const auto& a, const auto& b) {
        return std::tie(a.layer, a.order, a.index) < std::tie(b.layer, b.order, b.index);
    });
    // False sorts before true, which puts world-space canvases beneath the screen-space ones
    // whatever their sorting order.
    std::sort(scene.graphics.begin(), scene.graphics.end(), [](const auto& a, const auto& b) {
        return std::tie(a.screenSpace, a.order, a.index) < std::tie(b.screenSpace, b.order, b.index);
    });

    // Pieces refer to clips, vertices and indices by position, so the lists are emptied together.
    m_Pieces.clear();
    m_Clips.clear();
    m_Vertices.clear();
    m_Indices.clear();
    // Sprites, world texts and world particles are not cut by UI masks.
    m_Clip = -1;
    for (const auto& item : scene.sprites) DrawSprite(*item.renderer);
    for (const engine::TextMesh* text : scene.texts) DrawTextMesh(*text);
    for (const engine::ParticleSystem* system : scene.particles) DrawParticles(*system, false);
    for (const auto& item : scene.graphics) {
        engine::RectTransform* rect = engine::RectTransform::Find(item.graphic->GetGameObject());
        if (rect == nullptr) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Quad quad;
        // The world corners run bottom-left, top-left, top-right, bottom-right, so the table puts
        // them in the matching fields.
        SDL_FPoint* points[4] = {&quad.bottomLeft, &quad.topLeft, &quad.topRight, &quad.bottomRight};
        for (int i = 0; i < 4; ++i)
            *points[i] = item.screenSpace ? ToTarget(ScreenToCanvas(corners[i])) : WorldToTarget(corners[i]);
        engine::Color color = item.graphic->GetColor();
        // The effective alpha replaces the colour's own, and a control's tint is multiplied in
        // afterwards, so a tint with zero alpha hides the graphic as well.
        color.a = item.graphic->EffectiveAlpha();
        if (const auto tint = scene.tints.find(item.graphic); tint != scene.tints.end()) color = color * tint->second;
        if (color.a <= 0.0f) continue;
        m_Clip = -1;
        if (item.clip) {
            // Graphics that are fully outside their mask are dropped here, before any text is
            // rendered or texture fetched for them.
            const SDL_Rect pixels = ToPixels(*item.clip);
            if (pixels.w <= 0 || pixels.h <= 0 || !Overlaps(*item.clip, quad)) continue;
            // Neighbours under the same mask share one entry, which spares Submit from setting the
            // same clip again.
            if (m_Clips.empty() || !SDL_RectEquals(&pixels, &m_Clips.back())) m_Clips.push_back(pixels);
            m_Clip = static_cast<int>(m_Clips.size()) - 1;
        }
        // A graphic that is neither an image nor a text adds no piece.
        if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
            DrawImage(*image, quad, ToSdl(color));
        else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawText(*text, quad, ToSdl(color));
    }
    // Otherwise the mask of the last graphic would cut the screen-space particles.
    m_Clip = -1;
    for (const engine::ParticleSystem* system : scene.screenParticles) DrawParticles(*system, true);
    // The pieces hold plain pointers to textures from both caches, so they are drawn before either
    // frame is ended.
    Submit();
    m_Text.EndFrame();
    m_Textures.EndFrame();
}

// Works in pixels counted from the placed canvas's corner, as the pieces and clips do, and cuts
// away what falls outside the canvas or the piece's mask.
SDL_Rect SceneRenderer::VisibleBounds(const Piece& piece) const {
    SDL_Rect bounds = Overlap(piece.bounds, {0, 0, m_Placement.area.w, m_Placement.area.h});
    if (piece.clip >= 0) bounds = Overlap(bounds, m_Clips[static_cast<std::size_t>(piece.clip)]);
    return bounds;
}

void SceneRenderer::Submit() {
    // Front to back: what shows of each piece, given the opaque areas in front of it.
    m_Covers.clear();
    // The last piece lies on top, so walking backwards means that m_Covers holds just the areas in
    // front of the current piece.
    for (auto it = m_Pieces.rbegin(); it != m_Pieces.rend(); ++it) {
        Piece& piece = *it;
        const SDL_Rect visible = VisibleBounds(piece);
        const SDL_Rect shows = Uncovered(visible, m_Covers);
        if (shows.w <= 0 || shows.h <= 0) {
            // Marked rather than erased, so the list is not shifted while it is walked.
            piece.hidden = true;
            continue;
        }
        // A box, or a copy pixel for pixel, is cut to what shows of it: the source moves with the target.
        const SDL_Rect target = ToPixels(piece.target);
        // A scaled copy is not cut, since a cut on whole target pixels could fall between source
        // pixels. A plain box has no source and can be cut anywhere.
        const bool exact = piece.texture == nullptr || (target.w == piece.source.w && target.h == piece.source.h);
        if (piece.vertexCount == 0 && piece.angle == 0 && exact && !SDL_RectEquals(&shows, &target)) {
            const int left = shows.x - target.x;
            const int right = target.x + target.w - (shows.x + shows.w);
            const int top = shows.y - target.y;
            const int bottom = target.y + target.h - (shows.y + shows.h);
            // A mirrored copy shows its source backwards, so what is cut from the target's left
            // comes off the source's right. With 30 of 100 columns hidden on the left, a plain
            // copy starts 30 further in; a mirrored one keeps its start and loses its last 30
            // columns.
            piece.source.x += (piece.flip & SDL_FLIP_HORIZONTAL) != 0 ? right : left;
            piece.source.y += (piece.flip & SDL_FLIP_VERTICAL) != 0 ? bottom : top;
            piece.source.w = shows.w;
            piece.source.h = shows.h;
            piece.target = ToFloat(shows);
        }
        // Added after the piece's own test, or it would hide itself. The cover is limited to the
        // visible part, because nothing is painted beyond the clip.
        if (const SDL_Rect cover = Overlap(piece.cover, visible); cover.w > 0 && cover.h > 0) AddCover(m_Covers, cover);
    }

    // Scale, viewport and clip left on the renderer from earlier drawing would shift or cut the
    // pieces.
    SDL_RenderSetScale(m_Renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    const SDL_Rect canvas{0, 0, m_Placement.area.w, m_Placement.area.h};
    // The clear can be skipped only when one opaque area spans the canvas and the canvas fills the
    // output; otherwise bars or gaps would keep old pixels.
    const bool filled =
        m_Placement.area.w == width && m_Placement.area.h == height &&
        std::any_of(m_Covers.begin(), m_Covers.end(), [&](const SDL_Rect& cover) { return Contains(cover, canvas); });
    if (!filled) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(m_Renderer);
    }
    // Moves the origin to the canvas's corner: with the canvas placed at x 150, a piece at x 0
    // lands on output column 150. Clip rectangles count from the same corner, so they are set
    // after this.
    SDL_RenderSetViewport(m_Renderer, &m_Placement.area);

    // Follows the clip that is set on the renderer, starting from none as reset above, so a change
    // is sent only when it differs.
    int clip = -1;
    m_PiecesDrawn = 0;
    for (const Piece& piece : m_Pieces) {
        if (piece.hidden) continue;
        ++m_PiecesDrawn;
        if (piece.clip != clip) {
            clip = piece.clip;
            SDL_RenderSetClipRect(m_Renderer, clip >= 0 ? &m_Clips[static_cast<std::size_t>(clip)] : nullptr);
        }
        // An opaque piece gives the same pixels without blending, at less cost.
        const SDL_BlendMode blend = piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const SDL_Color& c = piece.color;
        if (piece.vertexCount > 0) {
            // The colour travels in the vertices here; SDL ignores the texture's colour and alpha
            // modulation for geometry.
            if (piece.texture != nullptr) SDL_SetTextureBlendMode(piece.texture, blend);
            SDL_RenderGeometry(m_Renderer, piece.texture, &m_Vertices[static_cast<std::size_t>(piece.firstVertex)],
                               piece.vertexCount, &m_Indices[static_cast<std::size_t>(piece.firstIndex)],
                               piece.indexCount);
        } else if (piece.texture == nullptr) {
            SDL_SetRenderDrawBlendMode(m_Renderer, blend);
            SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(m_Renderer, &piece.target);
        } else {
            SDL_SetTextureBlendMode(piece.texture, blend);
            // Modulation stays on a texture after a copy, and several pieces can share one
            // texture, so it is set for each copy.
            SDL_SetTextureColorMod(piece.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(piece.texture, c.a);
            if (piece.flip == SDL_FLIP_NONE && piece.angle == 0)
                SDL_RenderCopyF(m_Renderer, piece.texture, &piece.source, &piece.target);
            else
                SDL_RenderCopyExF(m_Renderer, piece.texture, &piece.source, &piece.target, piece.angle, nullptr,
                                  piece.flip);
        }
    }
    // Whatever is drawn next on this renderer must not inherit the last mask.
    if (clip >= 0) SDL_RenderSetClipRect(m_Renderer, nullptr);
}

void SceneRenderer::DrawSprite(const engine::SpriteRenderer& renderer) {
    const std::shared_ptr<const engine::Sprite>& sprite = renderer.GetSprite();
    if (sprite == nullptr) return;
    const engine::Vector2 size = renderer.Size();
    const engine::Vector2 pivot = sprite->Pivot();
    const engine::Transform* transform = renderer.GetTransform();
    auto corner = [&](float s, float t) {
        // The pivot is a fraction of the sprite and sits on the object's origin: pivot 0.5 and
        // size 2 put the edges at -1 and 1 before the transform.
        return WorldToTarget(transform->TransformPoint({(s - pivot.x) * size.x, (t - pivot.y) * size.y, 0.0f}));
    };
    const Quad quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};

    const TextureCache::Entry& texture = m_Textures.Get(sprite->TextureFile());
    // The whole quad is drawn as a plain box, so a missing image still shows where the sprite is
    // and how large.
    if (texture.texture == nullptr) {
        AddPiece({}, quad, 0, 1, 0, 1, 0, 0, 0, 0, ToSdl(kPlaceholder * renderer.GetColor()));
        return;
    }
    const engine::Rect& rect = sprite->GetRect();
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    float u0 = rect.x / w;
    float u1 = (rect.x + rect.width) / w;
    // In a 100-row image a rectangle at y 20 with height 30 gives v0 0.8 and v1 0.5.
    const float v0 = (h - rect.y) / h;  // texture rows run top-down; the sprite rectangle's origin is bottom-left
    const float v1 = (h - rect.y - rect.height) / h;
    // Swapped ends run the texture backwards, which AddPiece reads as a mirrored copy.
    if (renderer.FlipX()) std::swap(u0, u1);

    // The offset is in whole-texture units; the image scrolls within the sprite rectangle and wraps around,
    // so the quad splits where the wrap falls, in s and in t.
    const std::shared_ptr<engine::Material> material = renderer.GetMaterial();
    const engine::Vector2 offset = material != nullptr ? material->MainTextureOffset() : engine::Vector2{};
    // Converts from texture widths to sprite widths: an offset of 0.25 on a 400-pixel texture is
    // half of a 200-pixel rectangle. The fraction also wraps negative offsets, so -0.25 becomes
    // 0.75.
    const float fs = Fraction(offset.x * w / rect.width);
    const float ft = Fraction(offset.y * h / rect.height);
    struct Span {
        float q0, q1, a0, a1;  // quad fraction and the sprite fraction shown there
    };
    // Splits the unit length where the wrap falls and returns the number of parts. For f 0.25, the
    // first three quarters of the quad show the sprite from 0.25 to 1, and the last quarter shows
    // 0 to 0.25.
    auto spans = [](float f, Span(&out)[2]) {
        if (f <= 0.0f) {
            out[0] = {0, 1, 0, 1};
            return 1;
        }
        out[0] = {0, 1 - f, f, 1};
        out[1] = {1 - f, 1, 0, f};
        return 2;
    };
    Span across[2];
    Span up[2];
    const int nAcross = spans(fs, across);
    const int nUp = spans(ft, up);
    const SDL_Color color = ToSdl(renderer.GetColor());
    // The file name is passed only for a whole image, which is the condition AddPiece uses for
    // asking for a variant; part of a larger sheet is drawn from the sheet itself.
    const Picture picture{texture.texture, &texture, IsWhole(rect, texture) ? &sprite->TextureFile() : nullptr};
    // Gives one piece without scrolling, two when one direction wraps and four when both do.
    for (int i = 0; i < nAcross; ++i)
        for (int j = 0; j < nUp; ++j)
            AddPiece(picture, quad, across[i].q0, across[i].q1, up[j].q0, up[j].q1, u0 + across[i].a0 * (u1 - u0),
                     u0 + across[i].a1 * (u1 - u0), v0 + up[j].a0 * (v1 - v0), v0 + up[j].a1 * (v1 - v0), color);
}

void SceneRenderer::DrawTextMesh(const engine::TextMesh& text) {
    const engine::Vector3 position = text.GetTransform()->Position();
    const SDL_FPoint centre = WorldToTarget(position);
    // One world unit is measured on the target, so the camera's zoom and the canvas scale are both
    // included.
    const float pixelsPerUnit = Distance(centre, WorldToTarget(position + engine::Vector3::Up()));
    const int points = text.FontSize() > 0 ? text.FontSize() : kTextMeshDefaultPoints;
    const float scale = std::fabs(text.GetTransform()->LossyScale().y);
    // With 13 points, character size 1, scale 1 and 100 target pixels to the unit, the text is
    // rendered at 130 pixels.
    const int pixelSize =
        static_cast<int>(std::lround(points * text.CharacterSize() * kTextMeshUnitsPerPoint * pixelsPerUnit * scale));
    const TextRenderer::Label label = m_Text.Render(text.Text(), text.Font(), pixelSize, 0, TextAlign::Center);
    if (label.texture == nullptr) return;
    const float halfW = label.width / 2.0f;
    const float halfH = label.height / 2.0f;
    // Built from the centre and the label's pixel size, so the text stays upright and unscaled
    // even if its object is rotated. Bottom corners have the larger y, as y runs down.
    const Quad quad{{centre.x - halfW, centre.y + halfH},
                    {centre.x + halfW, centre.y + halfH},
                    {centre.x + halfW, centre.y - halfH},
                    {centre.x - halfW, centre.y - halfH}};
    // v goes from 1 at the bottom to 0 at the top because texture rows run downwards.
    AddPiece({label.texture}, quad, 0, 1, 0, 1, 0, 1, 1, 0, ToSdl(text.GetColor()));
}

void SceneRenderer::DrawParticles(const engine::ParticleSystem& system, bool screenSpace) {
    auto toTarget = [this, screenSpace](const engine::Vector3& point) {
        return screenSpace ? ToTarget(ScreenToCanvas(point)) : WorldToTarget(point);
    };
    // One buffer serves each system in turn; only the entries that GetParticles reports are read.
    m_ParticleBuffer.resize(static_cast<std::size_t>(system.ParticleCount()));
    const int count = system.GetParticles(m_ParticleBuffer);
    const engine::Transform* transform = system.GetTransform();
    const bool local = system.GetSimulationSpace() == engine::SimulationSpace::Local;
    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = m_ParticleBuffer[static_cast<std::size_t>(i)];
        // Local particles move with their object, while the others are already in world
        // coordinates. The size is used as it is in both cases, so the object's scale moves local
        // particles but does not enlarge them.
        const engine::Vector3 world = local ? transform->TransformPoint(particle.position) : particle.position;
        const float half = particle.size / 2.0f;
        const Quad quad{
            toTarget(world + engine::Vector3{-half, -half, 0}), toTarget(world + engine::Vector3{half, -half, 0}),
            toTarget(world + engine::Vector3{half, half, 0}), toTarget(world + engine::Vector3{-half, half, 0})};
        // With an empty picture the particle becomes a plain square in its own colour.
        AddPiece({}, quad, 0, 1, 0, 1, 0, 0, 0, 0, ToSdl(particle.color));
    }
}

void SceneRenderer::DrawImage(const engine::Image& image, const Quad& quad, SDL_Color color) {
    Picture picture;
    // Without a sprite these stay zero and the picture stays empty, so the graphic is drawn as a
    // plain coloured box.
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const std::shared_ptr<const engine::Sprite>& sprite = image.GetSprite()) {
        const TextureCache::Entry& entry = m_Textures.Get(sprite->TextureFile());
        if (entry.texture != nullptr) {
            const engine::Rect& rect = sprite->GetRect();
            const float w = static_cast<float>(entry.width);
            const float h = static_cast<float>(entry.height);
            picture = {entry.texture, &entry, IsWhole(rect, entry) ? &sprite->TextureFile() : nullptr};
            u0 = rect.x / w;
            u1 = (rect.x + rect.width) / w;
            v0 = (h - rect.y) / h;
            v1 = (h - rect.y - rect.height) / h;
        } else {
            // Grey in place of the image, keeping the tint and alpha it is drawn with.
            color.r = static_cast<Uint8>(std::lround(color.r * kPlaceholder.r));
            color.g = static_cast<Uint8>(std::lround(color.g * kPlaceholder.g));
            color.b = static_cast<Uint8>(std::lround(color.b * kPlaceholder.b));
        }
    }
    const float fill = image.Type() == engine::ImageType::Filled ? image.FillAmount() : 1.0f;
    // An empty fill adds nothing, which also keeps zero-width pieces out of the code below.
    if (fill <= 0.0f) return;
    if (fill >= 1.0f) {
        AddPiece(picture, quad, 0, 1, 0, 1, u0, u1, v0, v1, color);
        return;
    }
    switch (image.GetFillMethod()) {
    case engine::FillMethod::Horizontal:
        // Grows from the left. Quad and texture are cut at the same fraction, so the picture is
        // revealed and not squeezed.
        AddPiece(picture, quad, 0, fill, 0, 1, u0, u0 + fill * (u1 - u0), v0, v1, color);
        return;
    case engine::FillMethod::Vertical:
        // Grows from the bottom, where t is 0.
        AddPiece(picture, quad, 0, 1, 0, fill, u0, u1, v0, v0 + fill * (v1 - v0), color);
        return;
    case engine::FillMethod::Radial360: break;
    }
    // Radial: clockwise from the top. Each whole quarter turn is a quarter of the rectangle (its edges meet
    // the rectangle's corners at 45, 135, 225 and 315 degrees); the rest is a fan from the centre through
    // the corner it passes, so every edge stays straight.
    struct Quarter {
        float s0, s1, t0, t1;
    };
    // Clockwise from the top: upper right, lower right, lower left, upper left, with t pointing
    // up.
    static constexpr Quarter kQuarters[4] = {
        {0.5f, 1, 0.5f, 1}, {0.5f, 1, 0, 0.5f}, {0, 0.5f, 0, 0.5f}, {0, 0.5f, 0.5f, 1}};
    const float end = fill * 360.0f;
    // At most three, so the fan below draws the last part even if rounding brings the angle to
    // 360. A fill of 0.6 ends at 216 degrees: two whole quarters and a fan of 36 degrees.
    const int whole = std::min(3, static_cast<int>(end / 90.0f));
    for (int k = 0; k < whole; ++k) {
        const Quarter& q = kQuarters[k];
        AddPiece(picture, quad, q.s0, q.s1, q.t0, q.t1, u0 + q.s0 * (u1 - u0), u0 + q.s1 * (u1 - u0),
                 v0 + q.t0 * (v1 - v0), v0 + q.t1 * (v1 - v0), color);
    }
    // Position and texture point come from the same fractions, so the fan joins the quarter pieces
    // without a shift in the picture.
    auto vertex = [&](float s, float t) {
        return SDL_Vertex{quad.At(s, t), color, {u0 + s * (u1 - u0), v0 + t * (v1 - v0)}};
    };
    // Finds where a ray from the centre meets the rectangle's edge, with 0 degrees up and angles
    // growing clockwise. Dividing by the larger component stretches the ray to that edge: 0
    // degrees gives (0.5, 1), and 45 degrees gives the corner (1, 1).
    auto boundary = [&](float degrees) {
        const float radians = degrees * engine::Mathf::Deg2Rad;
        const float dx = std::sin(radians);
        const float dy = std::cos(radians);
        const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return vertex(0.5f + dx * reach, 0.5f + dy * reach);
    };
    const float start = whole * 90.0f;
    const int firstVertex = static_cast<int>(m_Vertices.size());
    const int firstIndex = static_cast<int>(m_Indices.size());
    m_Vertices.push_back(vertex(0.5f, 0.5f));
    m_Vertices.push_back(boundary(start));
    // The corner is needed only once the fan passes it. A fill of 0.7 ends at 252, past the corner
    // at 225, and makes two triangles; 0.6 ends at 216 and makes one. Without the corner point,
    // the edge would cut straight across it.
    if (end > start + 45.0f) m_Vertices.push_back(boundary(start + 45.0f));
    m_Vertices.push_back(boundary(end));
    // Indices count from the fan's own first vertex, since Submit passes that vertex as the start
    // of the array. Four vertices give 0,1,2 and 0,2,3.
    for (int i = 1; i + 1 < static_cast<int>(m_Vertices.size()) - firstVertex; ++i)
        m_Indices.insert(m_Indices.end(), {0, i, i + 1});
    AddTriangles(picture.texture, color, firstVertex, firstIndex);
}

void SceneRenderer::DrawText(const engine::Text& text, const Quad& quad, SDL_Color color) {
    engine::RectTransform* rect = engine::RectTransform::Find(text.GetGameObject());
    // Measured between target corners, so the transform and the canvas scale are already included.
    const float widthPixels = Distance(quad.bottomLeft, quad.bottomRight);
    const float heightPixels = Distance(quad.bottomLeft, quad.topLeft);
    const float localHeight = rect->Size().y;
    // The font follows the rectangle: 50 units high shown as 100 pixels doubles a size of 20 to
    // 40. A rectangle without height keeps the size as it is and is dropped further down.
    const float scale = localHeight > 0.0f ? heightPixels / localHeight : 1.0f;
    // Alignments are numbered row by row from the upper left: 5 gives column 2 and row 1, the
    // middle right.
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    // Zero stands for no wrapping, so a very narrow rectangle must still pass at least 1.
    const int wrap = text.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap
                         ? std::max(1, static_cast<int>(std::lround(widthPixels)))
                         : 0;
    const TextRenderer::Label label =
        m_Text.Render(text.GetText(), text.Font(), static_cast<int>(std::lround(text.FontSize() * scale)), wrap, align);
    // The size checks guard the divisions that follow.
    if (label.texture == nullptr || widthPixels <= 0.0f || heightPixels <= 0.0f) return;
    const float sw = label.width / widthPixels;
    const float th = label.height / heightPixels;
    // Places the label as fractions of the rectangle. A label half as wide starts at 0, 0.25 or
    // 0.5; one that is 1.5 times as wide and centred starts at -0.25, so it spills over evenly on
    // both sides.
    const float s0 = column == 0 ? 0.0f : column == 1 ? 0.5f - sw / 2 : 1.0f - sw;
    // t runs upwards, so the lower row starts at 0 and the upper row ends at 1.
    const float t0 = row == 2 ? 0.0f : row == 1 ? 0.5f - th / 2 : 1.0f - th;
    AddPiece({label.texture}, quad, s0, s0 + sw, t0, t0 + th, 0, 1, 1, 0, color);
}

// Adds the part of the quad between the s and t limits, showing the texture between the u and v
// limits; u0 and v0 belong to s0 and t0. It becomes a rectangle copy where possible and two
// triangles otherwise. For copies it also works out the bounds, and for upright ones the opaque
// cover, on which Submit's hiding depends. Nothing is added when the rounded area is empty.
void SceneRenderer::AddPiece(const Picture& picture, const Quad& quad, float s0, float s1, float t0, float t1, float u0,
                             float u1, float v0, float v1, SDL_Color color) {
    const SDL_FPoint a = quad.At(s0, t0);  // bottom-left of the piece
    const SDL_FPoint b = quad.At(s1, t0);
    const SDL_FPoint c = quad.At(s1, t1);
    const SDL_FPoint d = quad.At(s0, t1);
    const SDL_FPoint across{b.x - a.x, b.y - a.y};
    const SDL_FPoint up{d.x - a.x, d.y - a.y};
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(up.x, up.y);
    constexpr float kEpsilon = 0.01f;
    // A half turn or a mirrored quad passes as well; the direction is dealt with by the flips
    // below.
    const bool upright = std::fabs(across.y) < kEpsilon && std::fabs(up.x) < kEpsilon;
    // The dot product of the sides is compared with their lengths, so the tolerance is an angle
    // and does not depend on the size.
    const bool square = std::fabs(across.x * up.x + across.y * up.y) <= kEpsilon * width * height;
    // A rotated box without a texture goes this way because SDL fills only upright rectangles; a
    // rotated picture can still be copied at an angle.
    if ((!upright && (!square || picture.texture == nullptr)) || width < kEpsilon || height < kEpsilon) {
        // Slanted, or a rotated plain box: two triangles.
        const int firstVertex = static_cast<int>(m_Vertices.size());
        const int firstIndex = static_cast<int>(m_Indices.size());
        m_Vertices.insert(m_Vertices.end(),
                          {{a, color, {u0, v0}}, {b, color, {u1, v0}}, {c, color, {u1, v1}}, {d, color, {u0, v1}}});
        m_Indices.insert(m_Indices.end(), {0, 1, 2, 0, 2, 3});
        AddTriangles(picture.texture, color, firstVertex, firstIndex);
        return;
    }
    // A rectangle copy, rotated about its centre if need be: much faster than triangles in the software
    // renderer, on whole pixels.
    Piece piece;
    piece.texture = picture.texture;
    piece.color = color;
    piece.clip = m_Clip;
    // When rotated, this is the unturned box with the same centre, as SDL turns a copy about its
    // middle. For a centre at 50,50, width 40 and height 20, it starts at 30,40.
    SDL_Rect target = upright ? ToPixels({std::min(a.x, b.x), std::min(a.y, d.y), std::fabs(across.x), std::fabs(up.y)})
                              : ToPixels({(a.x + c.x - width) / 2, (a.y + c.y - height) / 2, width, height});
    if (target.w <= 0 || target.h <= 0) return;
    const TextureCache::Entry* image = picture.image;
    if (picture.texture != nullptr) {
        // Mirrored when the texture runs backwards across the piece, or the piece runs backwards on screen
        // (up the screen is t's way, y down).
        bool flipX = u1 < u0;
        // Upright pictures arrive with v falling from bottom to top, so a rising v means upside
        // down.
        bool flipY = v1 > v0;
        if (upright) {
            // Comparing the two with inequality lets a double mirroring cancel out.
            flipX = flipX != (b.x < a.x);
            flipY = flipY != (d.y > a.y);
        } else {
            // With y running down, positive angles turn clockwise, as SDL expects: a bottom edge
            // pointing right and down equally gives 45 degrees.
            piece.angle = std::atan2(across.y, across.x) * engine::Mathf::Rad2Deg;
            // Unmirrored, t runs across's way turned a quarter anticlockwise on screen.
            flipY = flipY != (across.x * up.y - across.y * up.x > 0);
        }
        piece.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
        int w = 0;
        int h = 0;
        // The texture's real pixel size is used, since it can differ from the image size by which
        // u and v were divided.
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
        // An image drawn at another size than its texture's, mirrored or tinted: from a texture made so, once
        // there is one.
        bool mirrored = false;
        if (picture.wholeImage != nullptr) {
            // The size of the whole quad is used, not that of this piece, so the parts of a
            // scrolled or partly filled image come from one variant.
            int wholeWidth = static_cast<int>(std::lround(Distance(quad.bottomLeft, quad.bottomRight)));
            int wholeHeight = static_cast<int>(std::lround(Distance(quad.bottomLeft, quad.topLeft)));
            // A pixel of difference is taken as rounding, so a 101-pixel quad uses the 100-pixel
            // texture and needs no variant for its size.
            if (std::abs(wholeWidth - w) <= 1 && std::abs(wholeHeight - h) <= 1) {
                wholeWidth = w;
                wholeHeight = h;
            }
            const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
            if (wholeWidth != w || wholeHeight != h || piece.flip != SDL_FLIP_NONE || tinted) {
                // Until a variant is returned, the original texture is kept, and SDL does the
                // scaling, mirroring and tinting for this piece.
                if (const TextureCache::Entry* variant =
                        m_Textures.GetVariant(*picture.wholeImage, wholeWidth, wholeHeight, piece.flip, color)) {
                    piece.texture = variant->texture;
                    // The tint is already in the variant's pixels and must not be applied twice.
                    // The local colour is reset too, because the opacity tests below read it.
                    piece.color = color = {255, 255, 255, 255};
                    image = variant;
                    w = variant->pixelWidth;
                    h = variant->pixelHeight;
                    mirrored = true;
                }
            }
        }
        // Takes the lower end and the absolute length, as the direction is now held in the flips:
        // u from 0.5 to 0.25 on 200 pixels gives x 50 and width 50.
        piece.source = {static_cast<int>(std::lround(std::min(u0, u1) * w)),
                        static_cast<int>(std::lround(std::min(v0, v1) * h)),
                        static_cast<int>(std::lround(std::fabs(u1 - u0) * w)),
                        static_cast<int>(std::lround(std::fabs(v1 - v0) * h))};
        if (piece.source.w <= 0 || piece.source.h <= 0) return;
        if (mirrored) {
            // In a mirrored variant the same part lies on the other side: 50 pixels from x 50 of
            // 200 are found at x 100. The flip is then cleared, or the picture would be mirrored
            // back.
            if ((piece.flip & SDL_FLIP_HORIZONTAL) != 0) piece.source.x = w - piece.source.x - piece.source.w;
            if ((piece.flip & SDL_FLIP_VERTICAL) != 0) piece.source.y = h - piece.source.y - piece.source.h;
            piece.flip = SDL_FLIP_NONE;
        }
        // A pixel more or less than the texture's own size is rounding: copied pixel for pixel.
        if (std::abs(target.w - piece.source.w) <= 1) target.w = piece.source.w;
        if (std::abs(target.h - piece.source.h) <= 1) target.h = piece.source.h;
    }
    piece.target = ToFloat(target);
    // A rotated piece takes its bounds from its real corners, since its target is the unturned
    // box. It gets no cover, so it hides nothing beneath it.
    if (!upright) {
        const int left = static_cast<int>(std::floor(std::min({a.x, b.x, c.x, d.x})));
        const int top = static_cast<int>(std::floor(std::min({a.y, b.y, c.y, d.y})));
        piece.bounds = {left, top, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x, d.x}))) - left,
                        static_cast<int>(std::ceil(std::max({a.y, b.y, c.y, d.y}))) - top};
        m_Pieces.push_back(piece);
        return;
    }
    piece.bounds = target;
    // Text labels bring a texture but no image entry, so they are never taken as opaque.
    piece.opaque = (piece.texture == nullptr || (image != nullptr && image->opaque)) && color.a == 255;
    if (piece.opaque) piece.cover = target;
    if (image != nullptr && !piece.opaque && piece.flip == SDL_FLIP_NONE && target.w == piece.source.w &&
        target.h == piece.source.h) {
        // Copied pixel for pixel: the see-through margins are left out, and the opaque middle hides what is
        // below it.
        const SDL_Rect shown = Overlap(piece.source, image->content);
        if (shown.w <= 0 || shown.h <= 0) return;
        // Leads from texture to target pixels: source x 10 drawn at 110 gives 100, so content that
        // starts at 15 is drawn from 115.
        const SDL_Point offset{target.x - piece.source.x, target.y - piece.source.y};
        piece.source = shown;
        piece.bounds = {shown.x + offset.x, shown.y + offset.y, shown.w, shown.h};
        piece.target = ToFloat(piece.bounds);
        // A translucent piece lets what is below show through even in its solid middle. Where no
        // solid area remains, the cover is empty and Submit skips it.
        if (color.a == 255) {
            const SDL_Rect solid = Overlap(shown, image->solid);
            piece.cover = {solid.x + offset.x, solid.y + offset.y, solid.w, solid.h};
        }
    }
    m_Pieces.push_back(piece);
}

// Claims the vertices and indices from the given positions to the ends of the lists, so the caller
// must append its own and call this before anything else is added.
void SceneRenderer::AddTriangles(SDL_Texture* texture, SDL_Color color, int firstVertex, int firstIndex) {
    Piece piece;
    piece.texture = texture;
    piece.color = color;
    piece.clip = m_Clip;
    piece.firstVertex = firstVertex;
    piece.vertexCount = static_cast<int>(m_Vertices.size()) - firstVertex;
    piece.firstIndex = firstIndex;
    piece.indexCount = static_cast<int>(m_Indices.size()) - firstIndex;
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (int i = firstVertex; i < static_cast<int>(m_Vertices.size()); ++i) {
        const SDL_FPoint& p = m_Vertices[static_cast<std::size_t>(i)].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Rounded outwards, so a partly touched pixel counts as part of the piece and is not judged
    // hidden too early. No cover is set, because slanted edges do not fill their bounds.
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    piece.bounds = {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
    m_Pieces.push_back(piece);
}

}  // namespace backends
