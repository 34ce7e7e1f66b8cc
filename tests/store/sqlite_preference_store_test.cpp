// Tests of the SQLite preference store: typed values, values of another type than read (logged and kept),
// persistence across reopening, deletion, a kill in the middle of a burst of writes, a lock held for a moment,
// the checkpoints of the background thread (Save and closing while one runs, a failure of one), and files that
// cannot be used (damaged, unwritable), which must stay untouched with nothing left beside them.
#include "store/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/log.h"

namespace {

namespace fs = std::filesystem;
using store::SqlitePreferenceStore;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff offset = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(20240611);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

std::unique_ptr<SqlitePreferenceStore> OpenStore(const fs::path& file) {
    auto opened = SqlitePreferenceStore::Open(file.string());
    if (const auto* error = std::get_if<std::string>(&opened)) {
        ADD_FAILURE() << *error;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<SqlitePreferenceStore>>(opened));
}

// The message of an Open that must fail, or a test failure when it opened.
std::string OpenError(const fs::path& file) {
    auto opened = SqlitePreferenceStore::Open(file.string());
    if (const auto* error = std::get_if<std::string>(&opened)) {
        return *error;
    }
    ADD_FAILURE() << "\"" << file.string() << "\" opened";
    return {};
}

// The names of the files in a folder; none when it is no folder.
std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs one SQL statement on the file through a connection of its own, as an outside tool would.
void ExecuteOutside(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The keys a store holds in the database file alone, as a copy of the file without its log (a backup) has them;
// none while the copy does not open (a checkpoint was writing the file at that moment).
std::set<std::string> KeysInTheFileAlone(const fs::path& file) {
    const fs::path copy = file.parent_path() / "copy.db";
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(copy.string() + suffix);
    }
    fs::copy_file(file, copy);
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM preferences", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return keys;
}

// A file's methods with the flush replaced (the database file and its log have methods of their own).
struct GatedMethods {
    const sqlite3_io_methods* original = nullptr;
    sqlite3_io_methods gated{};
};

// While it exists, the flushes of every file SQLite opens go through it: a flush made on another thread than the
// test's (the store's checkpoint thread) is held until Release, or fails with an I/O error when so made. The
// store's own flushes on the test's thread pass.
class CheckpointGate {
public:
    enum class Mode { Hold, Fail };

    explicit CheckpointGate(Mode mode) : m_Mode(mode) {
        s_Real = sqlite3_vfs_find(nullptr);
        s_Gate = this;
        m_Vfs = *s_Real;
        m_Vfs.zName = "quillory_checkpoint_gate";
        m_Vfs.xOpen = &Open;
        sqlite3_vfs_register(&m_Vfs, 1);
    }
    ~CheckpointGate() {
        Release();
        sqlite3_vfs_unregister(&m_Vfs);
        s_Gate = nullptr;
    }
    CheckpointGate(const CheckpointGate&) = delete;
    CheckpointGate& operator=(const CheckpointGate&) = delete;

    bool Reached() {
        std::lock_guard lock(m_Mutex);
        return m_Reached;
    }
    // Lets held and later flushes through.
    void Release() {
        std::lock_guard lock(m_Mutex);
        m_Armed = false;
        m_Changed.notify_all();
    }

private:
    static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        int opened = s_Real->xOpen(s_Real, name, file, flags, outFlags);
        if (opened == SQLITE_OK && file->pMethods != nullptr) {
            std::lock_guard lock(s_MethodsMutex);
            auto found = std::find_if(s_Methods.begin(), s_Methods.end(), [file](const GatedMethods& methods) {
                return methods.original == file->pMethods || methods.original == nullptr;
            });
            if (found != s_Methods.end()) {
                if (found->original == nullptr) {
                    found->original = file->pMethods;
                    found->gated = *file->pMethods;
                    found->gated.xSync = &Sync;
                }
                file->pMethods = &found->gated;
            }
        }
        return opened;
    }
    static int Sync(sqlite3_file* file, int flags) {
        if (s_Gate != nullptr && !s_Gate->Pass()) {
            errno = EIO;
            return SQLITE_IOERR_FSYNC;
        }
        const sqlite3_io_methods* original = nullptr;
        {
            std::lock_guard lock(s_MethodsMutex);
            for (const GatedMethods& methods : s_Methods) {
                if (&methods.gated == file->pMethods) {
                    original = methods.original;
                }
            }
        }
        return original->xSync(file, flags);
    }
    // False when the flush is to fail.
    bool Pass() {
        std::unique_lock lock(m_Mutex);
        if (!m_Armed || std::this_thread::get_id() == m_TestThread) {
            return true;
        }
        m_Reached = true;
        if (m_Mode == Mode::Fail) {
            return false;
        }
        m_Changed.wait(lock, [this] { return !m_Armed; });
        return true;
    }

