/*
 * Keeps preferences in one SQLite table behind two maps. Get looks in the unsaved changes, then in
 * what was read before, and only then in the file. Change adds to the unsaved map, and Commit
 * writes that map to the file in a transaction before moving it into the other. A file whose
 * opening fails in a way that means damage is renamed, and a new one is made in its place.
 */
#include "platform/desktop/storage/SqlitePreferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "support/PrivateFiles.h"

namespace torvik::desktop {
namespace fs = std::filesystem;
namespace {

SQLite::Database OpenChecked(const fs::path& file) {
    MakePrivateDatabase(file);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    // Were it damaged, closing must not write into it.
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("The check failed", SQLITE_CORRUPT);
    }
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // With a write-ahead log a commit is safe from a kill without waiting for the disk.
    database.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)");
    return database;
}

// A plain error here means that the tables are not ours.
bool MeansDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

fs::path SetAside(const fs::path& file) {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The main file goes last. Were it moved first, a kill in between would leave its old log
    // beside the new database made under the same name.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target.string() + suffix);
    }
    return target;
}

}  // namespace

class SqlitePreferences::Table {
public:
    explicit Table(const fs::path& file) : database_(OpenChecked(file)) {}

    SQLite::Database& Database() { return database_; }

    std::optional<Value> Read(std::string_view key) {
        Prepare(select_, key);
        if (!select_.executeStep()) return std::nullopt;
        const SQLite::Column column = select_.getColumn(0);
        Value value = column.isInteger() ? Value(column.getInt()) : Value(column.getString());
        // The value has been taken out by now, since the reset ends the row. Left open, the read
        // would hold back checkpoints of the log.
        select_.reset();
        return value;
    }

    void Write(std::string_view key, const std::optional<Value>& value) {
        SQLite::Statement& statement = value ? replace_ : delete_;
        Prepare(statement, key);
        if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
    }

private:
    static void Prepare(SQLite::Statement& statement, std::string_view key) {
        // A statement cannot be bound while it is still in progress. Unlike reset, tryReset does
        // not throw the error of an earlier failed run again.
        statement.tryReset();
        statement.bind(1, std::string(key));
    }

    // Declared before the statements, which are prepared on it and must be finalized before it
    // closes.
    SQLite::Database database_;
    SQLite::Statement select_{database_, "SELECT value FROM preferences WHERE key = ?"};
    SQLite::Statement replace_{database_, "REPLACE INTO preferences (key, value) VALUES (?, ?)"};
    SQLite::Statement delete_{database_, "DELETE FROM preferences WHERE key = ?"};
};

SqlitePreferences::SqlitePreferences(const fs::path& file) {
    try {
        table_ = std::make_unique<Table>(file);
    } catch (const SQLite::Exception& failure) {
        if (!MeansDamage(failure)) {
            throw std::runtime_error(fmt::format("Cannot open {}: {}.", file.string(), failure.what()));
        }
        setAsideAs_ = SetAside(file);
        table_ = std::make_unique<Table>(file);
    }
}

SqlitePreferences::~SqlitePreferences() = default;

std::optional<Preferences::Value> SqlitePreferences::Get(std::string_view key) const {
    // A pending deletion is found here too, and gives no value instead of falling through to what
    // the file still holds.
    if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
    auto found = read_.find(key);
    if (found == read_.end()) found = read_.emplace(std::string(key), table_->Read(key)).first;
    return found->second;
}

void SqlitePreferences::Change(std::string_view key, std::optional<Value> value) {
    // Compared with the pending value, not the file's. If the file holds 1 and 2 is pending,
    // setting 1 again replaces the 2 and is still written.
    if (Get(key) != value) unsaved_[std::string(key)] = std::move(value);
}

void SqlitePreferences::Commit() {
    if (unsaved_.empty()) return;
    SQLite::Transaction transaction(table_->Database());
    for (const auto& [key, value] : unsaved_) table_->Write(key, value);
    transaction.commit();
    // Only after the commit. If anything above throws, the transaction rolls back and the unsaved
    // map is still whole.
    for (auto& [key, value] : unsaved_) read_.insert_or_assign(key, std::move(value));
    unsaved_.clear();
}

}  // namespace torvik::desktop
