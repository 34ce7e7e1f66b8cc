// Textures of one SDL renderer, made once per image asset and scale from an asset source. The scale is the
// target's pixels per image pixel (a 540 x 960 window shows the 1080 x 1920 canvas at 0.5): vector images
// (SVG) are rasterized at that size, other formats SDL2_image reads are decoded and resampled to it once, so
// an image drawn at its own size needs no scaling per frame. A change of scale drops the textures made at the
// old one; each is made again when next asked for. An image drawn the same way frame after frame at another
// size (a widget stretched to its layout, a sprite scaled by its object), mirrored or tinted gets a texture
// of its own made so (a variant), which the software renderer copies much faster than it scales, mirrors
// or tints; what changes every frame, as in an animation, is left to the renderer. An image that
// cannot be read or decoded is logged once, naming the asset and the cause, and is then known as missing (the caller
// draws a placeholder).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "framework/resource_component.h"

namespace backends {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: missing
        int width = 0;                   // the image's own size, in which sprite rectangles are given
        int height = 0;
        int pixelWidth = 0;  // the texture's size (about width x height times the scale)
        int pixelHeight = 0;
        bool opaque = false;  // no pixel is see-through: drawn without blending, it hides what lies below
        SDL_Rect content{};   // texture pixels around all that are not wholly see-through
        SDL_Rect solid{};     // the largest rectangle of texture pixels that are wholly opaque
    };

    TextureCache(SDL_Renderer* renderer, const framework::IAssetSource& assets);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    float Scale() const { return m_Scale; }
    // Target pixels per image pixel, above 0 (1 at first).
    void SetScale(float scale);

    // The texture of an asset such as "Assets/Game/Textures/UI/Coin.svg", at the scale.
    const Entry& Get(const std::string& assetName);
    // The whole image of an asset at exactly width x height pixels, mirrored as flip says and its colour and
    // alpha multiplied by tint, once it has been asked for so in the previous frame too; null before, for a
    // missing image and while the variants fill their budget. A few are made per frame, so a screen full of
    // new ones does not stall one.
    const Entry* GetVariant(const std::string& assetName, int width, int height, SDL_RendererFlip flip, SDL_Color tint);
    // Ends a frame: the variants not asked for in a while are dropped.
    void EndFrame();

private:
    struct Variant {
        Entry entry;
        bool made = false;        // tried (no texture: the image did not rasterize so)
        std::uint64_t since = 0;  // asked for in every frame from this one
        std::uint64_t lastFrame = 0;
    };
    using VariantKey = std::tuple<int, int, int, Uint32>;  // width, height, flip, tint
    Entry Load(const std::string& assetName, float scaleX, float scaleY, SDL_RendererFlip flip = SDL_FLIP_NONE,
               SDL_Color tint = {255, 255, 255, 255});
    // Drops the textures at the scale (not the missing images) and every variant.
    void DropTextures();
    void DropVariant(Variant& variant);

    SDL_Renderer* m_Renderer;
    const framework::IAssetSource& m_Assets;
    float m_Scale = 1.0f;
    std::map<std::string, Entry, std::less<>> m_Entries;
    std::map<std::string, std::map<VariantKey, Variant>, std::less<>> m_Variants;
    std::int64_t m_VariantPixels = 0;
    int m_MadeThisFrame = 0;
    std::uint64_t m_Frame = 1;
};

}  // namespace backends
