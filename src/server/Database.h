#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv::server {

/// An SQLite file that only its owner can read. Values reach a statement as bound parameters only, and come back as
/// texts. Failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<int, std::string>;
    using Row = std::vector<std::string>;

    /// What happens while it lives is undone unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& of);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database;
    };

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Query(const char* sql, const std::vector<Value>& values = {});
    /// The first column of the first row.
    std::optional<std::string> QueryOne(const char* sql, const std::vector<Value>& values = {});
    /// Whether the INSERT, UPDATE or DELETE touched any row.
    bool Change(const char* sql, const std::vector<Value>& values = {});

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace qv::server
