// The data folder's lock: one instance per folder, in-process and as two runs of the built binary on one folder;
// the second refuses before it writes anything, and the lock dies with the process that held it.
#include "app/data_folder_lock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/binary_run.h"

namespace {

namespace fs = std::filesystem;
using app::DataFolderLock;

class DataFolderLockTest : public testing::Test {
protected:
    DataFolderLockTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_lock_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        fs::create_directories(Data());
    }
    ~DataFolderLockTest() override {
        fs::permissions(Data(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_Dir);
    }

    fs::path Data() const { return m_Dir / "data"; }

    // The first line of the lock file; empty while there is none.
    std::string Holder() const {
        std::string line;
        std::getline(std::ifstream(Data() / DataFolderLock::FileName), line);
        return line;
    }

    const fs::path m_Dir;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeNamedInTheRefusal) {
    auto first = DataFolderLock::Acquire(Data());
    ASSERT_EQ(first.index(), 0u) << std::get<std::string>(first);
    EXPECT_EQ(Holder(), std::to_string(::getpid()));

    auto second = DataFolderLock::Acquire(Data());
    ASSERT_EQ(second.index(), 1u);
    EXPECT_EQ(std::get<std::string>(second),
              "the data folder '" + Data().string() + "' is in use by another running instance (process " +
                  std::to_string(::getpid()) + "); only one instance may use a data folder at a time");

    first = std::string();
    EXPECT_EQ(DataFolderLock::Acquire(Data()).index(), 0u) << "released with its holder";
}

TEST_F(DataFolderLockTest, AFolderWithoutRoomForTheLockFileIsRefusedWithTheCause) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which ignores file permissions";
    fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec);
    auto refused = DataFolderLock::Acquire(Data());
    ASSERT_EQ(refused.index(), 1u);
    EXPECT_NE(std::get<std::string>(refused).find("cannot lock the data folder '" + Data().string() + "'"),
              std::string::npos);
    EXPECT_NE(std::get<std::string>(refused).find("Permission denied"), std::string::npos);
}

TEST_F(DataFolderLockTest, ASecondRunOnTheFolderRefusesUntilTheFirstIsGone) {
    const std::string binary = std::string(QUILLORY_BINARY_DIR) + "/app/quillory";
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--seconds", "100000", "--data-dir", Data().c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Up to two minutes for a machine busy with other tests; it ends as soon as the first run holds the lock.
    for (int i = 0; i < 2400 && Holder() != std::to_string(first); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(Holder(), std::to_string(first));

    const testsupport::Outcome second = testsupport::RunBinary("--headless --seconds 1", Data());
    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "");
    // Its only line: it refused before logging, opening the store or writing anything.
    EXPECT_EQ(second.err, "quillory: the data folder '" + Data().string() +
                              "' is in use by another running instance (process " + std::to_string(first) +
                              "); only one instance may use a data folder at a time\n");

    // The lock died with its process, however it ended.
    const testsupport::Outcome third = testsupport::RunBinary("--headless --seconds 1", Data());
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(Holder(), "") << "the lock file names no holder once its run has ended";
}

}  // namespace
