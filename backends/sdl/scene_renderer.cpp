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

constexpr SDL_Color kBackground{46, 42, 40, 255};
// A sprite whose image is missing: neutral grey, tinted like the sprite.
constexpr engine::Color kPlaceholder{0.6f, 0.6f, 0.6f, 1.0f};
// A world text's line height in world units per font point and character size.
constexpr float kTextMeshUnitsPerPoint = 0.1f;
constexpr int kTextMeshDefaultPoints = 13;
constexpr float kFar = std::numeric_limits<float>::infinity();

SDL_Color ToSdl(const engine::Color& color) {
    const engine::Color32 c(color);
    return {c.r, c.g, c.b, c.a};
}

float Fraction(float v) { return v - std::floor(v); }

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// World units to target pixels (y down).
// Below a canvas whose root draws over the screen: positions are screen pixels.
bool IsScreenSpace(const engine::Canvas* canvas) {
    return canvas != nullptr && canvas->RootCanvas()->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
}

SDL_FPoint WorldToTarget(const engine::Vector3& world) {
    engine::Vector3 screen;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        screen = camera->WorldToScreenPoint(world);
    } else {
        const float pixelsPerUnit = engine::Screen::Height() / (2.0f * engine::Camera::kDesignOrthographicSize);
        screen = {world.x * pixelsPerUnit + engine::Screen::Width() / 2.0f,
                  world.y * pixelsPerUnit + engine::Screen::Height() / 2.0f};
    }
    return {screen.x, engine::Screen::Height() - screen.y};
}

