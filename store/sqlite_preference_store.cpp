// The SQLite preference store: opening with the checks that keep a bad file untouched, and the cached
// statements behind every getter and setter.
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

namespace store {

namespace {

// Type tags of the `type` column.
constexpr const char* IntType = "int";
constexpr const char* FloatType = "float";
constexpr const char* StringType = "string";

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

// The stored integer when the row holds `type` as an integer within [low, high]; the file may have been
// edited outside the game, so the column is checked rather than trusted.
std::optional<long long> StoredInteger(sqlite3_stmt* row, const char* type, long long low, long long high) {
    if (!HasType(row, type) || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    long long value = sqlite3_column_int64(row, 1);
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : m_Path(std::move(path)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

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

    try {
        // The whole file is checked before anything is written to it (a preference store is small): a file
        // that is not a database or is damaged stops here, before write-ahead logging or the table creation
        // could touch it.
        if (std::string verdict = FirstText(db, "PRAGMA quick_check(1)"); verdict != "ok") {
            return failure("database disk image is malformed (" + verdict + ")");
        }
        // SQLite falls back to read-only when the file is write-protected; a store that cannot keep writes is
        // refused.
        if (sqlite3_db_readonly(db, "main") == 1) {
            return failure("the file is read-only (no permission to write it)");
        }
        if (std::string journal = FirstText(db, "PRAGMA journal_mode = WAL"); journal != "wal") {
            return failure("cannot switch to write-ahead logging (journal mode stays \"" + journal + "\")");
        }

        // FULL makes each commit wait until the log is on the disk. NORMAL would already survive a kill of the
        // process (in WAL mode a returned commit is in the operating system's cache), but FULL also keeps it
        // through a power cut; its cost, one flush per write (see bench/preference_store.cpp), is small at the
        // rate a game writes preferences.
        Execute(db, "PRAGMA synchronous = FULL");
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
    } catch (const std::runtime_error& error) {
        auto folder = FolderPermissionCause(path);
        return failure(folder ? *folder + " (" + error.what() + ")" : error.what());
    }
    return store;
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

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    int result = defaultValue;
    Lookup(key, [&result](sqlite3_stmt* row) {
        if (auto stored =
                StoredInteger(row, IntType, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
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
    Lookup(key, [&result](sqlite3_stmt* row) {
        if (auto stored = StoredInteger(row, FloatType, 0, std::numeric_limits<std::uint32_t>::max())) {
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
    Lookup(key, [&result](sqlite3_stmt* row) {
        if (HasType(row, StringType) && sqlite3_column_type(row, 1) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            result.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
        }
    });
    return result;
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Upsert(key, StringType, value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* remove = m_Delete.get();
    ResetOnExit reset(remove);
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Step(remove, "delete", &key);
}

void SqlitePreferenceStore::DeleteAll() {
    ResetOnExit reset(m_DeleteAll.get());
    Step(m_DeleteAll.get(), "delete all keys", nullptr);
}

// Every write is committed already; Save folds the write-ahead log into the database file, so that the file
// alone (for example a backup copy of it) holds every value.
void SqlitePreferenceStore::Save() {
    if (sqlite3_wal_checkpoint_v2(m_Db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error("Preference store \"" + m_Path + "\": cannot save: " + Cause(m_Db.get()));
    }
}

}  // namespace store
