// The depth check and the SAX reader that keeps the position of the JSON library's error.
#include "engine/json_reader.h"

#include <cstddef>
#include <exception>
#include <string>

namespace engine {
namespace {

using nlohmann::json;

// Byte offset of the bracket that opens a level deeper than kMaxJsonDepth, or npos. Brackets inside
// strings do not count; the syntax itself is left to the library.
std::size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The library's document builder, keeping the position and the message of the first error instead of
// throwing.
class Reader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit Reader(json& document) : json_sax_dom_parser(document, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        m_Position = position;
        m_Cause = error.what();
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    std::size_t Position() const { return m_Position; }
    const std::string& Cause() const { return m_Cause; }

private:
    std::size_t m_Position = 0;
    std::string m_Cause;
};

}  // namespace

Result<json> ReadJson(std::string_view text) {
    if (const std::size_t at = TooDeepAt(text); at != std::string_view::npos)
        return Result<json>::Failure("at byte " + std::to_string(at + 1) + ": nested deeper than " +
                                     std::to_string(kMaxJsonDepth) + " arrays and objects");
    json document;
    Reader reader(document);
    try {
        if (json::sax_parse(text.begin(), text.end(), &reader)) return Result<json>::Success(std::move(document));
    } catch (const std::exception& e) {  // the library reports through the reader; anything else lands here
        return Result<json>::Failure(std::string("unreadable: ") + e.what());
    }
    return Result<json>::Failure("at byte " + std::to_string(reader.Position()) + ": " + reader.Cause());
}

}  // namespace engine
