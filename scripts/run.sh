#!/usr/bin/env bash
# Installs what is missing, builds Quelvix4 and starts it on its default SQLite database.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages
ensure_locale
BUILD="$RUN_BUILD_DIR"
configure_and_build "$BUILD" "${RUN_BUILD_OPTIONS[@]}"

if [ -x "$BUILD/bin/Quelvix4" ]; then
  exec "$BUILD/bin/Quelvix4" "$@"
fi
echo "Quelvix4 is not built yet. Programs in $BUILD/bin:"
ls -1 "$BUILD/bin" 2>/dev/null || echo "  (none)"
