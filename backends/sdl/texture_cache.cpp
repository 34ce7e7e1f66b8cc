// Image loading at the target's scale and the texture cache.
#include "backends/sdl/texture_cache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include <SDL_image.h>

#include "framework/log.h"

namespace backends {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of an attribute of an element's opening tag, in plain numbers or pixels.
std::optional<float> PixelAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;  // "stroke-width" is not "width"
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = tag.substr(i + 1, end - i - 1);
        float value = 0;
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const std::string_view unit(rest, static_cast<std::size_t>(text.data() + text.size() - rest));
        if (error != std::errc() || !(value > 0) || (!unit.empty() && unit != "px")) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// The size an SVG document gives its root element, in whole pixels as SDL2_image rasterizes it; none when it
// is not given in pixels (the document is then rasterized at its own size to learn it).
std::optional<SDL_Point> SvgSize(std::string_view document) {
    const std::size_t start = document.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = document.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(start, end - start);
    const std::optional<float> width = PixelAttribute(tag, "width");
    const std::optional<float> height = PixelAttribute(tag, "height");
    if (!width || !height) return std::nullopt;
    return SDL_Point{static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height))};
}

int Scaled(int size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

// Of the top-left width x height of an ARGB8888 surface: the bounding box of the pixels that are not wholly
// see-through, and the largest rectangle of wholly opaque ones (the largest rectangle under the histogram of
// opaque runs ending at each row).
void Measure(const SDL_Surface* surface, int width, int height, SDL_Rect& content, SDL_Rect& solid) {
    std::vector<int> run(static_cast<std::size_t>(width), 0);
    std::vector<int> stack;
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    long best = 0;
    solid = {};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Uint32 alpha = row[x] >> 24;
            if (alpha != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
            run[static_cast<std::size_t>(x)] = alpha == 0xFF ? run[static_cast<std::size_t>(x)] + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            const int h = x < width ? run[static_cast<std::size_t>(x)] : 0;
            while (!stack.empty() && run[static_cast<std::size_t>(stack.back())] >= h) {
                const int top = run[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (static_cast<long>(top) * (x - left) > best) {
                    best = static_cast<long>(top) * (x - left);
                    solid = {left, y - top + 1, x - left, top};
                }
            }
            stack.push_back(x);
        }
    }
    content = x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

// Variants: made per frame at most, and their pixels at most; those not asked for in so many frames are
// dropped.
constexpr int kVariantsPerFrame = 8;
constexpr std::int64_t kVariantPixelBudget = 4 << 20;
constexpr std::uint64_t kVariantKeepFrames = 120;

// Mirrors the top-left width x height of an ARGB8888 surface in place.
void Mirror(SDL_Surface* surface, int width, int height, SDL_RendererFlip flip) {
    auto row = [surface](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
    };
    if ((flip & SDL_FLIP_HORIZONTAL) != 0)
        for (int y = 0; y < height; ++y) std::reverse(row(y), row(y) + width);
    if ((flip & SDL_FLIP_VERTICAL) != 0)
        for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
}

// Multiplies the colour and alpha of the top-left width x height of an ARGB8888 surface by a tint, as the
// renderer's colour and alpha modulation does.
void Tint(SDL_Surface* surface, int width, int height, SDL_Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
    auto times = [](Uint32 value, Uint8 factor) { return value * factor / 255; };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Uint32 p = row[x];
            row[x] = times(p >> 24, tint.a) << 24 | times((p >> 16) & 0xFF, tint.r) << 16 |
                     times((p >> 8) & 0xFF, tint.g) << 8 | times(p & 0xFF, tint.b);
        }
    }
}

struct Raster {
    SDL_Surface* surface = nullptr;  // ARGB8888, the software renderer's own format; null: not decoded
    int width = 0;                   // the image's own size
    int height = 0;
    int pixelWidth = 0;  // the surface's pixels that show the image
    int pixelHeight = 0;
};

// The image drawn at its own size scaled by scaleX across and scaleY down.
Raster Rasterize(const std::string& bytes, float scaleX, float scaleY) {
    Raster raster;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return raster;
    const std::optional<SDL_Point> svgSize = IMG_isSVG(stream) ? SvgSize(bytes) : std::nullopt;
    SDL_Surface* decoded = nullptr;
    if (svgSize && (scaleX != 1.0f || scaleY != 1.0f)) {
        raster.width = svgSize->x;
        raster.height = svgSize->y;
        // Vector art keeps its aspect: drawn at the larger scale, then resampled along the other side.
        const float scale = std::max(scaleX, scaleY);
        decoded = IMG_LoadSizedSVG_RW(stream, Scaled(raster.width, scale), Scaled(raster.height, scale));
    } else {
        decoded = IMG_Load_RW(stream, 0);
        if (decoded != nullptr) {
            raster.width = decoded->w;
            raster.height = decoded->h;
        }
    }
    SDL_RWclose(stream);
    if (decoded == nullptr) return raster;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return raster;
    const int width = Scaled(raster.width, scaleX);
    const int height = Scaled(raster.height, scaleY);
    // The rasterizer may round a side up or down by a pixel: an extra one shows nothing of the image, one
    // short is left to the drawing's rounding.
    raster.pixelWidth = std::min(converted->w, width);
    raster.pixelHeight = std::min(converted->h, height);
    if (std::abs(raster.pixelWidth - width) <= 1 && std::abs(raster.pixelHeight - height) <= 1) {
        raster.surface = converted;
        return raster;
    }
    // Resampled once to the size asked for.
    raster.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (raster.surface != nullptr && SDL_SoftStretchLinear(converted, nullptr, raster.surface, nullptr) != 0) {
        SDL_FreeSurface(raster.surface);
        raster.surface = nullptr;
    }
    SDL_FreeSurface(converted);
    raster.pixelWidth = width;
    raster.pixelHeight = height;
    return raster;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const framework::IAssetSource& assets)
    : m_Renderer(renderer), m_Assets(assets) {}

