// The built `quillory` executable run as a child process, for end-to-end tests: its exit status, the JSON line on
// standard output and its log.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the built executable with ARGS on the data folder DATADIR; returns its exit status, standard output and
// standard error (kept beside the data folder).
inline Outcome RunBinary(const std::string& args, const std::filesystem::path& dataDir) {
    const std::string binary = std::string(QUILLORY_BINARY_DIR) + "/app/quillory";
    if (!std::filesystem::exists(binary)) return {-1, "", binary + " does not exist"};
    const std::filesystem::path errFile = dataDir.string() + ".stderr";
    std::filesystem::create_directories(errFile.parent_path());
    const std::string command =
        "'" + binary + "' " + args + " --data-dir '" + dataDir.string() + "' 2>'" + errFile.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "", "popen failed"};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    const int status = ::pclose(pipe);
    std::ostringstream err;
    err << std::ifstream(errFile).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err.str()};
}

}  // namespace testsupport
