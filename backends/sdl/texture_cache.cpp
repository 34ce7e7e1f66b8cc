// Image loading and the texture cache.
#include "backends/sdl/texture_cache.h"

#include <SDL_image.h>

#include "framework/log.h"

namespace backends {

TextureCache::TextureCache(SDL_Renderer* renderer, const framework::IAssetSource& assets)
    : m_Renderer(renderer), m_Assets(assets) {}

TextureCache::~TextureCache() {
    for (auto& [name, entry] : m_Entries)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
}

const TextureCache::Entry& TextureCache::Get(const std::string& assetName) {
    if (auto it = m_Entries.find(assetName); it != m_Entries.end()) return it->second;
    return m_Entries.emplace(assetName, Load(assetName)).first->second;
}

TextureCache::Entry TextureCache::Load(const std::string& assetName) {
    std::string bytes;
    std::string error;
    if (!m_Assets.Read(assetName, bytes, error)) {
        framework::Log::Warning("Image '{0}' cannot be read ({1}); drawing a placeholder", assetName, error);
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    // In the software renderer's own format, so drawing needs no conversion per pixel.
    SDL_Surface* surface =
        decoded != nullptr ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (surface == nullptr) {
        framework::Log::Warning("Image '{0}' cannot be decoded ({1}); drawing a placeholder", assetName,
                                IMG_GetError());
        return {};
    }
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) {
        framework::Log::Warning("Image '{0}' cannot become a texture ({1}); drawing a placeholder", assetName,
                                SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace backends