TextureCache::~TextureCache() { DropTextures(); }

void TextureCache::SetScale(float scale) {
    if (scale == m_Scale || !(scale > 0.0f)) return;
    m_Scale = scale;
    DropTextures();
}

void TextureCache::DropTextures() {
    // Missing images stay known as missing, so they are not logged again.
    std::erase_if(m_Entries, [](auto& entry) {
        if (entry.second.texture == nullptr) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    for (auto& [name, variants] : m_Variants)
        for (auto& [key, variant] : variants) DropVariant(variant);
    m_Variants.clear();
}

void TextureCache::DropVariant(Variant& variant) {
    if (variant.entry.texture == nullptr) return;
    SDL_DestroyTexture(variant.entry.texture);
    variant.entry.texture = nullptr;
    m_VariantPixels -= static_cast<std::int64_t>(variant.entry.pixelWidth) * variant.entry.pixelHeight;
}

const TextureCache::Entry& TextureCache::Get(const std::string& assetName) {
    if (auto it = m_Entries.find(assetName); it != m_Entries.end()) return it->second;
    return m_Entries.emplace(assetName, Load(assetName, m_Scale, m_Scale)).first->second;
}

const TextureCache::Entry* TextureCache::GetVariant(const std::string& assetName, int width, int height,
                                                    SDL_RendererFlip flip, SDL_Color tint) {
    const Entry& image = Get(assetName);
    if (image.texture == nullptr || width <= 0 || height <= 0) return nullptr;
    auto variants = m_Variants.find(assetName);
    if (variants == m_Variants.end()) variants = m_Variants.emplace(assetName, std::map<VariantKey, Variant>()).first;
    const Uint32 packed = static_cast<Uint32>(tint.r) << 24 | static_cast<Uint32>(tint.g) << 16 |
                          static_cast<Uint32>(tint.b) << 8 | tint.a;
    auto [it, inserted] = variants->second.try_emplace({width, height, static_cast<int>(flip), packed});
    Variant& variant = it->second;
    if (inserted || variant.lastFrame + 1 < m_Frame) variant.since = m_Frame;
    variant.lastFrame = m_Frame;
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    if (!variant.made && variant.since < m_Frame && m_MadeThisFrame < kVariantsPerFrame &&
        m_VariantPixels + pixels <= kVariantPixelBudget) {
        ++m_MadeThisFrame;
        variant.made = true;
        variant.entry = Load(assetName, static_cast<float>(width) / static_cast<float>(image.width),
                             static_cast<float>(height) / static_cast<float>(image.height), flip, tint);
        if (variant.entry.texture != nullptr)
            m_VariantPixels += static_cast<std::int64_t>(variant.entry.pixelWidth) * variant.entry.pixelHeight;
    }
    return variant.entry.texture != nullptr ? &variant.entry : nullptr;
}

void TextureCache::EndFrame() {
    ++m_Frame;
    m_MadeThisFrame = 0;
    if (m_Frame % kVariantKeepFrames != 0) return;
    for (auto variants = m_Variants.begin(); variants != m_Variants.end();) {
        for (auto variant = variants->second.begin(); variant != variants->second.end();) {
            if (variant->second.lastFrame + kVariantKeepFrames >= m_Frame) {
                ++variant;
                continue;
            }
            DropVariant(variant->second);
            variant = variants->second.erase(variant);
        }
        variants = variants->second.empty() ? m_Variants.erase(variants) : std::next(variants);
    }
}

TextureCache::Entry TextureCache::Load(const std::string& assetName, float scaleX, float scaleY, SDL_RendererFlip flip,
                                       SDL_Color tint) {
    std::string bytes;
    std::string error;
    if (!m_Assets.Read(assetName, bytes, error)) {
        framework::Log::Warning("Image '{0}' cannot be read ({1}); drawing a placeholder", assetName, error);
        return {};
    }
    const Raster raster = Rasterize(bytes, scaleX, scaleY);
    if (raster.surface == nullptr) {
        framework::Log::Warning("Image '{0}' cannot be decoded ({1}); drawing a placeholder", assetName,
                                IMG_GetError());
        return {};
    }
    Entry entry;
    entry.width = raster.width;
    entry.height = raster.height;
    entry.pixelWidth = raster.pixelWidth;
    entry.pixelHeight = raster.pixelHeight;
    Mirror(raster.surface, entry.pixelWidth, entry.pixelHeight, flip);
    Tint(raster.surface, entry.pixelWidth, entry.pixelHeight, tint);
    Measure(raster.surface, entry.pixelWidth, entry.pixelHeight, entry.content, entry.solid);
    entry.opaque = entry.solid.w == entry.pixelWidth && entry.solid.h == entry.pixelHeight;
    // The texture holds just the pixels that show the image.
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(raster.surface->pixels, entry.pixelWidth, entry.pixelHeight,
                                                            32, raster.surface->pitch, SDL_PIXELFORMAT_ARGB8888);
    entry.texture = shown != nullptr ? SDL_CreateTextureFromSurface(m_Renderer, shown) : nullptr;
    SDL_FreeSurface(shown);
    SDL_FreeSurface(raster.surface);
    if (entry.texture == nullptr) {
        framework::Log::Warning("Image '{0}' cannot become a texture ({1}); drawing a placeholder", assetName,
                                SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace backends