    static inline sqlite3_vfs* s_Real = nullptr;
    static inline std::mutex s_MethodsMutex;
    static inline std::array<GatedMethods, 4> s_Methods{};
    static inline CheckpointGate* s_Gate = nullptr;

    const Mode m_Mode;
    const std::thread::id m_TestThread = std::this_thread::get_id();
    sqlite3_vfs m_Vfs{};
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Armed = true;
    bool m_Reached = false;
};

// A value of 3000 characters takes about three pages of the log (its row and overflow pages), so a couple of
// thousand writes pass the checkpoint threshold.
std::string LargeValue(int i) { return std::string(3000, static_cast<char>('a' + i % 26)); }

// Writes large values under "Key.<i>" until the gate is reached (the checkpoint thread flushes) or the limit;
// returns the count written.
int WriteUntilTheGateIsReached(SqlitePreferenceStore& prefs, CheckpointGate& gate) {
    constexpr int Limit = 20'000;
    int written = 0;
    while (written < Limit && !gate.Reached()) {
        prefs.SetString("Key." + std::to_string(written), LargeValue(written));
        ++written;
    }
    return written;
}

// A fresh folder per test with the store file's path in it.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "quillory_store_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Dir = pattern;
        m_File = m_Dir / SqlitePreferenceStore::FileName;
    }
    void TearDown() override {
        // Give back the permissions a case took away, so that the folder can be removed.
        fs::permissions(m_Dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(m_Dir)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(m_Dir);
    }

    fs::path m_Dir;
    fs::path m_File;
};

using PreferenceStoreTest = StoreFolder;

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    {
        auto prefs = OpenStore(m_File);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("Coins", 120);
        prefs->SetInt("Coins", 4500);
        prefs->SetFloat("Setting.MusicVolume", 0.35f);
        prefs->SetString("Setting.Language", "French");
        prefs->SetString("Save", std::string("{\"level\":3}\0tail", 16));
    }
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("Coins", 0), 4500);
    EXPECT_EQ(prefs->GetFloat("Setting.MusicVolume", 0.0f), 0.35f);
    EXPECT_EQ(prefs->GetString("Setting.Language"), "French");
    EXPECT_EQ(prefs->GetString("Save"), std::string("{\"level\":3}\0tail", 16));
}

TEST_F(PreferenceStoreTest, SaveLeavesEveryValueInTheDatabaseFileAlone) {
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("Coins", 77);
    prefs->Save();

    // A copy of the database file without its write-ahead log, as a backup of the file alone would be.
    const fs::path copy = m_Dir / "copy.db";
    fs::copy_file(m_File, copy);
    auto copied = OpenStore(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetInt("Coins", 0), 77);
}

// What each getter answers once a key holds a value written one way.
struct TypedCase {
    const char* name;
    std::function<void(SqlitePreferenceStore&, const std::string&)> write;
    bool has;
    int asInt;      // GetInt with the default -7
    float asFloat;  // GetFloat with the default -1.5
    std::optional<std::string> asString;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedReadTest : public StoreFolder, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedReadTest, GettersAnswerTheStoredTypeOrTheDefault) {
    const TypedCase& c = GetParam();
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    const std::string key = "Key";
    c.write(*prefs, key);

    EXPECT_EQ(prefs->HasKey(key), c.has);
    EXPECT_EQ(prefs->GetInt(key, -7), c.asInt);
    // Compared bit for bit, so that a NaN or a negative zero counts.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs->GetFloat(key, -1.5f)), std::bit_cast<std::uint32_t>(c.asFloat))
        << prefs->GetFloat(key, -1.5f);
    EXPECT_EQ(prefs->GetString(key), c.asString);
}

