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

# The sanitizer build of everything, tests included, is compiled by clang: its sanitizer
# instrumentation compiles in little more than half the time of g++'s (the window forms in a fifth)
# and makes programs of half the size, with the same checks. g++ compiles the programs above and
# the ThreadSanitizer build below, so both compilers' warnings stay errors.
BUILD="$QUELVIX_ROOT/build-test"
# A test build made by g++ before is made anew: CMake cannot change a tree's compiler in place.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUELVIX_SANITIZE=ON -DQUELVIX_WERROR=ON -DQUELVIX_LINE_TABLES_ONLY=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Services the tests need are started by the suites themselves; in this run none may be skipped.
export QUELVIX_REQUIRE_SERVICES=1

tsan_status=0
# The wrench link runs on the observer thread while the user interface calls into it: its tests
# (and those of the wrench state machine on top of it) also run under ThreadSanitizer, in a
# build of only those programs (a few minutes). Reports go to files, since some tests capture
# standard error. QUELVIX_SKIP_TSAN=1 leaves this out.
if [ "${QUELVIX_SKIP_TSAN:-0}" != 1 ]; then
  TSAN_BUILD="$QUELVIX_ROOT/build-tsan"
  cmake -S "$QUELVIX_ROOT" -B "$TSAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELVIX_LINE_TABLES_ONLY=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=thread -O1" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
    -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
  cmake --build "$TSAN_BUILD" --parallel "$(nproc)" --target wrenchlink_tests qxlib_statemachine_test
  rm -f "$TSAN_BUILD"/tsan-report.*
  for program in "$TSAN_BUILD"/bin/wrenchlink_*_test "$TSAN_BUILD"/bin/qxlib_statemachine_test; do
    echo "ThreadSanitizer: $(basename "$program")"
    if ! TSAN_OPTIONS="halt_on_error=1 log_path=$TSAN_BUILD/tsan-report" "$program" --gtest_shuffle \
      >"$TSAN_BUILD/last-run.log" 2>&1; then
      cat "$TSAN_BUILD/last-run.log" "$TSAN_BUILD"/tsan-report.* 2>/dev/null || true
      echo "FAILED under ThreadSanitizer: $(basename "$program")"
      tsan_status=1
    fi
  done
fi

cd "$BUILD"
set +e
# The PostgreSQL suites talk to a throw-away cluster that lives as long as this ctest run.
# Twice as many slots as processors: a test that keeps a processor busy takes two, one that mostly
# waits for a simulated wrench takes one (tests/CMakeLists.txt).
"$QUELVIX_ROOT/scripts/with-postgres.sh" ctest --output-on-failure --no-tests=error -j "$((2 * $(nproc)))" "$@"
status=$?
set -e
# The suite's own summary stays the last thing printed.
[ $tsan_status -eq 0 ] || { echo "ThreadSanitizer found faults (see above)"; status=1; }
exit $status
