#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server, which ZUV_TEST_POSTGRESQL names; the server goes afterwards.
# scripts/with_postgresql.sh COMMAND...
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
folder=$(mktemp -d)
port=$((20000 + RANDOM % 20000))
# The server refuses to run as root; the package's own user runs it then.
as_owner=()
if [[ $EUID -eq 0 ]]; then
    chown postgres "$folder"
    as_owner=(runuser -u postgres --)
fi
trap '"${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true; rm -rf "$folder"' EXIT

"${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U zuv --auth=trust >/dev/null
"${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/log" -w \
    -o "-p $port -k $folder -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null

export ZUV_TEST_POSTGRESQL="postgresql://zuv@127.0.0.1:$port/postgres"
"$@"
