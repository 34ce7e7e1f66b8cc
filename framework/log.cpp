// Positional formatting and the sinks of the framework log.
#include "framework/log.h"

#include <algorithm>
#include <cstdio>

namespace framework {

namespace {

// Expands positional templates and sends each finished line to the live captures and, from a
// minimum level up, to standard error. The level and the list of captures are shared by the whole
// process. WriteLine reads both, while LogCapture objects enter and leave the list as they are
// created and destroyed.
LogLevel g_StderrLevel = LogLevel::Info;
std::vector<LogCapture*> g_Captures;

}  // namespace

std::string Log::FormatPositional(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and no argument is
        // inserted.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t close = text.find('}', i + 1);
            // Without a closing brace inner stays empty, which fails the digit test and keeps
            // close from being used as a position.
            std::string_view inner =
                close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
            // At most five digits pass, so std::stoul can neither overflow nor meet a non-number.
            bool digits = !inner.empty() && inner.size() < 6 &&
                          std::all_of(inner.begin(), inner.end(), [](char d) { return d >= '0' && d <= '9'; });
            if (digits) {
                std::size_t index = std::stoul(std::string(inner));
                if (index < args.size()) {
                    // The argument goes straight to the output and is not scanned again, so braces
                    // inside it stay as they are.
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unmatched placeholder lands here too: with one argument, "{5}" is copied character by
        // character.
        out += c;
        ++i;
    }
    return out;
}

void Log::SetStderrLevel(LogLevel level) { g_StderrLevel = level; }

LogLevel Log::StderrLevel() { return g_StderrLevel; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

void Log::WriteLine(LogLevel level, const std::string& message) {
    std::string line = std::string(LevelName(level)) + " " + message;
    // Captures come before the level test and the newline, so they also get lines hidden from
    // standard error.
    for (LogCapture* capture : g_Captures) capture->m_Lines.push_back(line);
    if (level >= g_StderrLevel) {
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

LogCapture::LogCapture() { g_Captures.push_back(this); }

// The constructor registered this object and copying is deleted, so the search finds its single
// entry. Captures may end in any order.
LogCapture::~LogCapture() { g_Captures.erase(std::find(g_Captures.begin(), g_Captures.end(), this)); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace framework
