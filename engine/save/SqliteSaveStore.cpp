#include "engine/save/SqliteSaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/save/SaveProbe.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

// SQLite retries for up to this long when another connection holds a lock, before it reports busy.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT "
    "NULL)";
// An upsert rather than INSERT OR REPLACE: replacing would delete the row and give the key a new
// rowid, moving it to the end of Keys().
constexpr const char* kUpsertRow =
    "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Resets the statement when the caller is done, so no read transaction stays open between calls.
class StatementUse {
  public:
    // The statement is only borrowed; the store keeps ownership and finalizes it in close().
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    bool Bind(int index, std::string_view text) {
        // A default string_view has a null pointer, which SQLite would bind as NULL; an empty text
        // is bound instead, since the columns are NOT NULL.
        const char* data = text.data() ? text.data() : "";
        // SQLITE_STATIC means SQLite does not copy the text, so the caller's string must live
        // until this object is destroyed.
        return sqlite3_bind_text64(_statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
               SQLITE_OK;
    }
    int Step() { return sqlite3_step(_statement); }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        if (!text) return {};
        // The length comes from SQLite rather than from a terminator, so zero bytes inside a text
        // are kept. The copy outlives the reset.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
    }
    int Int(int column) const { return sqlite3_column_int(_statement, column); }

  private:
    sqlite3_stmt* _statement;
};

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a statement that answers one text; the code is that of the step (SQLITE_ROW when it answered).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // After a failed prepare the statement is null, so there is nothing to finalize.
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        // The text belongs to the statement and must be copied before the finalize below.
        out = text ? text : "";
    }
    sqlite3_finalize(raw);
    return code;
}

// Only these two codes lead to the file being moved aside. Others, such as a lock or a missing
// permission, say nothing about its contents.
bool IsDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    // The format has no colons or slashes, so the stamp can be part of a file name.
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// The integrity check answers over several lines; the log wants one.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '\'').append(key).append(1, '\'');
    return quoted;
}

}  // namespace

void SqliteSaveStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSaveStore::SqliteSaveStore(std::filesystem::path path) : _path(std::move(path)) { open(); }

SqliteSaveStore::~SqliteSaveStore() {
    // Quitting: what the last frame left owed gets its last chance.
    if (_db) Commit();
    close();
}

void SqliteSaveStore::open() {
    // Only an Unreadable result lets the file be moved; Failed leaves it in place. The fresh store
    // gets one try, so this cannot loop.
    Outcome first = tryOpen();
    if (first.result == OpenResult::Ok) return;
    // A failed attempt can leave a connection and statements behind; they must go before the file
    // is moved or opened again.
    close();
    if (first.result == OpenResult::Failed) {
        openForReading(first.reason);
        return;
    }
    auto aside = setAside();
    if (!aside) {
        Log::Error("save: " + _path.string() + " is unreadable (" + first.reason +
                   ") and could not be moved aside");
        return;
    }
    Log::Info("save: " + _path.string() + " is unreadable (" + first.reason + "); kept as " +
              aside->string() + ", starting a fresh store");
    Outcome fresh = tryOpen();
    if (fresh.result == OpenResult::Ok) return;
    close();
    Log::Error("save: cannot open a fresh " + _path.string() + ": " + fresh.reason);
}

// A save that can be read but not written (a full disk, a folder without write permission) still
// shows the player their progress; only the saves of this session fail, each with its log line.
void SqliteSaveStore::openForReading(const std::string& writeFailure) {
    std::error_code error;
    // On an error file_size returns the largest possible value, which passes the test for > 0, so
    // the error must be checked as well. An empty file has no progress to show.
    bool hasSave = fs::file_size(_path, error) > 0 && !error;
    Outcome read = hasSave ? tryOpenReadOnly() : Outcome{OpenResult::Failed, "no save to read"};
    if (read.result == OpenResult::Ok) {
        // Set only after the open succeeds, because close() clears it.
        _readOnly = true;
        Log::Error("save: cannot write " + _path.string() + " (" + writeFailure +
                   "); progress is read from it, but nothing is saved");
        return;
    }
    close();
    Log::Error("save: cannot open " + _path.string() + ": " + writeFailure);
}

