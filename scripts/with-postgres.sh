#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL 15 cluster (pg_virtualenv), dropped when the
# command ends. The command finds the server under QUELVIX_TEST_PGHOST, _PGPORT, _PGUSER,
# _PGPASSWORD and _PGDATABASE only: PG* variables select the program's own database and are
# not left set. When no cluster can be started the command runs without one, and the
# PostgreSQL tests report that. Returns the command's status.
set -uo pipefail

if ! command -v pg_virtualenv >/dev/null 2>&1; then
  echo "with-postgres: pg_virtualenv is missing; running without a PostgreSQL server" >&2
  exec "$@"
fi

started=$(mktemp)
trap 'rm -f "$started"' EXIT

# shellcheck disable=SC2016
pg_virtualenv -t -v 15 bash -c '
  echo started > "$0"
  export QUELVIX_TEST_PGHOST="$PGHOST" QUELVIX_TEST_PGPORT="$PGPORT" QUELVIX_TEST_PGUSER="$PGUSER" \
         QUELVIX_TEST_PGPASSWORD="$PGPASSWORD" QUELVIX_TEST_PGDATABASE="$PGDATABASE"
  unset PGHOST PGPORT PGUSER PGPASSWORD PGDATABASE PGVERSION PGSYSCONFDIR PG_CONFIG PG_CLUSTER_CONF_ROOT
  cd "$1" && shift && exec "$@"' "$started" "$PWD" "$@"
status=$?

if [ ! -s "$started" ]; then
  echo "with-postgres: no PostgreSQL cluster could be started; running without one" >&2
  "$@"
  status=$?
fi
exit $status