// The target box of a UI rectangle.
SDL_FRect TargetBox(const engine::RectTransform& rect, bool screenSpace) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    SDL_FPoint low{kFar, kFar};
    SDL_FPoint high{-kFar, -kFar};
    for (const engine::Vector3& corner : corners) {
        const SDL_FPoint p =
            screenSpace ? SDL_FPoint{corner.x, engine::Screen::Height() - corner.y} : WorldToTarget(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<SDL_FRect> Intersect(const std::optional<SDL_FRect>& a, const SDL_FRect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->w, b.x + b.w);
    const float y1 = std::min(a->y + a->h, b.y + b.h);
    return SDL_FRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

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

SDL_Rect ToPixels(const SDL_FRect& box) {
    const int x0 = static_cast<int>(std::lround(box.x));
    const int y0 = static_cast<int>(std::lround(box.y));
    const int x1 = static_cast<int>(std::lround(box.x + box.w));
    const int y1 = static_cast<int>(std::lround(box.y + box.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SDL_FPoint SceneRenderer::Quad::At(float s, float t) const {
    return {bottomLeft.x + s * (bottomRight.x - bottomLeft.x) + t * (topLeft.x - bottomLeft.x),
            bottomLeft.y + s * (bottomRight.y - bottomLeft.y) + t * (topLeft.y - bottomLeft.y)};
}

struct SceneRenderer::Scene {
    struct SpriteItem {
        int layer;
        int order;
        int index;
        const engine::SpriteRenderer* renderer;
    };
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
    std::vector<const engine::ParticleSystem*> screenParticles;
    std::vector<GraphicItem> graphics;
    // The state colour of each control's target graphic.
    std::unordered_map<const engine::Graphic*, engine::Color> tints;
    int index = 0;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const framework::IAssetSource& assets)
    : m_Renderer(renderer), m_Textures(renderer, assets), m_Text(renderer) {}

int SceneRenderer::LayerRank(const std::string& layer) const {
    const auto it = std::find(m_SortingLayers.begin(), m_SortingLayers.end(), layer);
    return static_cast<int>(it - m_SortingLayers.begin());
}

void SceneRenderer::Collect(const engine::GameObject* object, Scene& scene, std::optional<SDL_FRect> clip) const {
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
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
            if (const engine::Canvas* canvas = graphic->GetCanvas()) {
                scene.graphics.push_back(
                    {IsScreenSpace(canvas), canvas->EffectiveSortingOrder(), index, graphic, clip});
            }
        } else if (const auto* control = dynamic_cast<const engine::Selectable*>(component)) {
            if (const engine::Graphic* target = control->TargetGraphic()) scene.tints[target] = control->CurrentTint();
        }
    }
    const engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) Collect(transform->GetChild(i)->GetGameObject(), scene, clip);
}

void SceneRenderer::Draw(const engine::World& world) {
    Scene scene;
    for (const engine::GameObject* root : world.Roots()) Collect(root, scene, std::nullopt);

    // Layers not in the list rank after it, ordered by name.
    std::vector<std::string> unknown;
    for (const auto& item : scene.sprites)
        if (item.layer == static_cast<int>(m_SortingLayers.size()))
            unknown.push_back(item.renderer->SortingLayerName());
    std::sort(unknown.begin(), unknown.end());
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    for (auto& item : scene.sprites)
        if (item.layer == static_cast<int>(m_SortingLayers.size()))
            item.layer += static_cast<int>(
                std::lower_bound(unknown.begin(), unknown.end(), item.renderer->SortingLayerName()) - unknown.begin());
    std::sort(scene.sprites.begin(), scene.sprites.end(), [](const auto& a, const auto& b) {
        return std::tie(a.layer, a.order, a.index) < std::tie(b.layer, b.order, b.index);
    });
    std::sort(scene.graphics.begin(), scene.graphics.end(), [](const auto& a, const auto& b) {
        return std::tie(a.screenSpace, a.order, a.index) < std::tie(b.screenSpace, b.order, b.index);
    });

    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(m_Renderer);
    for (const auto& item : scene.sprites) DrawSprite(*item.renderer);
    for (const engine::TextMesh* text : scene.texts) DrawTextMesh(*text);
    for (const engine::ParticleSystem* system : scene.particles) DrawParticles(*system, false);
    bool clipping = false;
    SDL_Rect clipRect{};
    for (const auto& item : scene.graphics) {
        engine::RectTransform* rect = engine::RectTransform::Find(item.graphic->GetGameObject());
        if (rect == nullptr) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Quad quad;
        SDL_FPoint* points[4] = {&quad.bottomLeft, &quad.topLeft, &quad.topRight, &quad.bottomRight};
        for (int i = 0; i < 4; ++i)
            *points[i] = item.screenSpace ? SDL_FPoint{corners[i].x, engine::Screen::Height() - corners[i].y}
                                          : WorldToTarget(corners[i]);
        engine::Color color = item.graphic->GetColor();
        color.a = item.graphic->EffectiveAlpha();
        if (const auto tint = scene.tints.find(item.graphic); tint != scene.tints.end()) color = color * tint->second;
        if (color.a <= 0.0f) continue;
        if (item.clip) {
            const SDL_Rect pixels = ToPixels(*item.clip);
            if (pixels.w <= 0 || pixels.h <= 0 || !Overlaps(*item.clip, quad)) continue;
            if (!clipping || !SDL_RectEquals(&pixels, &clipRect)) SDL_RenderSetClipRect(m_Renderer, &pixels);
            clipping = true;
            clipRect = pixels;
        } else if (clipping) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            clipping = false;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
            DrawImage(*image, quad, ToSdl(color));
        else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawText(*text, quad, ToSdl(color));
    }
    if (clipping) SDL_RenderSetClipRect(m_Renderer, nullptr);
    for (const engine::ParticleSystem* system : scene.screenParticles) DrawParticles(*system, true);
    m_Text.EndFrame();
}

void SceneRenderer::DrawSprite(const engine::SpriteRenderer& renderer) {
    const std::shared_ptr<const engine::Sprite>& sprite = renderer.GetSprite();
    if (sprite == nullptr) return;
    const engine::Vector2 size = renderer.Size();
    const engine::Vector2 pivot = sprite->Pivot();
    const engine::Transform* transform = renderer.GetTransform();
    auto corner = [&](float s, float t) {
        return WorldToTarget(transform->TransformPoint({(s - pivot.x) * size.x, (t - pivot.y) * size.y, 0.0f}));
    };
    const Quad quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};

    const TextureCache::Entry& texture = m_Textures.Get(sprite->TextureFile());
    if (texture.texture == nullptr) {
        DrawPiece(nullptr, quad, 0, 1, 0, 1, 0, 0, 0, 0, ToSdl(kPlaceholder * renderer.GetColor()));
        return;
    }
    const engine::Rect& rect = sprite->GetRect();
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    float u0 = rect.x / w;
    float u1 = (rect.x + rect.width) / w;
    const float v0 = (h - rect.y) / h;  // texture rows run top-down; the sprite rectangle's origin is bottom-left
    const float v1 = (h - rect.y - rect.height) / h;
    if (renderer.FlipX()) std::swap(u0, u1);

    // The offset is in whole-texture units; the image scrolls within the sprite rectangle and wraps around,
    // so the quad splits where the wrap falls, in s and in t.
    const std::shared_ptr<engine::Material> material = renderer.GetMaterial();
    const engine::Vector2 offset = material != nullptr ? material->MainTextureOffset() : engine::Vector2{};
    const float fs = Fraction(offset.x * w / rect.width);
    const float ft = Fraction(offset.y * h / rect.height);
    struct Span {
        float q0, q1, a0, a1;  // quad fraction and the sprite fraction shown there
    };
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
    for (int i = 0; i < nAcross; ++i)
        for (int j = 0; j < nUp; ++j)
            DrawPiece(texture.texture, quad, across[i].q0, across[i].q1, up[j].q0, up[j].q1,
                      u0 + across[i].a0 * (u1 - u0), u0 + across[i].a1 * (u1 - u0), v0 + up[j].a0 * (v1 - v0),
                      v0 + up[j].a1 * (v1 - v0), color);
}

void SceneRenderer::DrawTextMesh(const engine::TextMesh& text) {
    const engine::Vector3 position = text.GetTransform()->Position();
    const SDL_FPoint centre = WorldToTarget(position);
    const float pixelsPerUnit = Distance(centre, WorldToTarget(position + engine::Vector3::Up()));
    const int points = text.FontSize() > 0 ? text.FontSize() : kTextMeshDefaultPoints;
    const float scale = std::fabs(text.GetTransform()->LossyScale().y);
    const int pixelSize =
        static_cast<int>(std::lround(points * text.CharacterSize() * kTextMeshUnitsPerPoint * pixelsPerUnit * scale));
    const TextRenderer::Label label = m_Text.Render(text.Text(), text.Font(), pixelSize, 0, TextAlign::Center);
    if (label.texture == nullptr) return;
    const float halfW = label.width / 2.0f;
    const float halfH = label.height / 2.0f;
    const Quad quad{{centre.x - halfW, centre.y + halfH},
                    {centre.x + halfW, centre.y + halfH},
                    {centre.x + halfW, centre.y - halfH},
                    {centre.x - halfW, centre.y - halfH}};
    DrawPiece(label.texture, quad, 0, 1, 0, 1, 0, 1, 1, 0, ToSdl(text.GetColor()));
}

void SceneRenderer::DrawParticles(const engine::ParticleSystem& system, bool screenSpace) {
    auto toTarget = [screenSpace](const engine::Vector3& point) {
        return screenSpace ? SDL_FPoint{point.x, engine::Screen::Height() - point.y} : WorldToTarget(point);
    };
    m_ParticleBuffer.resize(static_cast<std::size_t>(system.ParticleCount()));
    const int count = system.GetParticles(m_ParticleBuffer);
    const engine::Transform* transform = system.GetTransform();
    const bool local = system.GetSimulationSpace() == engine::SimulationSpace::Local;
    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = m_ParticleBuffer[static_cast<std::size_t>(i)];
        const engine::Vector3 world = local ? transform->TransformPoint(particle.position) : particle.position;
        const float half = particle.size / 2.0f;
        const Quad quad{
            toTarget(world + engine::Vector3{-half, -half, 0}), toTarget(world + engine::Vector3{half, -half, 0}),
            toTarget(world + engine::Vector3{half, half, 0}), toTarget(world + engine::Vector3{-half, half, 0})};
        DrawPiece(nullptr, quad, 0, 1, 0, 1, 0, 0, 0, 0, ToSdl(particle.color));
    }
}

