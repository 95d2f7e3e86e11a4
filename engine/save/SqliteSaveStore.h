#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/save/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yuki {

// The save store on disk: one SQLite table (key, type tag, value as JSON) in write-ahead-log mode with
// full sync, every save its own committed transaction, so a crash or power cut leaves each key with
// either its old or its new value.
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
    // Called after each save or delete that was committed; a browser host copies the file out to
    // lasting storage then.
    void SetCommitListener(std::function<void()> listener) { _onCommit = std::move(listener); }

    bool HasKey(std::string_view key) const override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;

  protected:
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

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    bool _readOnly = false;
    Statement _select;
    Statement _exists;
    Statement _upsert;
    Statement _delete;
    Statement _keys;
    std::function<void()> _onCommit;
};

}  // namespace yuki
