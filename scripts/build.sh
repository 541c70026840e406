#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR), through ccache when it is there.
# Arguments -DNAME=VALUE configure the build; the others go to the build step (--target NAME...).
# Without a target everything is built, tests and benchmarks included.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
configure=()
build=()
for argument in "$@"; do
    if [[ $argument == -D* ]]; then configure+=("$argument"); else build+=("$argument"); fi
done
# ccache keeps compiles that use the precompiled headers only when told that it may.
command -v ccache >/dev/null &&
    configure+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${configure[@]}" \
    >/dev/null
cmake --build "$build_dir" -j"$(nproc)" "${build[@]}"
