// The SQLite preference store: opening with the checks that keep a bad file untouched, the cached statements
// behind every getter and setter, and the checkpoint thread.
#include "store/sqlite_preference_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/log.h"

namespace store {

namespace {

// Type tags of the `type` column.
constexpr const char* IntType = "int";
constexpr const char* FloatType = "float";
constexpr const char* StringType = "string";

// How long a write waits for a lock that another connection holds (an outside reader or tool) before it fails.
constexpr int BusyTimeoutMilliseconds = 1000;
// The page size of a new store. Its table is small, and a commit writes the page it changed into the log with a
// checksum over the whole page, so a small page makes every commit cheaper. A store created with another page
// size keeps it (SQLite ignores the setting once the file has pages).
constexpr const char* NewStorePageSize = "PRAGMA page_size = 1024";
// The log's size in pages from which the checkpoint thread folds it into the file.
constexpr int CheckpointThresholdPages = 4000;
// The longest stored text a log line quotes in full.
constexpr std::size_t QuotedTextLimit = 40;

// The SQLite message, with the operating system's reason when a system call failed ("Permission denied").
std::string Cause(sqlite3* db) {
    if (db == nullptr) {
        return "out of memory";
    }
    std::string cause = sqlite3_errmsg(db);
    if (int error = sqlite3_system_errno(db); error != 0) {
        cause += " (" + std::string(std::strerror(error)) + ")";
    }
    return cause;
}

// SQLite creates files beside the store (the store itself, its log and its shared-memory index). When the folder
// forbids that, SQLite's message points elsewhere ("No such file or directory" from its read-only retry,
// "attempt to write a readonly database"), so the folder is named instead.
std::optional<std::string> FolderPermissionCause(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (access(folder.c_str(), W_OK) != 0 && errno == EACCES) {
        return "no permission to write in the folder \"" + folder.string() + "\"";
    }
    return std::nullopt;
}

// The helpers of Open throw std::runtime_error with the SQLite cause when a statement is refused.

// A compiled statement that the caller finalizes.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(Cause(db));
    }
    return statement;
}

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(Cause(db));
    }
}

// The text of the first column of the first row that `sql` answers.
std::string FirstText(sqlite3* db, const char* sql) {
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(Prepare(db, sql), &sqlite3_finalize);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        throw std::runtime_error(Cause(db));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text != nullptr ? text : "";
}

// Clears a statement's state when a lookup or write leaves, also by an exception.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : m_Statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_Statement;
};

bool HasType(sqlite3_stmt* row, const char* type) {
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return stored != nullptr && std::strcmp(stored, type) == 0;
}

// The stored value as a log line shows it: a number as it is, a text quoted (cut when long), a blob by its size.
std::string Shown(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(row, 1));
    case SQLITE_FLOAT: return fmt::format("{}", sqlite3_column_double(row, 1));
    case SQLITE_BLOB: return "a blob of " + std::to_string(sqlite3_column_bytes(row, 1)) + " bytes";
    case SQLITE_NULL: return "null";
    default: break;
    }
    std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                     static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    if (text.size() <= QuotedTextLimit) return "'" + text + "'";
    return "'" + text.substr(0, QuotedTextLimit) + "...' (" + std::to_string(text.size()) + " characters)";
}

const char* ColumnTypeName(int columnType) {
    switch (columnType) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_BLOB: return "a blob";
    case SQLITE_NULL: return "null";
    default: return "a text";
    }
}

// Why the row does not read as `type` held in a `columnType` column.
std::string Mismatch(sqlite3_stmt* row, const char* type, int columnType) {
    if (!HasType(row, type)) {
        const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        return std::string("stored as ") + (stored != nullptr ? stored : "no type") + ", read as " + type;
    }
    const int held = sqlite3_column_type(row, 1);
    return held == columnType ? std::string() : std::string(type) + " value held as " + ColumnTypeName(held);
}

}  // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : m_Path(std::move(path)) {}

