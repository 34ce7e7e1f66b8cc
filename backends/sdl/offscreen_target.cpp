// The off-screen software target and its PNG output.
#include "backends/sdl/offscreen_target.h"

#include <stdexcept>

#include <SDL_image.h>

namespace backends {

// Pairs a 32-bit memory surface with a software renderer that draws into it, then writes the
// surface as PNG on request. The constructor either makes both or throws.
OffscreenTarget::OffscreenTarget(int width, int height) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_Surface == nullptr)
        throw std::runtime_error(std::string("cannot make an off-screen image: ") + SDL_GetError());
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (m_Renderer == nullptr) {
        // The message is copied before the surface is freed, since a later SDL call may replace
        // it.
        const std::string cause = SDL_GetError();
        SDL_FreeSurface(m_Surface);
        throw std::runtime_error("cannot make the off-screen renderer: " + cause);
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
}

bool OffscreenTarget::SavePng(const std::string& file, std::string& error) {
    // SDL may batch draw calls; without the flush the file could miss the latest ones.
    SDL_RenderFlush(m_Renderer);
    if (IMG_SavePNG(m_Surface, file.c_str()) != 0) {
        error = "cannot write the screenshot '" + file + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace backends
