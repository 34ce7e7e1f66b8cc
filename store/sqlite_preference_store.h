// The durable preference store: one SQLite database file in WAL mode holding a table of key -> (type, value).
// Every setter is its own committed transaction, so a crash or a kill of the process loses nothing already set;
// Save and closing also flush it to the disk. A stored value of another type than the getter reads (an edited
// file) is logged once with its key, read as absent and kept.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "framework/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class SqlitePreferenceStore final : public framework::IPreferenceStore {
public:
    // The file name of the store inside the application's data folder.
    static constexpr const char* FileName = "prefs.db";

    // Opens the store at `path`, creating an empty one when no file is there. On failure the result holds a
    // message naming the file and the cause; the file on disk is left exactly as it was.
    static std::variant<std::unique_ptr<SqlitePreferenceStore>, std::string> Open(const std::string& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A read or write the database refuses (disk full, I/O error, file locked by another process for longer
    // than a moment) throws std::runtime_error naming the file, the key and the cause.
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

    const std::string& Path() const { return m_Path; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    explicit SqlitePreferenceStore(std::string path);

    // Runs the cached lookup of `key`; calls `read` with the statement positioned on the row when there is one.
    template <typename Read>
    void Lookup(const std::string& key, Read&& read) const;
    void Upsert(const std::string& key, const char* type, const std::variant<long long, std::string>& value);
    // Steps `statement` once: true on a row. A refusal throws naming the file, the action and the key if any.
    bool Step(sqlite3_stmt* statement, const char* action, const std::string* key) const;
    // The row's integer when it holds `type` as an integer within [low, high]; otherwise reported, none.
    std::optional<long long> StoredInteger(const std::string& key, sqlite3_stmt* row, const char* type, long long low,
                                           long long high) const;
    // Logs, once per key, a stored value that does not read as the getter's type.
    void ReportUnreadable(const std::string& key, sqlite3_stmt* row, const std::string& cause) const;

    std::string m_Path;
    // Declared before the statements so that it is closed after they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> m_Db;
    Statement m_Select;
    Statement m_Upsert;
    Statement m_Delete;
    Statement m_DeleteAll;
    mutable std::set<std::string> m_ReportedKeys;
};

}  // namespace store