// Read-only through SQLite's locks first; without them (no -shm can be made) as an unchanging file,
// which is right only while no write-ahead log holds newer rows.
SqliteSaveStore::Outcome SqliteSaveStore::tryOpenReadOnly() {
    Outcome locked = tryOpenAs(SQLITE_OPEN_READONLY, _path.string());
    if (locked.result == OpenResult::Ok) return locked;
    close();
    std::error_code error;
    fs::path wal = _path;
    wal += "-wal";
    // The immutable mode ignores the log, so with rows waiting there it would show old progress.
    // The first failure is returned instead.
    if (fs::exists(wal, error) && fs::file_size(wal, error) > 0) return locked;
    // SQLITE_OPEN_URI is what makes SQLite read the name as a URI and heed the immutable
    // parameter.
    return tryOpenAs(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + uriPath() + "?immutable=1");
}

// Opens without creating a file or a table or setting the journal mode, since those may write. A
// file without the save table therefore fails at the statements.
SqliteSaveStore::Outcome SqliteSaveStore::tryOpenAs(int flags, const std::string& name) {
    int code = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    // SQLite usually gives a connection even when opening fails; failure() takes the message from
    // it, and the caller must still close it.
    if (code != SQLITE_OK) return failure(code, "open");
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    Outcome checked = checkContents();
    if (checked.result != OpenResult::Ok) return checked;
    if (!prepareStatements()) return {OpenResult::Failed, std::string("statements: ") + sqlite3_errmsg(_db)};
    return {OpenResult::Ok, {}};
}

// The path as a URI path: characters that mean something in a URI are escaped.
std::string SqliteSaveStore::uriPath() const {
    std::string out;
    // The byte must be unsigned, or bytes from 0x80 up would be negative and print as more than
    // two digits.
    for (unsigned char c : fs::absolute(_path).string()) {
        // A name like \"50%#1\" becomes \"50%25%231\", and each byte of a non-ASCII character is
        // escaped on its own. Slashes and spaces stay.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

SqliteSaveStore::Outcome SqliteSaveStore::tryOpen() {
    int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return failure(code, "open");
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    // Only reads until the file is known to be good, and no checkpoint on closing a bad one, so a file
    // set aside is kept exactly as it was found, with its -wal.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This must come before the journal mode and the table creation, which can write to the file.
    Outcome checked = checkContents();
    if (checked.result != OpenResult::Ok) return checked;
    // The file has passed, so closing may again move the log's contents into the main file.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::string mode;
    code = QueryText(_db, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_ROW) return failure(code, "journal mode");
    if (mode != "wal")
        Log::Info("save: write-ahead log not available for " + _path.string() + ", using " + mode);
    // With FULL, SQLite syncs the write-ahead log at each commit, so a finished save does not wait
    // for a later checkpoint to become durable.
    code = Execute(_db, "PRAGMA synchronous=FULL");
    if (code != SQLITE_OK) return failure(code, "synchronous mode");
    code = Execute(_db, kCreateTable);
    if (code != SQLITE_OK) return failure(code, "create table");
    // The layout has been checked and the table exists by now, so a statement that does not
    // compile is blamed on the file: Unreadable, not Failed as in tryOpenAs.
    if (!prepareStatements())
        return {OpenResult::Unreadable, std::string("statements: ") + sqlite3_errmsg(_db)};
    return {OpenResult::Ok, {}};
}

SqliteSaveStore::Outcome SqliteSaveStore::failure(int code, std::string_view step) const {
    // Without a connection, as when memory runs out, only the code's general text is available.
    std::string reason = std::string(step) + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    return {IsDamage(code) ? OpenResult::Unreadable : OpenResult::Failed, reason};
}

SqliteSaveStore::Outcome SqliteSaveStore::checkContents() {
    std::string verdict;
    int code = QueryText(_db, "PRAGMA integrity_check", verdict);
    if (code != SQLITE_ROW) return failure(code, "integrity check");
    // A sound database answers with the single row \"ok\"; otherwise the first row describes a
    // problem and goes into the reason.
    if (verdict != "ok") return {OpenResult::Unreadable, "integrity check: " + OneLine(verdict)};
    if (!hasExpectedLayout()) return {OpenResult::Unreadable, "unexpected table layout"};
    return {OpenResult::Ok, {}};
}

bool SqliteSaveStore::hasExpectedLayout() const {
    struct Column {
        const char* name;
        int primaryKey;
    };
    constexpr std::array<Column, 3> expected = {{{"key", 1}, {"type", 0}, {"value", 0}}};
    Statement info = prepare("PRAGMA table_info(save)");
    if (!info) return false;
    StatementUse use(info.get());
    std::size_t count = 0;
    while (use.Step() == SQLITE_ROW) {
        // A fourth column makes the layout foreign, and the check also keeps the index inside the
        // array.
        if (count == expected.size()) return false;
        const Column& want = expected[count++];
        // In table_info's rows, column 1 is the name, 2 the declared type and 5 the place in the
        // primary key, 0 for none. Order counts as well: type before key is refused.
        if (use.Text(1) != want.name || use.Text(2) != "TEXT" || use.Int(5) != want.primaryKey) return false;
    }
    // No table at all is a new file. Keys() lists in rowid order, so a table without rowids is not ours.
    if (count == 0) return true;
    // Compiling the query is test enough: on a table without rowids the name does not resolve and
    // prepare fails.
    return count == expected.size() && prepare("SELECT rowid FROM save") != nullptr;
}

bool SqliteSaveStore::prepareStatements() {
    // The column order here is the one readRow uses to fill a Row.
    _select = prepare("SELECT type, value FROM save WHERE key = ?1");
    _exists = prepare("SELECT 1 FROM save WHERE key = ?1");
    _upsert = prepare(kUpsertRow);
    _delete = prepare("DELETE FROM save WHERE key = ?1");
    _keys = prepare("SELECT key FROM save ORDER BY rowid");
    // The store counts as open only with all five, so the other methods test the connection and
    // not each statement.
    return _select && _exists && _upsert && _delete && _keys;
}

SqliteSaveStore::Statement SqliteSaveStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

std::optional<std::filesystem::path> SqliteSaveStore::setAside() const {
    // All three files get the same new base name, so SQLite can still match the log to its
    // database.
    fs::path aside = asidePath();
    // When any of the three cannot move, no fresh store starts: a stale -wal must never meet a new file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = _path;
        from += suffix;
        std::error_code error;
        // A missing -wal or -shm is normal and is skipped.
        if (!fs::exists(from, error)) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, error);
        if (error) return std::nullopt;
    }
    return aside;
}