const float NaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Types, TypedReadTest,
    ::testing::Values(TypedCase{"Absent", [](auto&, auto&) {}, false, -7, -1.5f, std::nullopt},
                      TypedCase{"Int", [](auto& s, auto& k) { s.SetInt(k, 42); }, true, 42, -1.5f, std::nullopt},
                      TypedCase{"IntMinimum", [](auto& s, auto& k) { s.SetInt(k, std::numeric_limits<int>::min()); },
                                true, std::numeric_limits<int>::min(), -1.5f, std::nullopt},
                      TypedCase{"Float", [](auto& s, auto& k) { s.SetFloat(k, 0.1f); }, true, -7, 0.1f, std::nullopt},
                      TypedCase{"FloatNaN", [](auto& s, auto& k) { s.SetFloat(k, NaN); }, true, -7, NaN, std::nullopt},
                      TypedCase{"FloatNegativeZero", [](auto& s, auto& k) { s.SetFloat(k, -0.0f); }, true, -7, -0.0f,
                                std::nullopt},
                      TypedCase{"String", [](auto& s, auto& k) { s.SetString(k, "汉堡"); }, true, -7, -1.5f, "汉堡"},
                      TypedCase{"NumericString", [](auto& s, auto& k) { s.SetString(k, "12"); }, true, -7, -1.5f, "12"},
                      TypedCase{"EmptyString", [](auto& s, auto& k) { s.SetString(k, ""); }, true, -7, -1.5f, ""},
                      TypedCase{"IntReplacedByString",
                                [](auto& s, auto& k) {
                                    s.SetInt(k, 5);
                                    s.SetString(k, "five");
                                },
                                true, -7, -1.5f, "five"},
                      TypedCase{"StringReplacedByFloat",
                                [](auto& s, auto& k) {
                                    s.SetString(k, "five");
                                    s.SetFloat(k, 5.0f);
                                },
                                true, -7, 5.0f, std::nullopt},
                      TypedCase{"Deleted",
                                [](auto& s, auto& k) {
                                    s.SetInt(k, 5);
                                    s.DeleteKey(k);
                                },
                                false, -7, -1.5f, std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A value edited outside the game into another type than its getter reads: logged once with its key and the
// cause, read as absent (the default), and kept in the file until a setter writes the key.
struct MistypedCase {
    const char* name;
    const char* row;  // "type, value" as SQL
    std::function<bool(SqlitePreferenceStore&)> readsAsAbsent;
    const char* logged;
};

void PrintTo(const MistypedCase& c, std::ostream* out) { *out << c.name; }

class MistypedValueTest : public StoreFolder, public ::testing::WithParamInterface<MistypedCase> {};

TEST_P(MistypedValueTest, IsLoggedReadAsAbsentAndKeptUntilASetterWrites) {
    const MistypedCase& c = GetParam();
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    ExecuteOutside(m_File, std::string("INSERT INTO preferences (key, type, value) VALUES ('Key', ") + c.row + ")");

    framework::LogCapture log;
    EXPECT_TRUE(c.readsAsAbsent(*prefs));
    EXPECT_TRUE(c.readsAsAbsent(*prefs));
    ASSERT_EQ(log.Lines().size(), 1u) << "logged once";
    EXPECT_NE(log.Lines()[0].find(std::string("ERROR Saved value ") + c.logged), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("it is read as absent and kept"), std::string::npos) << log.Lines()[0];
    EXPECT_TRUE(prefs->HasKey("Key"));

    prefs.reset();
    prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(c.readsAsAbsent(*prefs)) << "kept across reopening";
    prefs->SetString("Key", "written");
    EXPECT_EQ(prefs->GetString("Key"), "written");
}

INSTANTIATE_TEST_SUITE_P(
    Values, MistypedValueTest,
    ::testing::Values(
        MistypedCase{"CoinsAsInteger", "'int', 1512", [](auto& s) { return !s.GetString("Key"); },
                     "1512 of key 'Key' can not be read (stored as int, read as string)"},
        MistypedCase{"CoinsAsReal", "'string', 1512.5", [](auto& s) { return !s.GetString("Key"); },
                     "1512.5 of key 'Key' can not be read (string value held as a real)"},
        MistypedCase{"CoinsAsBlob", "'string', x'0102ff'", [](auto& s) { return !s.GetString("Key"); },
                     "a blob of 3 bytes of key 'Key' can not be read (string value held as a blob)"},
        MistypedCase{"IntSettingAsText", "'string', '6'", [](auto& s) { return s.GetInt("Key", -7) == -7; },
                     "'6' of key 'Key' can not be read (stored as string, read as int)"},
        MistypedCase{"IntTaggedText", "'int', '6'", [](auto& s) { return s.GetInt("Key", -7) == -7; },
                     "'6' of key 'Key' can not be read (int value held as a text)"},
        MistypedCase{"IntBeyondItsRange", "'int', 4294967296", [](auto& s) { return s.GetInt("Key", -7) == -7; },
                     "4294967296 of key 'Key' can not be read (outside the int range)"},
        MistypedCase{"FloatAsReal", "'float', 0.5", [](auto& s) { return s.GetFloat("Key", -1.5f) == -1.5f; },
                     "0.5 of key 'Key' can not be read (float value held as a real)"},
        MistypedCase{"LongTextAsInt", "'string', printf('%.7000c', '9')",
                     [](auto& s) { return s.GetInt("Key", -7) == -7; },
                     "'9999999999999999999999999999999999999999...' (7000 characters) of key 'Key'"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PreferenceStoreTest, DeletionsLastAcrossReopening) {
    {
        auto prefs = OpenStore(m_File);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("A", 1);
        prefs->SetInt("B", 2);
        prefs->DeleteKey("A");
        prefs->DeleteKey("Never written");
    }
    {
        auto prefs = OpenStore(m_File);
        ASSERT_NE(prefs, nullptr);
        EXPECT_FALSE(prefs->HasKey("A"));
        EXPECT_EQ(prefs->GetInt("B", 0), 2);
        prefs->SetString("C", "c");
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("B"));
        EXPECT_FALSE(prefs->HasKey("C"));
        prefs->SetInt("D", 4);
    }
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    EXPECT_FALSE(prefs->HasKey("B"));
    EXPECT_FALSE(prefs->HasKey("C"));
    EXPECT_EQ(prefs->GetInt("D", 0), 4);
}

// A child process writes keys as fast as it can and reports each one through a pipe after its setter returned;
// the parent kills it with SIGKILL in the middle of the burst and must find every reported key.
TEST_F(PreferenceStoreTest, KillDuringBurstKeepsEveryReturnedWrite) {
    constexpr int KillAfter = 300;
    constexpr int BurstLimit = 1'000'000;
    auto payload = [](int i) {
        return std::string(static_cast<std::size_t>(i % 3000), static_cast<char>('a' + i % 26));
    };

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeEnds[0]);
        auto opened = SqlitePreferenceStore::Open(m_File.string());
        if (opened.index() != 0) {
            _exit(2);
        }
        auto& prefs = *std::get<0>(opened);
        try {
            for (int i = 0; i < BurstLimit; ++i) {
                prefs.SetString("Burst." + std::to_string(i), payload(i));
                prefs.SetInt("Burst.Count", i + 1);
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) {
                    _exit(3);
                }
            }
        } catch (...) {
            _exit(4);
        }
        _exit(0);
    }
    close(pipeEnds[1]);

    std::vector<int> reported;
    int index = 0;
    while (reported.size() < KillAfter && read(pipeEnds[0], &index, sizeof index) == sizeof index) {
        reported.push_back(index);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Reports already in the pipe were sent after their writes returned.
    while (read(pipeEnds[0], &index, sizeof index) == sizeof index) {
        reported.push_back(index);
    }
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended before the kill, exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_GE(reported.size(), static_cast<std::size_t>(KillAfter));

    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    for (int i : reported) {
        ASSERT_EQ(prefs->GetString("Burst." + std::to_string(i)), payload(i)) << "key " << i;
    }
    EXPECT_GE(prefs->GetInt("Burst.Count", 0), reported.back() + 1);
}

// A long run of writes, with neither Save nor closing, ends up in the database file alone: the checkpoint thread
// folded the log into it.
TEST_F(PreferenceStoreTest, ALongRunOfWritesIsFoldedIntoTheFileInTheBackground) {
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    constexpr int Count = 3000;
    for (int i = 0; i < Count; ++i) {
        prefs->SetString("Key." + std::to_string(i), LargeValue(i));
    }
    // The checkpoint runs on its own time; the first writes are in the file once it has run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!KeysInTheFileAlone(m_File).contains("Key.0") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(KeysInTheFileAlone(m_File).contains("Key.0"));
}

// Save and closing while the checkpoint thread is in the middle of a checkpoint (held in a flush for a moment)
// wait for it and then fold everything in: Save does not fail, closing joins the thread cleanly.
TEST_F(PreferenceStoreTest, SaveAndClosingWaitForACheckpointInProgress) {
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "Save");
        fs::remove_all(m_Dir);
        fs::create_directory(m_Dir);
        CheckpointGate gate(CheckpointGate::Mode::Hold);
        auto prefs = OpenStore(m_File);
        ASSERT_NE(prefs, nullptr);
        const int written = WriteUntilTheGateIsReached(*prefs, gate);
        ASSERT_TRUE(gate.Reached()) << "no checkpoint after " << written << " writes";

        std::thread release([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate.Release();
        });
        if (closing) {
            prefs.reset();
        } else {
            EXPECT_NO_THROW(prefs->Save());
        }
        release.join();

        const std::set<std::string> keys = KeysInTheFileAlone(m_File);
        EXPECT_EQ(keys.size(), static_cast<std::size_t>(written));
        EXPECT_TRUE(keys.contains("Key." + std::to_string(written - 1)));
    }
}

