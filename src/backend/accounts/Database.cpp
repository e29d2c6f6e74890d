/*
 * Opens the backend's SQLite connection and has its schema ready before the constructor returns.
 * The set-up script runs on each open: it creates what is missing, leaves existing rows alone and
 * adds one to the run count in the single state row. With a folder given, a file that SQLite
 * reports as damaged is renamed and a fresh one begun in its place; other failures leave the
 * constructor as exceptions.
 */
#include "backend/accounts/Database.h"

#include <sqlite3.h>

#include "support/Log.h"
#include "support/PrivateFiles.h"

namespace torvik::backend {
namespace {

// The write-ahead log survives a killed process without a flush to disk on every request.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS state(runs INTEGER NOT NULL, week INTEGER NOT NULL);
    INSERT INTO state SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM state);
    UPDATE state SET runs = runs + 1;

    CREATE TABLE IF NOT EXISTS accounts(
        number INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        device_hash TEXT NOT NULL UNIQUE,
        username TEXT NOT NULL UNIQUE,
        metadata TEXT NOT NULL,
        league INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS name_keys(key TEXT PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS name_keys_by_account ON name_keys(account);
    CREATE TABLE IF NOT EXISTS moved_devices(device_hash TEXT PRIMARY KEY) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS sessions(
        auth_hash TEXT NOT NULL UNIQUE,
        refresh_hash TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL,
        issued INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account);

    CREATE TABLE IF NOT EXISTS standings(
        board TEXT NOT NULL,
        account INTEGER NOT NULL,
        score INTEGER NOT NULL,
        reached INTEGER NOT NULL,
        PRIMARY KEY(board, account)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS standings_in_order ON standings(board, score DESC, reached, account);

    CREATE TABLE IF NOT EXISTS prizes(account INTEGER PRIMARY KEY, coins INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS claims(account INTEGER PRIMARY KEY, once TEXT NOT NULL, coins INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS rivals(salt INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS recent_puzzles(user_id TEXT PRIMARY KEY, puzzle_ids TEXT NOT NULL);
    COMMIT;
)";

SQLite::Database Open(const std::string& file) {
    constexpr int kBusyTimeoutMs = 1000;
    if (file != ":memory:") MakePrivateDatabase(file);
    SQLite::Database connection(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // SQLite reads a file lazily, so one that is not a database usually fails here and not at the
    // open above. Both steps therefore belong inside the caller's try.
    connection.exec(kSetUp);
    return connection;
}

SQLite::Database OpenOrStartAgain(const std::filesystem::path& folder) {
    std::error_code error;
    MakePrivateFolder(folder, error);
    if (error) throw std::filesystem::filesystem_error("Cannot make the data folder", folder, error);
    const std::string file = folder / "backend.db";
    try {
        return Open(file);
    } catch (const SQLite::Exception& error) {
        // A busy or unreadable file may still hold good accounts, so it stays where it is and the
        // error goes on to the caller.
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT) throw;
        Log::Error("Backend :: " + file + " is damaged and has been set aside: " + error.what());
    }
    // By now the failed Open has unwound and closed its connection. The rename replaces an earlier
    // ".damaged" file, so the latest one is kept.
    std::filesystem::rename(file, file + ".damaged");
    return Open(file);
}

}  // namespace

Database::Database(const std::filesystem::path& folder)
    : connection_(folder.empty() ? Open(":memory:") : OpenOrStartAgain(folder)) {}

}  // namespace torvik::backend
