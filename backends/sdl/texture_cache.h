// Textures of one SDL renderer, loaded once per image asset through SDL2_image (PNG, SVG and the other
// formats it reads) from an asset source. An image that cannot be read or decoded is logged once, naming
// the asset and the cause, and is then known as missing (the caller draws a placeholder).
#pragma once

#include <map>
#include <string>

#include <SDL.h>

#include "framework/resource_component.h"

namespace backends {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: missing
        int width = 0;
        int height = 0;
    };

    TextureCache(SDL_Renderer* renderer, const framework::IAssetSource& assets);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an asset such as "Assets/Game/Textures/UI/Coin.png".
    const Entry& Get(const std::string& assetName);

private:
    Entry Load(const std::string& assetName);

    SDL_Renderer* m_Renderer;
    const framework::IAssetSource& m_Assets;
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace backends
