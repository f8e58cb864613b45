#include "server/database/database.h"

#include "server/database/postgresql_address.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace zuv::server {

namespace {

/// The pool lends each connection to one thread at a time, so the library's locks around every connection and
/// around its count of memory in use only make the threads wait for each other. Set before its first connection;
/// later calls change nothing.
void configure_sqlite() {
    static const bool configured = [] {
        // The database library's header declares the SQLite interface in a namespace of its own.
        sqlite_api::sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite_api::sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    static_cast<void>(configured);
}

} // namespace

bool Database::is_postgresql(const std::string& target) {
    return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

Database::Database(const std::string& target, std::size_t connections)
    : kind_(is_postgresql(target) ? DATABASE_KIND::postgresql : DATABASE_KIND::sqlite),
      size_(connections),
      pool_(std::make_unique<soci::connection_pool>(connections)) {
    for (std::size_t i = 0; i < connections; ++i) {
        soci::session& sql = pool_->at(i);
        if (kind_ == DATABASE_KIND::postgresql) {
            sql.open(soci::postgresql, postgresql_keywords(target));
            sql << "SET client_min_messages TO WARNING";
        } else {
            configure_sqlite();
            sql.open(soci::sqlite3, "db=" + target + " timeout=30");
            // A written transaction survives the process being killed; several readers go beside one writer.
            sql << "PRAGMA journal_mode=WAL";
            sql << "PRAGMA synchronous=NORMAL";
            sql << "PRAGMA foreign_keys=ON";
        }
    }
}

Database::~Database() = default;

Write_Transaction::Write_Transaction(soci::session& sql, DATABASE_KIND kind) : sql_(sql) {
    sql_ << (kind == DATABASE_KIND::sqlite ? "BEGIN IMMEDIATE" : "BEGIN");
}

Write_Transaction::~Write_Transaction() {
    if (open_) {
        try {
            sql_ << "ROLLBACK";
        } catch (const std::exception&) {
            // The connection is gone; the database dropped the transaction with it.
        }
    }
}

void Write_Transaction::commit() {
    sql_ << "COMMIT";
    open_ = false;
}

} // namespace zuv::server
