// The backend's SQLite file and its tables. Values reach SQL only as bound parameters.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace torvik::backend {

class Database {
public:
    // In memory when `folder` is empty. A file that is not a database is set aside, and a new one begun.
    explicit Database(const std::filesystem::path& folder);

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    // Gives the number of rows changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    // The first column of the first row, or 0.
    template <class... Values>
    std::int64_t Number(const char* sql, const Values&... values) {
        SQLite::Statement statement = Query(sql, values...);
        return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
    }

    // Keeps all of `work`'s writes or, if it throws, none. May be nested.
    template <class Work>
    void Atomically(const Work& work) {
        connection_.exec("SAVEPOINT work");
        try {
            work();
            connection_.exec("RELEASE work");
        } catch (...) {
            connection_.tryExec("ROLLBACK TO work; RELEASE work");
            throw;
        }
    }

    // How often this database has been opened, this time included.
    std::uint64_t RunNumber() { return static_cast<std::uint64_t>(Number("SELECT runs FROM state")); }

private:
    SQLite::Database connection_;
};

}  // namespace torvik::backend
