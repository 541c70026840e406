#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR), through ccache when it is there.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" \
    "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
