// SceneRenderer: draws one frame of an engine world onto an SDL renderer. The design canvas (engine::Screen's
// size, 1080 x 1920) is scaled to fit the renderer's output, keeping its aspect, and centred; images are
// rasterized at that scale and texts rendered at it, so what is drawn at its own size is copied pixel for
// pixel. Order, back to front:
//   1. world sprites (SpriteRenderer) by sorting layer (in the configured layer order; layers not listed
//      come after, by name), then by order in the layer, then by hierarchy order; tinted, sized, flipped and
//      rotated with their transform; the material's main-texture offset scrolls the image within the sprite,
//      wrapping around (belts);
//   2. world texts (TextMesh), centred on their object;
//   3. particles in the world, as squares of their size and colour;
//   4. UI graphics (Image, Text) of every canvas: world-space canvases, then screen-space ones, each by the
//      sorting order of its sorting canvas, then hierarchy order; alpha includes the canvas groups; a graphic
//      below rect masks (RectMask2D) is cut to the screen box where their rectangles overlap, and one wholly
//      outside it is skipped;
//   5. particles below a screen-space canvas (effects over the interface), in screen pixels.
// World space maps to the screen through the main camera (without one: the design camera at the origin).
// A sprite whose image cannot be loaded draws as a neutral grey box (the cache logs the image once).
//
// A frame is first gathered as pieces (copies, filled boxes, triangles), then sent front to back through a
// cover test: what lies wholly below opaque pieces drawn later (an image without see-through pixels, a box
// of a solid colour, not rotated, cut to its mask) is not drawn, a copy drawn pixel for pixel or a box under
// an opaque band across it is cut to the part that shows, and opaque pieces are drawn without blending.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "backends/sdl/text_renderer.h"
#include "backends/sdl/texture_cache.h"
#include "engine/math.h"
#include "engine/particle_system.h"
#include "framework/language.h"
#include "framework/resource_component.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
class World;
}  // namespace engine

namespace backends {

class SceneRenderer {
public:
    // Both must outlive the scene renderer.
    SceneRenderer(SDL_Renderer* renderer, const framework::IAssetSource& assets);

    void SetSortingLayers(std::vector<std::string> layers) { m_SortingLayers = std::move(layers); }
    // Picks the CJK faces for Chinese, Japanese and Korean.
    void SetLanguage(framework::Language language) { m_Text.SetLanguage(language); }

    // Where the canvas lies on a target of a size: scaled to fit, keeping its aspect, and centred.
    struct Placement {
        SDL_Rect area;  // target pixels
        float scale;    // target pixels per canvas pixel
    };
    static Placement PlaceCanvas(int targetWidth, int targetHeight);

    // Clears the target and draws the world; the caller presents or reads the result. The renderer is left
    // with its viewport on the canvas's area and a scale of 1.
    void Draw(const engine::World& world);
    // The canvas's place in the last drawing.
    const Placement& LastPlacement() const { return m_Placement; }
    // Pieces of the last drawing sent to the SDL renderer (the rest were hidden below opaque ones).
    int PiecesDrawn() const { return m_PiecesDrawn; }

    // Four corners of a quad in target pixels (y down), and the point at (s, t) in [0, 1]^2 (t up).
    struct Quad {
        SDL_FPoint bottomLeft, bottomRight, topRight, topLeft;
        SDL_FPoint At(float s, float t) const;
    };

private:
    struct Scene;
    // What a piece shows: a texture (null: a plain colour) and, for an image, its entry in the cache (which
    // tells its opaque and see-through parts); for an image whose whole lies across the quad, the asset, so
    // that a variant made at the quad's size can stand in.
    struct Picture {
        SDL_Texture* texture = nullptr;
        const TextureCache::Entry* image = nullptr;
        const std::string* wholeImage = nullptr;
    };
    // One thing to draw, in target pixels relative to the canvas's area.
    struct Piece {
        SDL_Texture* texture = nullptr;  // null: a plain colour
        SDL_Rect source{};               // a copy's texture pixels
        SDL_FRect target{};              // a copy's or a box's target rectangle, before its rotation
        double angle = 0;                // a copy's rotation about its centre, clockwise in degrees
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
        SDL_Rect bounds{};    // the target pixels it may touch
        SDL_Rect cover{};     // target pixels it paints wholly opaque, hiding what is below
        bool opaque = false;  // paints every pixel of its target so: drawn without blending
        bool hidden = false;
        int clip = -1;  // into m_Clips; -1: not cut
        // Triangles (a radial fill, a slanted quad) when vertexCount > 0.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    // clip: the target box that the masks above the object cut its graphics to (none: not cut).
    void Collect(const engine::GameObject* object, Scene& scene, std::optional<SDL_FRect> clip) const;
    int LayerRank(const std::string& layer) const;

    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawTextMesh(const engine::TextMesh& text);
    // screenSpace: positions and sizes are screen pixels (origin bottom-left), not world units.
    void DrawParticles(const engine::ParticleSystem& system, bool screenSpace);
    void DrawImage(const engine::Image& image, const Quad& quad, SDL_Color color);
    void DrawText(const engine::Text& text, const Quad& quad, SDL_Color color);

    // Canvas pixels (y down) to target pixels.
    SDL_FPoint ToTarget(SDL_FPoint canvas) const {
        return {canvas.x * m_Placement.scale, canvas.y * m_Placement.scale};
    }
    SDL_FPoint WorldToTarget(const engine::Vector3& world) const;
    // A UI rectangle's box in target pixels.
    SDL_FRect TargetBox(const engine::RectTransform& rect, bool screenSpace) const;

    // Part [s0, s1] x [t0, t1] of a quad, with texture coordinates u0..u1 across s and v0..v1 across t (in
    // [0, 1] of the texture's pixels).
    void AddPiece(const Picture& picture, const Quad& quad, float s0, float s1, float t0, float t1, float u0, float u1,
                  float v0, float v1, SDL_Color color);
    // The triangles of m_Vertices from firstVertex and of m_Indices from firstIndex.
    void AddTriangles(SDL_Texture* texture, SDL_Color color, int firstVertex, int firstIndex);
    // Drops or cuts the pieces that later opaque ones hide, then draws the rest.
    void Submit();
    SDL_Rect VisibleBounds(const Piece& piece) const;

    SDL_Renderer* m_Renderer;
    TextureCache m_Textures;
    TextRenderer m_Text;
    std::vector<std::string> m_SortingLayers{"Default"};
    Placement m_Placement{{0, 0, 0, 0}, 1.0f};
    std::vector<engine::Particle> m_ParticleBuffer;
    std::vector<Piece> m_Pieces;
    std::vector<SDL_Rect> m_Clips;
    int m_Clip = -1;  // the clip of the pieces being added
    std::vector<SDL_Rect> m_Covers;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_PiecesDrawn = 0;
};

}  // namespace backends