std::filesystem::path SqliteSaveStore::asidePath() const {
    fs::path base = _path;
    base += ".broken-";
    base += UtcStamp();
    fs::path candidate = base;
    std::error_code error;
    // The first name has no number; if it is taken, \"-2\", \"-3\" and so on are tried. Each
    // starts again from the base, so the endings do not pile up.
    for (int n = 2; fs::exists(candidate, error); ++n) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

void SqliteSaveStore::close() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    _select.reset();
    _exists.reset();
    _upsert.reset();
    _delete.reset();
    _keys.reset();
    sqlite3_close(_db);
    // Null marks the store as closed and makes a second close() harmless, as SQLite ignores a null
    // connection.
    _db = nullptr;
    _readOnly = false;
}

void SqliteSaveStore::reportError(const std::string& action) const {
    Log::Error("save: " + action + " failed: " + (_db ? sqlite3_errmsg(_db) : "no store is open"));
}

bool SqliteSaveStore::HasKey(std::string_view key) const {
    if (const Pending* pending = findPending(key)) return pending->row.has_value();
    if (!_db) return false;
    StatementUse use(_exists.get());
    int code = use.Bind(1, key) ? use.Step() : SQLITE_TOOBIG;
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportError("look-up of " + Quoted(key));
    return code == SQLITE_ROW;
}

void SqliteSaveStore::Delete(std::string_view key) {
    SaveProbe::Changing("delete", key);
    if (!_db) {
        reportError("delete of " + Quoted(key));
        return;
    }
    Pending& pending = takePending(key);
    pending.deleteFirst = true;
    pending.row.reset();
}

std::vector<std::string> SqliteSaveStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& key : storedKeys()) {
        const Pending* pending = findPending(key);
        if (!pending || (!pending->deleteFirst && pending->row)) keys.push_back(std::move(key));
    }
    for (const Pending& pending : _pending) {
        if (pending.row && std::find(keys.begin(), keys.end(), pending.key) == keys.end())
            keys.push_back(pending.key);
    }
    return keys;
}

std::vector<std::string> SqliteSaveStore::storedKeys() const {
    std::vector<std::string> keys;
    if (!_db) return keys;
    StatementUse use(_keys.get());
    int code = SQLITE_ROW;
    while ((code = use.Step()) == SQLITE_ROW) keys.push_back(use.Text(0));
    if (code != SQLITE_DONE) reportError("listing the keys");
    return keys;
}

