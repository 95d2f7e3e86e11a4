#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yuki {

// The save store on disk: one SQLite table (key, type tag, value as JSON) in write-ahead-log mode with
// full sync. Saves and deletes gather in memory until Commit writes them all in one transaction, so a
// crash or power cut leaves the save as it was before them or after, never between. A commit that fails
// (a full disk) keeps them owed: loads still answer them, and the next commit writes them with its own.
// Closing the store commits what is left.
//
// A file that is not a database, has another table layout or fails the integrity check is renamed
// aside (with its -wal and -shm) as "<file>.broken-<UTC time>", one log line says so, and a fresh
// store starts in its place.
class SqliteSaveStore final : public SaveStore {
  public:
    explicit SqliteSaveStore(std::filesystem::path path);
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    // False when neither the save nor a fresh store could be opened (say, the folder cannot be
    // made); then every save fails and every load is missing, each with a log line.
    bool isOpen() const { return _db != nullptr; }
    // True when the save could only be opened for reading (a full disk, a folder without write
    // permission): loads answer from it, every save and delete fails with a log line.
    bool isReadOnly() const { return _readOnly; }
    const std::filesystem::path& path() const { return _path; }
    // Called after each commit that landed, the file already holding it; a browser host copies the
    // file out to lasting storage then.
    void SetCommitListener(std::function<void()> listener) { _onCommit = std::move(listener); }

    bool HasKey(std::string_view key) const override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Commit() override;
    void RequestCheckpoint() override { _checkpointDue = true; }
    // Saves and deletes not yet in the file: those of this frame and those a failed commit left owed.
    std::size_t pendingCount() const { return _pending.size(); }

  protected:
    void endOfFrame(bool sceneChanged) override;
    bool writeRow(std::string_view key, const Row& row) override;
    std::optional<Row> readRow(std::string_view key) const override;

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class OpenResult { Ok, Unreadable, Failed };
    struct Outcome {
        OpenResult result;
        std::string reason;
    };

    void open();
    Outcome tryOpen();
    void openForReading(const std::string& writeFailure);
    Outcome tryOpenReadOnly();
    Outcome tryOpenAs(int flags, const std::string& name);
    std::string uriPath() const;
    Outcome failure(int code, std::string_view step) const;
    Outcome checkContents();
    bool hasExpectedLayout() const;
    bool prepareStatements();
    Statement prepare(const char* sql) const;
    std::optional<std::filesystem::path> setAside() const;
    std::filesystem::path asidePath() const;
    void close();
    void reportError(const std::string& action) const;

    // A save or delete waiting for its commit. A delete of a key that is saved again in the same commit
    // keeps `deleteFirst`, so the key takes a new place at the end of Keys(), as it would have at once.
    struct Pending {
        std::string key;
        bool deleteFirst = false;
        std::optional<Row> row;
    };
    Pending* findPending(std::string_view key);
    const Pending* findPending(std::string_view key) const;
    Pending& takePending(std::string_view key);
    void markFresh(std::string_view key);
    bool writePending(std::string& failedStep);
    void reportFailedCommit(const std::string& failedStep);
    void checkpoint();
    std::vector<std::string> storedKeys() const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    bool _readOnly = false;
    Statement _select;
    Statement _exists;
    Statement _upsert;
    Statement _delete;
    Statement _keys;
    std::function<void()> _onCommit;
    // In the order of the changes that place a key at the end of Keys().
    std::vector<Pending> _pending;
    // Keys saved or deleted since the last attempt to commit: what a failed attempt names in the log.
    std::vector<std::string> _fresh;
    bool _checkpointDue = false;
};

}  // namespace yuki
