#!/usr/bin/env bash
# Time and peak memory of tavu-render drawing two heavy main menus (see largemenu.cpp): 100 items
# sharing one 4000 x 4000 PNG icon, one of them with a name of 1 MB; and a main.mnu of 50 MB with
# 1.4 million items. Build first with scripts/build.sh. Needs /usr/bin/time (Debian package time).
set -euo pipefail
build=$(realpath "${BUILD_DIR:-$(dirname "$0")/../build}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_RUNTIME_DIR=$folder
"$build/bench/bench_large_menu" "$folder/large"
"$build/bench/bench_large_menu" --long "$folder/long"
for menu in large long; do
    for run in 1 2 3; do
        /usr/bin/time -f "$menu, run $run: %e s, peak %M KB" \
            "$build/tavu-render" --cursor 99 "$folder/$menu" "$folder/$menu.png"
    done
done