// A checkpoint the thread cannot make is logged on the writer's side, once for its cause, and loses nothing.
TEST_F(PreferenceStoreTest, AFailedBackgroundCheckpointIsLoggedOnceAndLosesNothing) {
    CheckpointGate gate(CheckpointGate::Mode::Fail);
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    framework::LogCapture log;
    int written = WriteUntilTheGateIsReached(*prefs, gate);
    ASSERT_TRUE(gate.Reached()) << "no checkpoint after " << written << " writes";
    // Each write past the threshold tries again; the failure reaches the log at a write after it happened.
    for (int more = 0; more < 2000 && log.Lines().empty(); ++more, ++written) {
        prefs->SetString("Key." + std::to_string(written), LargeValue(written));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int more = 0; more < 200; ++more, ++written) {
        prefs->SetString("Key." + std::to_string(written), LargeValue(written));
    }
    ASSERT_EQ(log.Lines().size(), 1u) << "logged once";
    EXPECT_NE(log.Lines()[0].find("ERROR Preference store \"" + m_File.string() +
                                  "\": cannot fold the write-ahead log into the file in the background (disk I/O"),
              std::string::npos)
        << log.Lines()[0];

    gate.Release();
    prefs->Save();
    EXPECT_EQ(KeysInTheFileAlone(m_File).size(), static_cast<std::size_t>(written));
}