void SceneRenderer::DrawImage(const engine::Image& image, const Quad& quad, SDL_Color color) {
    SDL_Texture* texture = nullptr;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const std::shared_ptr<const engine::Sprite>& sprite = image.GetSprite()) {
        const TextureCache::Entry& entry = m_Textures.Get(sprite->TextureFile());
        if (entry.texture != nullptr) {
            const engine::Rect& rect = sprite->GetRect();
            const float w = static_cast<float>(entry.width);
            const float h = static_cast<float>(entry.height);
            texture = entry.texture;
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
    if (fill <= 0.0f) return;
    if (fill >= 1.0f) {
        DrawPiece(texture, quad, 0, 1, 0, 1, u0, u1, v0, v1, color);
        return;
    }
    switch (image.GetFillMethod()) {
    case engine::FillMethod::Horizontal:
        DrawPiece(texture, quad, 0, fill, 0, 1, u0, u0 + fill * (u1 - u0), v0, v1, color);
        return;
    case engine::FillMethod::Vertical:
        DrawPiece(texture, quad, 0, 1, 0, fill, u0, u1, v0, v0 + fill * (v1 - v0), color);
        return;
    case engine::FillMethod::Radial360: break;
    }
    // Radial: a fan around the centre, clockwise from the top, through the rectangle's corners (at 45, 135,
    // 225 and 315 degrees in the unit square) so every edge stays straight.
    auto vertex = [&](float s, float t) {
        return SDL_Vertex{quad.At(s, t), color, {u0 + s * (u1 - u0), v0 + t * (v1 - v0)}};
    };
    auto boundary = [&](float degrees) {
        const float radians = degrees * engine::Mathf::Deg2Rad;
        const float dx = std::sin(radians);
        const float dy = std::cos(radians);
        const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return vertex(0.5f + dx * reach, 0.5f + dy * reach);
    };
    const float end = fill * 360.0f;
    m_Vertices.clear();
    m_Indices.clear();
    m_Vertices.push_back(vertex(0.5f, 0.5f));
    m_Vertices.push_back(boundary(0.0f));
    for (float corner = 45.0f; corner < end; corner += 90.0f) m_Vertices.push_back(boundary(corner));
    m_Vertices.push_back(boundary(end));
    for (int i = 1; i + 1 < static_cast<int>(m_Vertices.size()); ++i) m_Indices.insert(m_Indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                       static_cast<int>(m_Indices.size()));
}

void SceneRenderer::DrawText(const engine::Text& text, const Quad& quad, SDL_Color color) {
    engine::RectTransform* rect = engine::RectTransform::Find(text.GetGameObject());
    const float widthPixels = Distance(quad.bottomLeft, quad.bottomRight);
    const float heightPixels = Distance(quad.bottomLeft, quad.topLeft);
    const float localHeight = rect->Size().y;
    const float scale = localHeight > 0.0f ? heightPixels / localHeight : 1.0f;
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    const int wrap = text.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap
                         ? std::max(1, static_cast<int>(std::lround(widthPixels)))
                         : 0;
    const TextRenderer::Label label =
        m_Text.Render(text.GetText(), text.Font(), static_cast<int>(std::lround(text.FontSize() * scale)), wrap, align);
    if (label.texture == nullptr || widthPixels <= 0.0f || heightPixels <= 0.0f) return;
    const float sw = label.width / widthPixels;
    const float th = label.height / heightPixels;
    const float s0 = column == 0 ? 0.0f : column == 1 ? 0.5f - sw / 2 : 1.0f - sw;
    const float t0 = row == 2 ? 0.0f : row == 1 ? 0.5f - th / 2 : 1.0f - th;
    DrawPiece(label.texture, quad, s0, s0 + sw, t0, t0 + th, 0, 1, 1, 0, color);
}

void SceneRenderer::DrawPiece(SDL_Texture* texture, const Quad& quad, float s0, float s1, float t0, float t1, float u0,
                              float u1, float v0, float v1, SDL_Color color) {
    const SDL_FPoint a = quad.At(s0, t0);  // bottom-left of the piece
    const SDL_FPoint b = quad.At(s1, t0);
    const SDL_FPoint c = quad.At(s1, t1);
    const SDL_FPoint d = quad.At(s0, t1);
    constexpr float kEpsilon = 0.01f;
    if (std::fabs(a.y - b.y) < kEpsilon && std::fabs(a.x - d.x) < kEpsilon) {
        // Not rotated: a rectangle copy, much faster than triangles in the software renderer.
        const SDL_FRect target{std::min(a.x, b.x), std::min(a.y, d.y), std::fabs(b.x - a.x), std::fabs(a.y - d.y)};
        if (texture == nullptr) {
            SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(m_Renderer, &target);
            return;
        }
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const SDL_Rect source{static_cast<int>(std::lround(std::min(u0, u1) * w)),
                              static_cast<int>(std::lround(std::min(v0, v1) * h)),
                              static_cast<int>(std::lround(std::fabs(u1 - u0) * w)),
                              static_cast<int>(std::lround(std::fabs(v1 - v0) * h))};
        // Mirrored when the texture runs backwards across the piece or the piece runs backwards on screen.
        const bool flipX = (u1 < u0) != (b.x < a.x);
        const bool flipY = (v1 > v0) != (d.y > a.y);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(
            m_Renderer, texture, &source, &target, 0.0, nullptr,
            static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0)));
        return;
    }
    const SDL_Vertex vertices[4] = {
        {a, color, {u0, v0}},
        {b, color, {u1, v0}},
        {c, color, {u1, v1}},
        {d, color, {u0, v1}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_Renderer, texture, vertices, 4, kIndices, 6);
}

}  // namespace backends
