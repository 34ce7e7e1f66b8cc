// OffscreenTarget: a software renderer drawing into a memory surface of the design canvas's size, so frames
// can be drawn and saved as PNG without a display (works under SDL's dummy video driver).
#pragma once

#include <string>

#include <SDL.h>

namespace backends {

class OffscreenTarget {
public:
    // Throws std::runtime_error naming the cause when the surface or the renderer cannot be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return m_Renderer; }
    // Finishes the queued drawing and writes the surface; false with the cause (naming the file) on failure.
    bool SavePng(const std::string& file, std::string& error);

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

}  // namespace backends
