#!/usr/bin/env bash
# Installs what is missing, builds Quelvix4 and starts it on its default SQLite database.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages
ensure_locale
BUILD="$QUELVIX_ROOT/build"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVIX_BUILD_TESTS=OFF

if [ -x "$BUILD/bin/Quelvix4" ]; then
  exec "$BUILD/bin/Quelvix4" "$@"
fi
echo "Quelvix4 is not built yet. Programs in $BUILD/bin:"
ls -1 "$BUILD/bin" 2>/dev/null || echo "  (none)"