// Closing an opened store stops the checkpoint thread (a checkpoint in progress ends first), then flushes what is
// committed (a refusal changes nothing: every value is committed already); a refused file is closed untouched.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (m_CheckpointThread.joinable()) {
        m_Stopping.store(true);
        m_CheckpointWanted.store(true);
        m_CheckpointWanted.notify_one();
        m_CheckpointThread.join();
    }
    m_CheckpointDb.reset();
    ReportCheckpointFailure();
    if (m_Upsert) {
        sqlite3_wal_checkpoint_v2(m_Db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

std::variant<std::unique_ptr<SqlitePreferenceStore>, std::string> SqlitePreferenceStore::Open(const std::string& path) {
    auto failure = [&path](const std::string& cause) {
        return "Cannot open the preference store \"" + path + "\": " + cause;
    };

    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
    sqlite3* db = nullptr;
    int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->m_Db.reset(db);
    if (opened != SQLITE_OK) {
        return failure(FolderPermissionCause(path).value_or(Cause(db)));
    }
    // SQLite falls back to read-only when the file is write-protected; a store that cannot keep writes is
    // refused before anything reads it, since reading a store in WAL mode creates its log beside it.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return failure("the file is read-only (no permission to write it)");
    }
    sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);

    try {
        // The whole file is checked before anything is written to it (a preference store is small): a file
        // that is not a database or is damaged stops here, before write-ahead logging or the table creation
        // could touch it.
        if (std::string verdict = FirstText(db, "PRAGMA quick_check(1)"); verdict != "ok") {
            return failure("database disk image is malformed (" + verdict + ")");
        }
        Execute(db, NewStorePageSize);
        if (std::string journal = FirstText(db, "PRAGMA journal_mode = WAL"); journal != "wal") {
            return failure("cannot switch to write-ahead logging (journal mode stays \"" + journal + "\")");
        }

        // NORMAL: a commit is in the write-ahead log, in the operating system's cache, when its setter
        // returns, so it survives a kill of the process; only a power cut can drop the last commits. Save (on
        // the host's pause) and closing fold the log into the file with a flush, so they are durable then.
        // FULL would flush on every commit, the cost of a frame that writes (bench/preference_store.cpp).
        Execute(db, "PRAGMA synchronous = NORMAL");
        Execute(db,
                "CREATE TABLE IF NOT EXISTS preferences ("
                "  key TEXT PRIMARY KEY NOT NULL,"
                "  type TEXT NOT NULL,"
                "  value NOT NULL"
                ") WITHOUT ROWID");

        store->m_Select.reset(Prepare(db, "SELECT type, value FROM preferences WHERE key = ?1"));
        store->m_Upsert.reset(Prepare(db,
                                      "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"));
        store->m_Delete.reset(Prepare(db, "DELETE FROM preferences WHERE key = ?1"));
        store->m_DeleteAll.reset(Prepare(db, "DELETE FROM preferences"));

        // SQLite's automatic checkpoint would run inside a setter once the log is long, with the flushes of the
        // log and the file; the hook replaces it and hands the checkpoints to a thread with its own connection,
        // opened only now that the file has passed the checks.
        sqlite3* checkpointDb = nullptr;
        opened = sqlite3_open_v2(path.c_str(), &checkpointDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        store->m_CheckpointDb.reset(checkpointDb);
        if (opened != SQLITE_OK) {
            throw std::runtime_error("cannot open the checkpoint connection: " + Cause(checkpointDb));
        }
        Execute(checkpointDb, "PRAGMA synchronous = NORMAL");
        sqlite3_wal_hook(db, &SqlitePreferenceStore::OnCommit, store.get());
        store->m_CheckpointThread = std::thread(&SqlitePreferenceStore::CheckpointLoop, store.get());
    } catch (const std::runtime_error& error) {
        auto folder = FolderPermissionCause(path);
        return failure(folder ? *folder + " (" + error.what() + ")" : error.what());
    }
    return store;
}

int SqlitePreferenceStore::OnCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
    auto* store = static_cast<SqlitePreferenceStore*>(self);
    if (pages >= CheckpointThresholdPages && !store->m_CheckpointWanted.exchange(true)) {
        store->m_CheckpointWanted.notify_one();
    }
    return SQLITE_OK;
}

// A passive checkpoint copies what no reader still needs and never waits for a lock, so the caller's writes go
// on meanwhile; the frames they add are folded in at the next wake. SQLITE_BUSY means that another connection
// (Save waits on the mutex, so an outside tool) checkpoints at that moment: the next commit wakes the thread
// again.
void SqlitePreferenceStore::CheckpointLoop() {
    for (;;) {
        m_CheckpointWanted.wait(false);
        m_CheckpointWanted.store(false);
        if (m_Stopping.load()) {
            return;
        }
        std::lock_guard lock(m_CheckpointMutex);
        int done =
            sqlite3_wal_checkpoint_v2(m_CheckpointDb.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (done != SQLITE_OK && done != SQLITE_BUSY) {
            std::lock_guard failureLock(m_FailureMutex);
            m_Failure = Cause(m_CheckpointDb.get());
            m_FailureWaiting.store(true);
        }
    }
}

// The framework's log is written from the caller's thread only.
void SqlitePreferenceStore::ReportCheckpointFailure() {
    if (!m_FailureWaiting.load(std::memory_order_relaxed)) {
        return;
    }
    std::string failure;
    {
        std::lock_guard lock(m_FailureMutex);
        failure = std::exchange(m_Failure, std::string());
        m_FailureWaiting.store(false);
    }
    if (m_ReportedFailures.insert(failure).second) {
        framework::Log::Error(
            "Preference store \"{0}\": cannot fold the write-ahead log into the file in the background ({1}); "
            "every write stays in the log.",
            m_Path, failure);
    }
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement, const char* action, const std::string* key) const {
    int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW) {
        return true;
    }
    if (stepped == SQLITE_DONE) {
        return false;
    }
    std::string what = key != nullptr ? std::string(action) + " \"" + *key + "\"" : std::string(action);
    throw std::runtime_error("Preference store \"" + m_Path + "\": cannot " + what + ": " + Cause(m_Db.get()));
}

