// The libFuzzer driver of one target, chosen at build time (QUILLORY_FUZZ_TARGET, a function of
// fuzz/fuzz_targets.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/log.h"
#include "fuzz/fuzz_targets.h"

// Only errors reach standard error, so the run's output stays readable and fast.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    framework::Log::SetStderrLevel(framework::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QUILLORY_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
