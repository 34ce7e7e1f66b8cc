// Every input of the fuzz targets' seed corpus (shipped content and what fuzzing found) runs through its
// target as a regression case: a crash, a sanitizer report or an uncaught exception fails the test.
#include "fuzz/fuzz_targets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SeedCorpus, EveryInputRunsThroughItsTarget) {
    const fs::path corpus = fs::path(QUILLORY_SOURCE_ASSETS).parent_path() / "fuzz" / "corpus";
    for (const fuzz::NamedTarget& target : fuzz::kTargets) {
        const fs::path folder = corpus / std::string(target.name);
        int inputs = 0;
        if (fs::is_directory(folder))
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                std::ostringstream bytes;
                bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
                SCOPED_TRACE(entry.path().string());
                target.run(bytes.str());
                ++inputs;
            }
        EXPECT_GT(inputs, 0) << "no seed for " << target.name;
    }
}

}  // namespace