// Another process holding the write lock makes a write fail: the failure names the file and the key, and the
// store goes on working once the lock is gone.
TEST_F(PreferenceStoreTest, RefusedWriteReportsAndTheStoreRecovers) {
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("Coins", 10);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_File.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        prefs->SetInt("Coins", 20);
        ADD_FAILURE() << "the write went through a held lock";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(m_File.string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("\"Coins\": database is locked"), std::string::npos) << error.what();
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_EQ(prefs->GetInt("Coins", 0), 10);
    prefs->SetInt("Coins", 30);
    EXPECT_EQ(prefs->GetInt("Coins", 0), 30);
}

// A lock that another connection holds for a moment (an outside tool) is waited for: the write goes through.
TEST_F(PreferenceStoreTest, AWriteWaitsForALockHeldForAMoment) {
    auto prefs = OpenStore(m_File);
    ASSERT_NE(prefs, nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_File.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(prefs->SetInt("Coins", 20));
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(prefs->GetInt("Coins", 0), 20);
}

// A file that is there but is no usable store gets a message naming it and the cause, and keeps its bytes.
struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* cause;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedFileTest : public StoreFolder, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, OpenRefusesAndLeavesTheBytes) {
    GetParam().make(m_File);
    const std::string before = ReadBytes(m_File);
    const std::set<std::string> files = FileNames(m_Dir);

    const std::string error = OpenError(m_File);
    EXPECT_NE(error.find(m_File.string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().cause), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(m_File), before);
    EXPECT_EQ(FileNames(m_Dir), files) << "nothing is left beside the file";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedCase{"RandomBytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192)); },
                                  "file is not a database"},
                      DamagedCase{"ShortText", [](const fs::path& f) { WriteBytes(f, "Coins=12\n"); },
                                  "file is not a database"},
                      DamagedCase{"StoreWithDamagedTable",
                                  [](const fs::path& f) {
                                      {
                                          auto prefs = OpenStore(f);
                                          ASSERT_NE(prefs, nullptr);
                                          for (int i = 0; i < 200; ++i) {
                                              prefs->SetString("Key." + std::to_string(i), std::string(100, 'x'));
                                          }
                                      }
                                      // Page 2 onwards holds the table; page 1 (the header and schema) stays valid.
                                      WriteBytes(f, RandomBytes(8192), 4096);
                                  },
                                  "database disk image is malformed"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A place the store cannot be created or written.
struct UnwritableCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // returns the store path
    const char* cause;
    bool permissionBased;  // root writes regardless of permissions
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class UnwritableLocationTest : public StoreFolder, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableLocationTest, OpenRefusesNamingTheFile) {
    if (GetParam().permissionBased && geteuid() == 0) {
        GTEST_SKIP() << "running as root, which ignores file permissions";
    }
    const fs::path file = GetParam().make(m_Dir);
    const std::string before = fs::exists(file) ? ReadBytes(file) : std::string();
    const std::set<std::string> files = FileNames(file.parent_path());

    const std::string error = OpenError(file);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().cause), std::string::npos) << error;
    if (fs::exists(file)) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(FileNames(file.parent_path()), files) << "nothing is left beside the file";
}

