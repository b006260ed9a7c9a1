/*
 * Wraps one SQLite connection: a statement is prepared, bound, run to its end and finalized within
 * a single call, which gives its rows as texts. The other ways to query build on that call, and a
 * failing step in it becomes an exception. A transaction is a scope on the same connection, rolled
 * back at its end unless it was committed.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace qv::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

/// SQLite would let everyone read a file that it creates. It gives its journals the rights of the database.
void CreatePrivately(const std::filesystem::path& file)
{
    // O_EXCL makes this fail when the file exists, so a database that is already there keeps its
    // content and its rights.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace

Database::Transaction::Transaction(Database& of) : database(of)
{
    // IMMEDIATE takes the write lock now, so another writer is waited for here and not halfway
    // through the work.
    database.Query("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    // Autocommit is off only while a transaction is open, so nothing is undone after a commit.
    // Query could throw, which a destructor must not do.
    if (sqlite3_get_autocommit(database.connection.get()) == 0)
        sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    database.Query("COMMIT");
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close)
{
    CreatePrivately(file);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. It is owned before the check so that
    // the message can be read from it and it still gets closed.
    connection.reset(opened);
    Check(code);
    Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    // A commit then survives the death of the process without waiting for the disk; a power cut can lose the last
    // ones, but never part of one.
    Query("PRAGMA journal_mode = WAL");
    Query("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Query(const char* sql, const std::vector<Value>& values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const Value& value : values) {
        // Places count from 1. SQLITE_STATIC means that SQLite does not copy the text, which is
        // fine as `values` outlives the statement.
        if (const auto* text = std::get_if<std::string>(&value))
            Check(sqlite3_bind_text64(statement, ++place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else
            Check(sqlite3_bind_int(statement, ++place, std::get<int>(value)));
    }

    std::vector<Row> rows;
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text comes before its size, because a conversion to text can change the size.
            // NULL becomes an empty text.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    Check(code);
    return rows;
}

std::optional<std::string> Database::QueryOne(const char* sql, const std::vector<Value>& values)
{
    const std::vector<Row> rows = Query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

bool Database::Change(const char* sql, const std::vector<Value>& values)
{
    Query(sql, values);
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so after another kind of
    // statement it would tell of an earlier one.
    return sqlite3_changes(connection.get()) > 0;
}

void Database::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

} // namespace qv::server
