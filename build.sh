#!/usr/bin/env bash
# Set-up, build and run on a fresh Debian machine.
#   ./build.sh play [quillory options]   install packages, build, run the game (window if a display exists)
#   ./build.sh test                      install packages, build with sanitizers, run every test
#   ./build.sh fuzz [seconds]            install clang too, build the fuzzers, run each for 60 s (or seconds)
set -euo pipefail
cd "$(dirname "$0")"

# The Debian packages the project needs (what each is for: README.md, "Packages").
PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
  fonts-noto-cjk fonts-dejavu-core
)
# Only the fuzzers need these.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_packages() { # install_packages PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build DIR CMAKE_OPTIONS...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
  play)
    install_packages "${PACKAGES[@]}"
    build build -DCMAKE_BUILD_TYPE=Release -DQUILLORY_TESTS=OFF -DQUILLORY_BENCH=OFF
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec build/app/quillory "$@"
    else
      echo "No display found: running headless (see README for options)." >&2
      exec build/app/quillory --headless --seconds 60 "$@"
    fi
    ;;
  test)
    install_packages "${PACKAGES[@]}"
    build build-test -DCMAKE_BUILD_TYPE=Debug -DQUILLORY_SANITIZE=ON -DQUILLORY_BENCH=ON -DQUILLORY_WERROR=ON
    export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
    ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
    ;;
  fuzz)
    install_packages "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_SANITIZE=ON \
      -DQUILLORY_FUZZ=ON -DQUILLORY_TESTS=OFF -DQUILLORY_BENCH=OFF
    # New coverage stays in build-fuzz/corpus; an input that fails is written into the seed corpus, which
    # the tests replay.
    for fuzzer in build-fuzz/fuzz/fuzz_*; do
      name=${fuzzer##*/fuzz_}
      mkdir -p "build-fuzz/corpus/$name"
      "$fuzzer" -max_total_time="${1:-60}" -artifact_prefix="fuzz/corpus/$name/" "build-fuzz/corpus/$name" \
        "fuzz/corpus/$name"
    done
    ;;
  *)
    echo "usage: ./build.sh play [quillory options] | ./build.sh test | ./build.sh fuzz [seconds]" >&2
    exit 2
    ;;
esac
