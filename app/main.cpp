// quillory: the idle burger-restaurant game. main() gathers what the options' defaults depend on and hands
// over to app::Main.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/run.h"

namespace {

// Collects the process's surroundings as plain values and hands them, with the arguments after the
// program name, to app::Main, whose result becomes the exit code. An unset environment variable
// and an empty one both arrive as an empty string.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string ExecutableDir(const char* argv0) {
    std::error_code error;
    // The link names the running binary even when it was started through PATH; argv[0], made
    // absolute against the working directory, is the fallback.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    const std::filesystem::path invoked = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
    return error ? std::string() : invoked.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const app::OptionEnvironment environment{EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME"),
                                             ExecutableDir(argc > 0 ? argv[0] : nullptr), QUILLORY_SOURCE_ASSETS};
    return app::Main(args, environment, std::cout, std::cerr);
}
