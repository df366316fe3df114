#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("run") or runs
# every test ("test"). Works from a fresh clone on Debian 12.
#   TARVELIN_JOBS  compilations and tests run at once (default: the cores)
set -euo pipefail

mode=${1:-run}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVELIN_BUILD_DIR:-$root/build}
sanitize_build=${TARVELIN_SANITIZE_BUILD_DIR:-$root/build-sanitize}
jobs=${TARVELIN_JOBS:-$(nproc)}
export TARVELIN_JOBS=$jobs

packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev
          gstreamer1.0-plugins-good gstreamer1.0-plugins-base qt6-image-formats-plugins xvfb xauth poppler-utils
          fonts-dejavu-core fonts-dejavu-extra libgtest-dev libgmock-dev googletest libbenchmark-dev
          qt6-translations-l10n clang libclang-rt-14-dev openbox x11-utils desktop-file-utils
          clang-format clang-tidy ccache libxcb1-dev libxcb-xtest0-dev strace procps python3
          libxcb-damage0-dev faketime xdotool)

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

# stage <name> <command...>: runs the command and says how long it took, on
# the clock and on the processors, so that a slow run shows its slow part.
stage() {
  local name=$1
  shift
  local TIMEFORMAT="stage $name: %R s, processors %U s user + %S s system"
  time "$@"
}

# configure <folder> <cmake options...>
configure() {
  local folder=$1
  shift
  # A second run, or another clone of the same folder tree, compiles only
  # what changed; the cache ignores the folder a file is compiled in, and
  # a precompiled header is hashed by its contents, not its time. Every file
  # of a library reads a precompiled header of 160 to 195 MB: the cache
  # hashes each header once a build, not once a file, which took a third
  # of a cold build's system time.
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
    export CCACHE_INODECACHE=${CCACHE_INODECACHE:-true}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # Debug information as line tables only (-g1): enough for a backtrace or
  # a sanitizer's report to name functions, files and lines, and a quarter
  # less to compile than the whole of it, which only a debugger reading
  # local variables needs (configure a folder of your own for that).
  stage "configure $(basename "$folder")" \
    cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "${launcher[@]}" "$@"
}

# build <folder> [<targets...>]
build() {
  local folder=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  stage "build $(basename "$folder")" cmake --build "$folder" -j "$jobs" "${targets[@]}"
}

# The GCC build is a plain build: every file alone, the tests' too, and no
# precompiled headers, so that a file that takes a name or a header from a
# file of its batch or from the precompiled Qt headers fails there, as it
# would in a packager's build. From an empty compiler cache the tests take
# about twice the processor time alone as in batches (some 15 processor
# minutes more in all, 7 on the clock at two cores); from the cache of an
# earlier run only the files changed compile, and the cost is the same.
# Precompiled headers would not make it faster: GCC maps the large header
# image into every file it compiles, and the program then took 162 s on
# the clock at eight jobs against 101 s without (three times the system
# time). The clang build compiles every target in batches of files, with
# the shared headers compiled once, and clang-tidy then checks it batch by
# batch.
batched_build=(-DTARVELIN_PRECOMPILED_HEADERS=ON -DTARVELIN_UNITY_BUILD=ALL)

# The normal build, which the program runs from and the tests run on first.
# run and test configure it alike, so that test after run compiles only
# what run left out (the tests, the benchmarks) and run after test nothing.
configure_normal() {
  configure "$build" -DTARVELIN_WERROR=ON -DTARVELIN_PRECOMPILED_HEADERS=OFF -DTARVELIN_UNITY_BUILD=OFF
}

# One clang build with the address and undefined behaviour sanitizers serves
# the fuzz targets, clang-tidy and the second run of every test.
configure_sanitized() {
  CC=clang CXX=clang++ configure "$sanitize_build" -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON \
    -DTARVELIN_SANITIZE=ON -DTARVELIN_WERROR=ON -DTARVELIN_BENCH=OFF "${batched_build[@]}" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
}

# Every test again on the sanitized build: the first fault fails its test,
# and the asserts are on. The leak suppressions name third-party libraries
# only. Three kinds run once, on the normal build: the check of the modules'
# order, which runs no code of either build; the saves killed at random
# moments, which test what the file system's rename leaves on disk (their
# saving code runs sanitized in every other saving test); and the tests
# labelled timing, whose verdict depends on elapsed time (bounds, waits for
# what must not happen, a window manager's answers): the sanitizers make
# the program several times slower, and on two busy cores a start then
# outlasted what a second start waits for it (tests/README.md).
run_once='^(check_deps_finds_every_wrong_dependency|CrashSafeSave\..*)$'
run_sanitized_tests() {
  # The sanitizers' leak checker (seen with GCC 12's runtime) misreads the
  # thread storage of a library loaded at run time (saving a JPEG picture)
  # and crashes at exit; not following that storage only leaves out roots,
  # so no leak can hide.
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0
  stage "sanitized tests" ctest --test-dir "$sanitize_build" --output-on-failure -j "$jobs" -E "$run_once" -LE '^timing$' "$@"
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
    configure_normal
    # The program alone: the tests and benchmarks wait for the test run.
    build "$build" tarvelin
    with_display "$build/app/tarvelin" "$@"
    ;;
  test)
    stage check-deps bash "$root/tools/check-deps"
    stage check-format bash "$root/tools/check-format"
    configure_normal
    build "$build"
    export QT_QPA_PLATFORM=offscreen
    stage tests ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
    # Benchmarks are never timed here: one pass at 1,000 operations, and
    # the catch-up of automatic operations at its one size, proves they
    # still run. A build folder configured without them proves nothing.
    if [ ! -x "$build/bench/tarvelin_bench" ]; then
      echo "no benchmark program $build/bench/tarvelin_bench: configure $build with TARVELIN_BENCH=ON" >&2
      exit 1
    fi
    stage benchmarks "$build/bench/tarvelin_bench" --benchmark_filter='/1000$|^BM_CatchUpAutomaticOperations/' \
      --benchmark_min_time=0
    configure_sanitized
    # TARVELIN_SANITIZED_TESTS=0 leaves the sanitized run out of a local run,
    # which then builds only what the fuzz targets need.
    if [ "${TARVELIN_SANITIZED_TESTS:-1}" != 0 ]; then
      build "$sanitize_build"
    else
      build "$sanitize_build" tarvelin_fuzzers
    fi
    stage fuzz env TARVELIN_FUZZ_BUILD_DIR="$sanitize_build" bash "$root/tools/fuzz.sh"
    if [ "${TARVELIN_SANITIZED_TESTS:-1}" != 0 ]; then
      # Reads the headers the build generated: only after a whole build.
      stage check-tidy python3 "$root/tools/check-tidy" --jobs "$jobs" "$sanitize_build"
      run_sanitized_tests "$@"
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
