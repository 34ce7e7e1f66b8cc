// Write latency per key of the preference store against a plain SQLite UPSERT loop (one cached prepared
// statement, autocommit, WAL) on the same file system in the same run. The plain loop runs with synchronous
// FULL, as the store does, and with NORMAL, to show what the stronger durability costs.
// The files live in a fresh folder under $TMPDIR (or /tmp); point TMPDIR at the disk to be measured.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int KeyCount = 1000;

// A fresh folder for one benchmark, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (fs::path(tmp != nullptr ? tmp : "/tmp") / "quillory_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a folder from " + pattern);
        }
        m_Path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(m_Path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path File() const { return m_Path / "prefs.db"; }

private:
    fs::path m_Path;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < KeyCount; ++i) {
        keys.push_back("Key." + std::to_string(i));
    }
    return keys;
}

void StoreSetInt(benchmark::State& state) {
    ScratchFolder folder;
    auto opened = store::SqlitePreferenceStore::Open(folder.File().string());
    if (const auto* error = std::get_if<std::string>(&opened)) {
        state.SkipWithError(error->c_str());
        return;
    }
    auto& prefs = *std::get<0>(opened);
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        prefs.SetInt(keys[static_cast<std::size_t>(i % KeyCount)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// The baseline: the least a program can do per durable key write with SQLite.
void PlainUpsert(benchmark::State& state, bool synchronousFull) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    std::string setup = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = ") +
                        (synchronousFull ? "FULL" : "NORMAL") +
                        "; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_open(folder.File().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           -1, &upsert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<std::size_t>(i % KeyCount)];
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, i);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(upsert);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(StoreSetInt);
BENCHMARK_CAPTURE(PlainUpsert, SynchronousFull, true);
BENCHMARK_CAPTURE(PlainUpsert, SynchronousNormal, false);

BENCHMARK_MAIN();
