#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("run") or runs
# every test ("test"). Works from a fresh clone on Debian 12.
set -euo pipefail

mode=${1:-run}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVELIN_BUILD_DIR:-$root/build}
sanitize_build=${TARVELIN_SANITIZE_BUILD_DIR:-$root/build-sanitize}

packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev
          gstreamer1.0-plugins-good gstreamer1.0-plugins-base qt6-image-formats-plugins xvfb xauth poppler-utils
          fonts-dejavu-core fonts-dejavu-extra libgtest-dev libgmock-dev googletest libbenchmark-dev
          qt6-translations-l10n clang libclang-rt-14-dev openbox x11-utils desktop-file-utils
          clang-format clang-tidy ccache)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build_all <folder> <cmake options...>
build_all() {
  local folder=$1
  shift
  # A second run, or another clone of the same folder tree, compiles only
  # what changed; the cache ignores the folder a file is compiled in.
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
  cmake --build "$folder" -j "$(nproc)"
}

# Every test again on a build with the address and undefined behaviour
# sanitizers: the first fault fails its test. The leak suppressions name
# third-party libraries only.
run_sanitized_tests() {
  build_all "$sanitize_build" -DTARVELIN_SANITIZE=ON -DTARVELIN_WERROR=ON -DTARVELIN_BENCH=OFF
  # The leak checker of GCC 12's runtime misreads the thread storage of a
  # library loaded at run time (saving a JPEG picture) and crashes at exit;
  # not following that storage only leaves out roots, so no leak can hide.
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0
  (cd "$sanitize_build" && ctest --output-on-failure -j "$(nproc)" "$@")
}

with_display() {
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

install_missing
case "$mode" in
  run)
    build_all "$build" -DTARVELIN_WERROR=OFF
    with_display "$build/app/tarvelin" "$@"
    ;;
  test)
    bash "$root/tools/check-deps"
    bash "$root/tools/check-format"
    build_all "$build" -DTARVELIN_WERROR=ON
    export QT_QPA_PLATFORM=offscreen
    (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
    # Benchmarks are never timed here: one pass at 1,000 operations proves
    # they still run.
    if [ -x "$build/bench/tarvelin_bench" ]; then
      "$build/bench/tarvelin_bench" --benchmark_filter='/1000$' --benchmark_min_time=0
    fi
    bash "$root/tools/fuzz.sh"
    # TARVELIN_SANITIZED_TESTS=0 leaves the sanitized run out of a local run.
    if [ "${TARVELIN_SANITIZED_TESTS:-1}" != 0 ]; then
      run_sanitized_tests "$@"
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
