// SceneRenderer: draws one frame of an engine world onto an SDL renderer whose drawing area is the design
// canvas (engine::Screen's size, 1080 x 1920). Order, back to front:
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

    // Clears the target and draws the world; the caller presents or reads the result.
    void Draw(const engine::World& world);

    // Four corners of a quad in target pixels (y down), and the point at (s, t) in [0, 1]^2 (t up).
    struct Quad {
        SDL_FPoint bottomLeft, bottomRight, topRight, topLeft;
        SDL_FPoint At(float s, float t) const;
    };

private:
    struct Scene;

    // clip: the target box that the masks above the object cut its graphics to (none: not cut).
    void Collect(const engine::GameObject* object, Scene& scene, std::optional<SDL_FRect> clip) const;
    int LayerRank(const std::string& layer) const;

    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawTextMesh(const engine::TextMesh& text);
    // screenSpace: positions and sizes are screen pixels (origin bottom-left), not world units.
    void DrawParticles(const engine::ParticleSystem& system, bool screenSpace);
    void DrawImage(const engine::Image& image, const Quad& quad, SDL_Color color);
    void DrawText(const engine::Text& text, const Quad& quad, SDL_Color color);

    // Part [s0, s1] x [t0, t1] of a quad, with texture coordinates u0..u1 across s and v0..v1 across t.
    void DrawPiece(SDL_Texture* texture, const Quad& quad, float s0, float s1, float t0, float t1, float u0, float u1,
                   float v0, float v1, SDL_Color color);

    SDL_Renderer* m_Renderer;
    TextureCache m_Textures;
    TextRenderer m_Text;
    std::vector<std::string> m_SortingLayers{"Default"};
    std::vector<engine::Particle> m_ParticleBuffer;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace backends
