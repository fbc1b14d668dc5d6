# Shared set-up of run.sh and test.sh: Debian packages, the German locale, configure and build.
# Sourced, not run. Safe to repeat: it installs and generates only what is missing.

QUELVIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

QUELVIX_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5 libqt5svg5-dev libqcustomplot-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql postgresql-common
  libusb-1.0-0-dev libglib2.0-dev gettext
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  locales tzdata xvfb xauth libx11-dev libxtst-dev
  # clang compiles the sanitizer build of the tests; llvm brings the symbolizer its reports use.
  clang llvm
  # mold links the programs many times faster than GNU ld.
  mold
  openbox libxres-dev
  poppler-utils fonts-dejavu-core desktop-file-utils
  # Liberation Sans Narrow, the font the program's windows are drawn in.
  fonts-liberation
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  local p
  for p in "${QUELVIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

ensure_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "Generating the de_DE.UTF-8 locale"
    if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen
  fi
}

# What scripts/run.sh builds and starts; scripts/test.sh builds the same beside its test build.
RUN_BUILD_DIR="$QUELVIX_ROOT/build"
# Line tables only: enough for a backtrace with files and lines, at a fifth less compile time.
# Warnings are errors: this is the build in which g++ checks every source of the programs.
RUN_BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVIX_BUILD_TESTS=OFF -DQUELVIX_LINE_TABLES_ONLY=ON
  -DQUELVIX_WERROR=ON)

# configure_and_build <build dir> [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$QUELVIX_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