// A store with one value, made before the permissions are taken away.
fs::path MakeStoreWithValue(const fs::path& dir) {
    fs::path file = dir / SqlitePreferenceStore::FileName;
    auto prefs = OpenStore(file);
    if (prefs != nullptr) {
        prefs->SetInt("Coins", 5);
    }
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableLocationTest,
    ::testing::Values(UnwritableCase{"MissingFolder", [](const fs::path& d) { return d / "missing" / "prefs.db"; },
                                     "No such file or directory", false},
                      UnwritableCase{"FolderIsAFile",
                                     [](const fs::path& d) {
                                         WriteBytes(d / "data", "not a folder");
                                         return d / "data" / "prefs.db";
                                     },
                                     "Not a directory", false},
                      UnwritableCase{"ReadOnlyFolder",
                                     [](const fs::path& d) {
                                         fs::create_directory(d / "data");
                                         fs::permissions(d / "data", fs::perms::owner_read | fs::perms::owner_exec);
                                         return d / "data" / "prefs.db";
                                     },
                                     "no permission to write in the folder", true},
                      UnwritableCase{"ReadOnlyFolderWithStore",
                                     [](const fs::path& d) {
                                         fs::create_directory(d / "data");
                                         fs::path file = MakeStoreWithValue(d / "data");
                                         fs::permissions(d / "data", fs::perms::owner_read | fs::perms::owner_exec);
                                         return file;
                                     },
                                     "no permission to write in the folder", true},
                      UnwritableCase{"ReadOnlyFile",
                                     [](const fs::path& d) {
                                         fs::path file = MakeStoreWithValue(d);
                                         fs::permissions(file, fs::perms::owner_read);
                                         return file;
                                     },
                                     "read-only", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