bool SqliteSaveStore::writeRow(std::string_view key, const Row& row) {
    SaveProbe::Changing("save", key);
    if (!_db) {
        reportError("save of " + Quoted(key));
        return false;
    }
    Pending* pending = findPending(key);
    if (pending && !pending->row) {
        // Deleted earlier in this commit: saved again, the key goes to the end, as a new one.
        Pending again{pending->key, true, row};
        _pending.erase(_pending.begin() + (pending - _pending.data()));
        _pending.push_back(std::move(again));
        markFresh(key);
    } else {
        takePending(key).row = row;
    }
    return true;
}

std::optional<SaveStore::Row> SqliteSaveStore::readRow(std::string_view key) const {
    if (const Pending* pending = findPending(key)) return pending->row;
    if (!_db) return std::nullopt;
    StatementUse use(_select.get());
    int code = use.Bind(1, key) ? use.Step() : SQLITE_TOOBIG;
    if (code == SQLITE_ROW) return Row{use.Text(0), use.Text(1)};
    if (code != SQLITE_DONE) reportError("load of " + Quoted(key));
    return std::nullopt;
}

SqliteSaveStore::Pending* SqliteSaveStore::findPending(std::string_view key) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.key == key; });
    return it == _pending.end() ? nullptr : &*it;
}

const SqliteSaveStore::Pending* SqliteSaveStore::findPending(std::string_view key) const {
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.key == key; });
    return it == _pending.end() ? nullptr : &*it;
}

void SqliteSaveStore::markFresh(std::string_view key) {
    if (std::find(_fresh.begin(), _fresh.end(), key) == _fresh.end()) _fresh.emplace_back(key);
}

SqliteSaveStore::Pending& SqliteSaveStore::takePending(std::string_view key) {
    markFresh(key);
    if (Pending* pending = findPending(key)) return *pending;
    return _pending.emplace_back(Pending{std::string(key), false, std::nullopt});
}

void SqliteSaveStore::endOfFrame(bool sceneChanged) {
    if (sceneChanged || _checkpointDue || !_fresh.empty()) Commit();
    if (sceneChanged || _checkpointDue) checkpoint();
}

bool SqliteSaveStore::Commit() {
    if (_pending.empty() || !_db) return _pending.empty();
    std::string failedStep;
    if (!writePending(failedStep)) {
        if (!sqlite3_get_autocommit(_db)) Execute(_db, "ROLLBACK");
        reportFailedCommit(failedStep);
        _fresh.clear();
        return false;
    }
    std::size_t changes = _pending.size();
    _pending.clear();
    _fresh.clear();
    SaveProbe::Committed(changes);
    if (_onCommit) _onCommit();
    return true;
}

// Deletes first, then the saves in order: a key new to the file takes its place in Keys() in the order
// it was first saved.
bool SqliteSaveStore::writePending(std::string& failedStep) {
    if (Execute(_db, "BEGIN IMMEDIATE") != SQLITE_OK) {
        failedStep = "begin";
        return false;
    }
    for (const Pending& pending : _pending) {
        if (!pending.deleteFirst) continue;
        StatementUse use(_delete.get());
        if (!use.Bind(1, pending.key) || use.Step() != SQLITE_DONE) {
            failedStep = "delete of " + Quoted(pending.key);
            return false;
        }
    }
    for (const Pending& pending : _pending) {
        if (!pending.row) continue;
        StatementUse use(_upsert.get());
        if (!use.Bind(1, pending.key) || !use.Bind(2, pending.row->type) || !use.Bind(3, pending.row->json) ||
            use.Step() != SQLITE_DONE) {
            failedStep = "save of " + Quoted(pending.key);
            return false;
        }
    }
    if (Execute(_db, "COMMIT") != SQLITE_OK) {
        failedStep = "commit";
        return false;
    }
    return true;
}

// One line for each save or delete made since the last attempt, as each failed save always said; those
// still owed from before were named when they failed first.
void SqliteSaveStore::reportFailedCommit(const std::string& failedStep) {
    std::string reason =
        std::string(sqlite3_errmsg(_db)) + " (at the " + failedStep + "); kept to write again";
    for (const std::string& key : _fresh) {
        const Pending* pending = findPending(key);
        std::string action = pending && !pending->row ? "delete of " : "save of ";
        Log::Error("save: " + action + Quoted(key) + " failed: " + reason);
    }
}

// With no other reader the whole log is copied into the file and the log starts again from its
// beginning; a reader that holds on (another program looking at the save) only makes it copy less.
void SqliteSaveStore::checkpoint() {
    _checkpointDue = false;
    if (!_db || _readOnly) return;
    int code = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) reportError("folding the write-ahead log into the file");
}

}  // namespace yuki
