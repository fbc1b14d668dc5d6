#!/usr/bin/env bash
# Installs what is missing, builds what scripts/run.sh builds (so a broken program build fails
# here too), builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite; returns ctest's status.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages
ensure_locale
echo "Building the run configuration of scripts/run.sh in $RUN_BUILD_DIR"
configure_and_build "$RUN_BUILD_DIR" "${RUN_BUILD_OPTIONS[@]}"

BUILD="$QUELVIX_ROOT/build-test"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUELVIX_SANITIZE=ON -DQUELVIX_WERROR=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Services the tests need are started by the suites themselves; in this run none may be skipped.
export QUELVIX_REQUIRE_SERVICES=1

cd "$BUILD"
set +e
# The PostgreSQL suites talk to a throw-away cluster that lives as long as this ctest run.
"$QUELVIX_ROOT/scripts/with-postgres.sh" ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
status=$?
set -e
exit $status
