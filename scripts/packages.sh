# Sourced by ./run and ./test: installs the Debian packages that the build
# and the tests need, but only those that are missing, so a second run does
# nothing and needs no network.  Every part of the build is here: ./test
# configures with TDPLOT_REQUIRE_ALL, which fails on any part left out.
TDPLOT_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev libqt6opengl6-dev                     # Designer plugin (Qt's Designer package needs OpenGLWidgets)
  libjpeg62-turbo-dev libpng-dev
  libcairo2-dev libfontconfig-dev                     # report figures: PNG and PDF, their fonts
  libgtest-dev libbenchmark-dev
  libeigen3-dev                                       # the accurate method's matrix exponential and eigenvalues
  clang libclang-rt-14-dev
  fonts-dejavu-core
  help2man librsvg2-bin                               # manual page, icons
  dpkg-dev file lintian desktop-file-utils appstream  # the Debian package, its checks
)

tdplot_missing_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

tdplot_install_packages() {
  local missing
  missing=$(tdplot_missing_packages "${TDPLOT_PACKAGES[@]}")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
      echo "Missing packages ($missing) and no root rights to install them." >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}
