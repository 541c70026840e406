#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (workspace: build/Data).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
# A first run starts on the sample workspace. A menu folder already there is the user's: then
# nothing is copied, and no file of build/Data is ever overwritten.
sample=examples/workspace/Data
if [[ ! -e build/Data/sMenu ]]; then
    (cd "$sample" && find . -type f -print0) | while IFS= read -r -d '' file; do
        [[ -e build/Data/$file ]] || install -D -m 644 "$sample/$file" "build/Data/$file"
    done
fi
exec build/tavu "$@"
