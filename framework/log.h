// The framework's log: four levels, "{0}"-style positional templates, a standard-error sink that writes
// "LEVEL message" lines (debug hidden unless enabled) and a capturing sink for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace framework {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    template <class... Args>
    static void Debug(std::string_view text, const Args&... args) {
        Write(LogLevel::Debug, text, args...);
    }
    template <class... Args>
    static void Info(std::string_view text, const Args&... args) {
        Write(LogLevel::Info, text, args...);
    }
    template <class... Args>
    static void Warning(std::string_view text, const Args&... args) {
        Write(LogLevel::Warning, text, args...);
    }
    template <class... Args>
    static void Error(std::string_view text, const Args&... args) {
        Write(LogLevel::Error, text, args...);
    }

    // Replaces "{N}" with the N-th argument; "{{" and "}}" give literal braces. A placeholder with no
    // matching argument stays as written, so a wrong template never throws.
    template <class... Args>
    static std::string Format(std::string_view text, const Args&... args) {
        return FormatPositional(text, {fmt::format("{}", args)...});
    }
    static std::string FormatPositional(std::string_view text, const std::vector<std::string>& args);

    // Lowest level written to standard error (default Info).
    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();

    static const char* LevelName(LogLevel level);
    static void WriteLine(LogLevel level, const std::string& message);

private:
    template <class... Args>
    static void Write(LogLevel level, std::string_view text, const Args&... args) {
        WriteLine(level, Format(text, args...));
    }
};

// Collects every line logged (all levels) while it exists, as "LEVEL message". Standard error is unaffected.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    // True when some line contains the text.
    bool Contains(std::string_view text) const;
    void Clear() { m_Lines.clear(); }

private:
    friend class Log;
    std::vector<std::string> m_Lines;
};

}  // namespace framework
