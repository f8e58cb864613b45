#pragma once

#include <soci/soci.h>

#include <cstddef>
#include <memory>
#include <string>

namespace zuv::server {

enum class DATABASE_KIND { sqlite, postgresql };

/// A pool of connections to one database: a SQLite file, or a PostgreSQL address ("postgresql://...").
class Database {
public:
    Database(const std::string& target, std::size_t connections);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DATABASE_KIND kind() const { return kind_; }
    soci::connection_pool& pool() { return *pool_; }
    std::size_t size() const { return size_; }

    /// Whether the address names a PostgreSQL server rather than a file.
    static bool is_postgresql(const std::string& target);

private:
    DATABASE_KIND kind_;
    std::size_t size_;
    std::unique_ptr<soci::connection_pool> pool_;
};

/// A transaction that takes the write lock at once, so that two writers wait for each other instead of failing.
/// Rolled back unless committed.
class Write_Transaction {
public:
    Write_Transaction(soci::session& sql, DATABASE_KIND kind);
    ~Write_Transaction();
    Write_Transaction(const Write_Transaction&) = delete;
    Write_Transaction& operator=(const Write_Transaction&) = delete;
    void commit();

private:
    soci::session& sql_;
    bool open_ = true;
};

/// What a SELECT inside a write transaction ends with to hold its rows until the commit, so that a read and the
/// write that follows it see no other writer's commit in between. SQLite's write transaction holds the whole file.
inline std::string row_lock(DATABASE_KIND kind) {
    return kind == DATABASE_KIND::postgresql ? " FOR UPDATE" : "";
}

} // namespace zuv::server
