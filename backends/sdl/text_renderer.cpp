// Font resolution and cached text textures.
#include "backends/sdl/text_renderer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/log.h"

namespace backends {

namespace {

// Turns text into textures with SDL2_ttf and keeps them for reuse. Render picks a font file and
// face from the font name, the characters and the language, then looks for a finished label before
// it opens a font and draws. The textures stay owned by the label cache, so callers must not
// destroy them. EndFrame closes each frame: it advances the frame count by which labels are marked
// as used, and it may destroy those not requested in that frame, so a label should be requested
// again whenever it is drawn.
constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces of the Noto Sans CJK collection.
constexpr int kCjkJapanese = 0;
constexpr int kCjkKorean = 1;
constexpr int kCjkSimplified = 2;
constexpr int kCjkTraditional = 3;
// Cached labels kept before unused ones are dropped.
constexpr std::size_t kLabelCacheSize = 512;

// Code points of the UTF-8 text (malformed bytes are skipped).
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A byte that cannot start a character, or a sequence cut short by the end of the text, is
        // passed one byte at a time, which also keeps the reads below inside the text.
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's own bits, 0x0F for three bytes. E3 81 82 starts as 0x3,
        // becomes 0xC1 and then 0x3042, which is kana.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        visit(cp);
        i += length;
    }
}

bool IsKana(char32_t cp) { return cp >= 0x3040 && cp <= 0x30FF; }
bool IsHangul(char32_t cp) { return (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF); }
// Also takes in CJK punctuation and full-width forms, so a text with nothing else from these
// ranges still gets a CJK font.
bool IsCjk(char32_t cp) {
    return IsKana(cp) || IsHangul(cp) || (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FA1F);
}

// Looks only at the file name without folder and extension, in lower case: both
// "fonts/Title-Bold.ttf" and "titlebd.ttf" count as bold.
bool NamesBold(std::string_view fontName) {
    std::string stem = std::filesystem::path(std::string(fontName)).stem().string();
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
    return stem.find("bold") != std::string::npos || stem.ends_with("bd");
}

// The overload with an error code does not throw on a file system error; the file then counts as
// missing.
bool Exists(const char* file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// The bold cuts are looked for once: every label asks.
bool HasSansBold() {
    static const bool exists = Exists(kSansBold);
    return exists;
}

bool HasCjkBold() {
    static const bool exists = Exists(kCjkBold);
    return exists;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : m_Renderer(renderer) {
    if (TTF_Init() != 0) framework::Log::Error("Text cannot be drawn: SDL2_ttf does not start ({0})", TTF_GetError());
}

// Fonts have to be closed before TTF_Quit ends the library. Null entries stand for fonts that did
// not open.
TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : m_Labels) SDL_DestroyTexture(cached.label.texture);
    for (auto& [key, font] : m_Fonts)
        if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();
}

FontFace TextRenderer::ResolveFace(std::string_view fontName, std::string_view text, framework::Language language) {
    using framework::Language;
    // A CJK language takes the CJK font even for plain Latin text; in other languages a single CJK
    // character in the text is enough.
    bool cjk = language == Language::ChineseSimplified || language == Language::ChineseTraditional ||
               language == Language::Japanese || language == Language::Korean;
    bool kana = false;
    bool hangul = false;
    ForEachCodePoint(text, [&](char32_t cp) {
        cjk = cjk || IsCjk(cp);
        kana = kana || IsKana(cp);
        hangul = hangul || IsHangul(cp);
    });
    const bool bold = NamesBold(fontName);
    if (!cjk) return {bold && HasSansBold() ? kSansBold : kSans, 0};
    int index = kCjkSimplified;
    // The first match wins: kana selects the Japanese face even when the language is Korean or
    // Chinese. Ideographs alone, under a language that is not CJK, keep the simplified Chinese
    // face.
    if (language == Language::Japanese || kana)
        index = kCjkJapanese;
    else if (language == Language::Korean || hangul)
        index = kCjkKorean;
    else if (language == Language::ChineseTraditional)
        index = kCjkTraditional;
    return {bold && HasCjkBold() ? kCjkBold : kCjk, index};
}

TTF_Font* TextRenderer::Font(const FontFace& face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    // A stored null is a hit as well, so a font that failed at this size is not opened again.
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font == nullptr) {
        // Logged once per face: every size of a file that does not open fails the same way.
        const bool logged = std::any_of(m_Fonts.begin(), m_Fonts.end(),
                                        [&](const auto& entry) { return entry.first.first.file == face.file; });
        if (!logged)
            framework::Log::Error("Font file '{0}' cannot be opened ({1}); its texts are not drawn", face.file,
                                  TTF_GetError());
    }
    // Added only after the search above, which would otherwise find this very entry and never log
    // the failure.
    m_Fonts.emplace(key, font);
    return font;
}

TextRenderer::Label TextRenderer::Render(std::string_view text, std::string_view fontName, int pixelSize, int wrapWidth,
                                         TextAlign align) {
    if (text.empty() || pixelSize < 1) return {};
    const FontFace face = ResolveFace(fontName, text, m_Language);
    // The key holds everything that changes the picture. The language is left out because it acts
    // only through the face, and the text comes last so that a '#' in it cannot be mistaken for a
    // separator.
    std::string key = face.file + '#' + std::to_string(face.index) + '#' + std::to_string(pixelSize) + '#' +
                      std::to_string(wrapWidth) + '#' + std::to_string(static_cast<int>(align)) + '#';
    key += text;
    if (auto it = m_Labels.find(key); it != m_Labels.end()) {
        it->second.lastFrame = m_Frame;
        return it->second.label;
    }

    Label label;
    if (TTF_Font* font = Font(face, pixelSize)) {
        // The alignment is a setting of the font, which labels of the same face and size share, so
        // it is set again before each drawing.
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                   : TTF_WRAPPED_ALIGN_RIGHT);
        // A string_view need not end in a zero byte, which the C call below relies on.
        const std::string copy(text);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, std::max(wrapWidth, 0));
        if (surface != nullptr) {
            label.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
            label.width = surface->w;
            label.height = surface->h;
            SDL_FreeSurface(surface);
            if (label.texture != nullptr) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A label that could not be drawn is stored too, with a null texture, so the attempt is not
    // repeated in every frame.
    m_Labels.emplace(std::move(key), CachedLabel{label, m_Frame});
    return label;
}

void TextRenderer::EndFrame() {
    // Labels used in this frame are kept even beyond the limit: if 600 were drawn, all 600 stay.
    if (m_Labels.size() > kLabelCacheSize) {
        std::erase_if(m_Labels, [this](auto& entry) {
            if (entry.second.lastFrame == m_Frame) return false;
            SDL_DestroyTexture(entry.second.label.texture);
            return true;
        });
    }
    // Advanced after the sweep, which compares against the frame just drawn; done earlier, every
    // label would look unused.
    ++m_Frame;
}

}  // namespace backends
