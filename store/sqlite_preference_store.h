// The durable preference store: one SQLite database file in WAL mode holding a table of key -> (type, value).
// Every setter is its own committed transaction, so a crash or a kill of the process loses nothing already set;
// Save and closing also flush it to the disk. Folding the log into the file (a checkpoint, with its flushes) is
// left to a background thread with a connection of its own, woken once the log has grown past a threshold; its
// failure is logged on the caller's thread at the next write, Save or closing. The one flush left to the caller
// is SQLite's of the log's new header when a commit starts a fully copied log over (rare: the threshold is
// large). A stored value of another type than the getter reads (an edited file) is logged once with its key,
// read as absent and kept.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

    // Called by SQLite on the caller's thread after each commit with the log's size in pages; wakes the
    // checkpoint thread once the log has reached the threshold.
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    // The checkpoint thread: waits to be woken, checkpoints without ever blocking a writer, until stopped.
    void CheckpointLoop();
    // Logs, once per cause, what the checkpoint thread could not do.
    void ReportCheckpointFailure();

    std::string m_Path;
    // Declared before the statements so that it is closed after they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> m_Db;
    Statement m_Select;
    Statement m_Upsert;
    Statement m_Delete;
    Statement m_DeleteAll;
    mutable std::set<std::string> m_ReportedKeys;

    // The checkpoint thread's own connection to the file, used by that thread only.
    std::unique_ptr<sqlite3, DatabaseCloser> m_CheckpointDb;
    // Held around every checkpoint, so that Save waits for one in progress instead of failing.
    std::mutex m_CheckpointMutex;
    // Set by OnCommit to wake the thread (and by StopCheckpoints), cleared by the thread when it wakes.
    std::atomic<bool> m_CheckpointWanted{false};
    std::atomic<bool> m_Stopping{false};
    // The last failure of the thread, waiting to be logged; guarded by m_FailureMutex.
    std::mutex m_FailureMutex;
    std::string m_Failure;
    std::atomic<bool> m_FailureWaiting{false};
    std::set<std::string> m_ReportedFailures;
    std::thread m_CheckpointThread;
};

}  // namespace store
