// Text through SDL2_ttf. A label's font name (an asset path such as
// "Assets/Game/Localization/Fonts/ARLRDBD.TTF", or a plain name) resolves to an installed free face: DejaVu
// Sans (its bold cut for names that say bold, "...Bold" or "...BD"), or Noto Sans CJK when the text holds
// CJK code points or the current language is Chinese, Japanese or Korean. Rendered texts are white textures
// cached by face, size, wrap width, alignment and text, tinted when drawn; a font file that does not open is
// logged once, naming the file and the cause, and its texts are not drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "framework/language.h"

namespace backends {

enum class TextAlign { Left, Center, Right };

struct FontFace {
    std::string file;
    int index = 0;  // face within a collection (.ttc)
    bool operator<(const FontFace& other) const { return std::tie(file, index) < std::tie(other.file, other.index); }
};

class TextRenderer {
public:
    struct Label {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0;
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void SetLanguage(framework::Language language) { m_Language = language; }

    static FontFace ResolveFace(std::string_view fontName, std::string_view text, framework::Language language);

    // Lines break at "\n" and, with wrapWidth > 0, where a line would be wider than wrapWidth pixels.
    Label Render(std::string_view text, std::string_view fontName, int pixelSize, int wrapWidth, TextAlign align);
    // Drops the textures not rendered since the previous call, once the cache has grown large.
    void EndFrame();

private:
    struct CachedLabel {
        Label label;
        std::uint64_t lastFrame = 0;
    };
    TTF_Font* Font(const FontFace& face, int pixelSize);

    SDL_Renderer* m_Renderer;
    framework::Language m_Language = framework::Language::English;
    std::map<std::pair<FontFace, int>, TTF_Font*> m_Fonts;  // null: failed to open
    std::map<std::string, CachedLabel, std::less<>> m_Labels;
    std::uint64_t m_Frame = 1;
};

}  // namespace backends