template <typename Read>
void SqlitePreferenceStore::Lookup(const std::string& key, Read&& read) const {
    sqlite3_stmt* select = m_Select.get();
    ResetOnExit reset(select);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (Step(select, "read", &key)) {
        read(select);
    }
}

void SqlitePreferenceStore::Upsert(const std::string& key, const char* type,
                                   const std::variant<long long, std::string>& value) {
    ReportCheckpointFailure();
    sqlite3_stmt* upsert = m_Upsert.get();
    ResetOnExit reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, type, -1, SQLITE_STATIC);
    if (const auto* number = std::get_if<long long>(&value)) {
        sqlite3_bind_int64(upsert, 3, *number);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Step(upsert, "write", &key);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    bool found = false;
    Lookup(key, [&found](sqlite3_stmt*) { found = true; });
    return found;
}

void SqlitePreferenceStore::ReportUnreadable(const std::string& key, sqlite3_stmt* row,
                                             const std::string& cause) const {
    if (!m_ReportedKeys.insert(key).second) {
        return;
    }
    framework::Log::Error("Saved value {0} of key '{1}' can not be read ({2}); it is read as absent and kept.",
                          Shown(row), key, cause);
}

std::optional<long long> SqlitePreferenceStore::StoredInteger(const std::string& key, sqlite3_stmt* row,
                                                              const char* type, long long low, long long high) const {
    std::string cause = Mismatch(row, type, SQLITE_INTEGER);
    if (cause.empty()) {
        long long value = sqlite3_column_int64(row, 1);
        if (value >= low && value <= high) {
            return value;
        }
        cause = std::string("outside the ") + type + " range";
    }
    ReportUnreadable(key, row, cause);
    return std::nullopt;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    int result = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (auto stored =
                StoredInteger(key, row, IntType, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
            result = static_cast<int>(*stored);
        }
    });
    return result;
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Upsert(key, IntType, static_cast<long long>(value));
}

// A float is stored as its 32 bits in an integer rather than as a real: SQLite stores a NaN real as NULL,
// while the bits come back exactly, whatever the value.
float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    float result = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (auto stored = StoredInteger(key, row, FloatType, 0, std::numeric_limits<std::uint32_t>::max())) {
            result = std::bit_cast<float>(static_cast<std::uint32_t>(*stored));
        }
    });
    return result;
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    Upsert(key, FloatType, static_cast<long long>(std::bit_cast<std::uint32_t>(value)));
}

std::optional<std::string> SqlitePreferenceStore::GetString(const std::string& key) const {
    std::optional<std::string> result;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (std::string cause = Mismatch(row, StringType, SQLITE_TEXT); !cause.empty()) {
            ReportUnreadable(key, row, cause);
            return;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        result.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    });
    return result;
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Upsert(key, StringType, value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    ReportCheckpointFailure();
    sqlite3_stmt* remove = m_Delete.get();
    ResetOnExit reset(remove);
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Step(remove, "delete", &key);
}

void SqlitePreferenceStore::DeleteAll() {
    ReportCheckpointFailure();
    ResetOnExit reset(m_DeleteAll.get());
    Step(m_DeleteAll.get(), "delete all keys", nullptr);
}

// Every write is committed already; Save folds the write-ahead log into the database file with a flush, so that
// every value is on the disk and the file alone (for example a backup copy of it) holds it. A checkpoint of the
// thread in progress is waited for rather than failing.
void SqlitePreferenceStore::Save() {
    ReportCheckpointFailure();
    std::lock_guard lock(m_CheckpointMutex);
    if (sqlite3_wal_checkpoint_v2(m_Db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error("Preference store \"" + m_Path + "\": cannot save: " + Cause(m_Db.get()));
    }
}

}  // namespace store
