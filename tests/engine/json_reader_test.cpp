// Reading JSON text: what the library refuses, numbers it cannot hold and nesting beyond the limit all come
// back as errors with the byte position; brackets inside texts do not count as nesting.
#include "engine/json_reader.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::kMaxJsonDepth;
using engine::ReadJson;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReaderTest, BadTextsAreErrorsWithTheBytePosition) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"{\"a\": 1e999}", "at byte 11: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
        {"[2E788]", "at byte 6: [json.exception.out_of_range.406] number overflow parsing '2E788'"},
        {"{\"a\": }",
         "at byte 7: [json.exception.parse_error.101] parse error at line 1, column 7: syntax error "
         "while parsing value - unexpected '}'; expected '[', '{', or a literal"},
        {"{} x",
         "at byte 4: [json.exception.parse_error.101] parse error at line 1, column 4: syntax error while "
         "parsing value - invalid literal; last read: '{} x'; expected end of input"},
        {Nested(kMaxJsonDepth + 1), "at byte 129: nested deeper than 128 arrays and objects"},
        {"{\"a\": " + Nested(10000) + "}", "at byte 134: nested deeper than 128 arrays and objects"},
    };
    for (const Case& c : cases) {
        const auto read = ReadJson(c.text);
        ASSERT_FALSE(read.Ok()) << c.text.substr(0, 40);
        EXPECT_EQ(read.Error(), c.error);
    }
}

TEST(JsonReaderTest, ReadsDocumentsUpToTheDepthLimit) {
    EXPECT_TRUE(ReadJson(Nested(kMaxJsonDepth)).Ok());
    // Brackets and escaped quotes inside a text are not nesting.
    const auto text = ReadJson("{\"a\": \"" + std::string(500, '[') + "\\\"{{\"}");
    ASSERT_TRUE(text.Ok()) << text.Error();
    EXPECT_EQ(text.Value()["a"].get<std::string>().size(), 503u);
    // A UTF-8 byte order mark is skipped.
    const auto marked = ReadJson("\xEF\xBB\xBF{\"b\": 2}");
    ASSERT_TRUE(marked.Ok()) << marked.Error();
    EXPECT_EQ(marked.Value()["b"], 2);
}

}  // namespace
