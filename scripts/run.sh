#!/usr/bin/env bash
# Installs what is missing, builds Quelvix4 and starts it on its default SQLite database.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages
ensure_locale
BUILD="$RUN_BUILD_DIR"
configure_and_build "$BUILD" "${RUN_BUILD_OPTIONS[@]}"

# In the caller's folder, so the database is quelvix4.db there.
exec "$BUILD/bin/Quelvix4" "$@"
