// The cost of the game's writes to the preference store against raw SQLite in the same run, on the same file
// system. The unit is a checkout: the coin balance and the score, two decimal texts under their keys, as the
// game writes them once a burger is paid. Raw SQLite (one cached prepared UPSERT, WAL) runs each durability
// choice a store could make:
//   - two commits with synchronous FULL (a flush per commit; the store's former setting),
//   - both writes in one transaction with FULL (a frame's writes grouped: one flush per frame that writes),
//   - two commits with synchronous NORMAL (no flush at a commit), with SQLite's automatic checkpoint (which
//     flushes inside a commit once the log is long) and without it (the store's setting: its checkpoints run on
//     a thread of their own).
// The per-key loops compare a single setter with the plain UPSERT in the two settings.
// The files live in a fresh folder under $TMPDIR (or /tmp); point TMPDIR at the disk to be measured.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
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

// The balance after the i-th checkout: a game-sized amount of 16 to 19 digits.
std::string Amount(long long i) { return std::to_string(1'000'000'000'000'000LL + i * 37); }

// Raw SQLite: the least a program can do per key write, in WAL mode with the given synchronous setting.
class RawStore {
public:
    RawStore(const fs::path& file, const char* synchronous, bool autoCheckpoint = true) {
        const std::string setup = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = ") + synchronous +
                                  (autoCheckpoint ? "" : "; PRAGMA wal_autocheckpoint = 0") +
                                  "; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
        if (sqlite3_open(file.c_str(), &m_Db) != SQLITE_OK ||
            sqlite3_exec(m_Db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(m_Db,
                               "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                               -1, &m_Upsert, nullptr) != SQLITE_OK) {
            m_Error = sqlite3_errmsg(m_Db);
        }
    }
    ~RawStore() {
        sqlite3_finalize(m_Upsert);
        sqlite3_close(m_Db);
    }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // Empty while every statement went through.
    const std::string& Error() const { return m_Error; }

    void Set(const std::string& key, const std::string& text) {
        Step(key, [&] { Bind(text); });
    }
    void Set(const std::string& key, int value) {
        Step(key, [&] { sqlite3_bind_int(m_Upsert, 2, value); });
    }
    void Execute(const char* sql) {
        if (sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) m_Error = sqlite3_errmsg(m_Db);
    }

private:
    void Bind(const std::string& text) {
        sqlite3_bind_text(m_Upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    template <typename BindValue>
    void Step(const std::string& key, BindValue bindValue) {
        sqlite3_bind_text(m_Upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        bindValue();
        if (sqlite3_step(m_Upsert) != SQLITE_DONE) m_Error = sqlite3_errmsg(m_Db);
        sqlite3_reset(m_Upsert);
    }

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    std::string m_Error;
};

std::unique_ptr<store::SqlitePreferenceStore> OpenStore(benchmark::State& state, const fs::path& file) {
    auto opened = store::SqlitePreferenceStore::Open(file.string());
    if (const auto* error = std::get_if<std::string>(&opened)) {
        state.SkipWithError(error->c_str());
        return nullptr;
    }
    return std::move(std::get<0>(opened));
}

void CheckoutStore(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = OpenStore(state, folder.File());
    if (!prefs) return;
    long long i = 0;
    for (auto _ : state) {
        prefs->SetString("TotalScore", Amount(i));
        prefs->SetString("CoinCount", Amount(i + 1));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

enum class Grouping { CommitEach, OneTransaction };

void CheckoutRaw(benchmark::State& state, const char* synchronous, Grouping grouping, bool autoCheckpoint = true) {
    ScratchFolder folder;
    RawStore raw(folder.File(), synchronous, autoCheckpoint);
    long long i = 0;
    for (auto _ : state) {
        if (grouping == Grouping::OneTransaction) raw.Execute("BEGIN");
        raw.Set("TotalScore", Amount(i));
        raw.Set("CoinCount", Amount(i + 1));
        if (grouping == Grouping::OneTransaction) raw.Execute("COMMIT");
        if (!raw.Error().empty()) {
            state.SkipWithError(raw.Error().c_str());
            break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void StoreSetInt(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = OpenStore(state, folder.File());
    if (!prefs) return;
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        prefs->SetInt(keys[static_cast<std::size_t>(i % KeyCount)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void PlainUpsert(benchmark::State& state, const char* synchronous) {
    ScratchFolder folder;
    RawStore raw(folder.File(), synchronous);
    const auto keys = Keys();
    int i = 0;
    for (auto _ : state) {
        raw.Set(keys[static_cast<std::size_t>(i % KeyCount)], i);
        if (!raw.Error().empty()) {
            state.SkipWithError(raw.Error().c_str());
            break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// Save, as on the host's pause: the log folded into the file with a flush, after a minute of checkouts (51).
void StoreSaveAfterAMinuteOfCheckouts(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = OpenStore(state, folder.File());
    if (!prefs) return;
    long long i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int checkout = 0; checkout < 51; ++checkout, ++i) {
            prefs->SetString("TotalScore", Amount(i));
            prefs->SetString("CoinCount", Amount(i + 1));
        }
        state.ResumeTiming();
        prefs->Save();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(CheckoutStore);
BENCHMARK_CAPTURE(CheckoutRaw, FullTwoCommits, "FULL", Grouping::CommitEach);
BENCHMARK_CAPTURE(CheckoutRaw, FullOneTransaction, "FULL", Grouping::OneTransaction);
BENCHMARK_CAPTURE(CheckoutRaw, NormalTwoCommits, "NORMAL", Grouping::CommitEach);
BENCHMARK_CAPTURE(CheckoutRaw, NormalTwoCommitsNoCheckpoint, "NORMAL", Grouping::CommitEach, false);
BENCHMARK(StoreSetInt);
BENCHMARK_CAPTURE(PlainUpsert, SynchronousFull, "FULL");
BENCHMARK_CAPTURE(PlainUpsert, SynchronousNormal, "NORMAL");
// A fixed count: the untimed checkouts would otherwise make the run long.
BENCHMARK(StoreSaveAfterAMinuteOfCheckouts)->Iterations(200);

BENCHMARK_MAIN();
