#!/usr/bin/env bash
# Installs what is missing, builds the programs, and starts the editor (workspace: build/Data).
set -euo pipefail
# A file named on the command line is found from the folder run.sh was started in.
arguments=()
for argument in "$@"; do
    [[ $argument == -* ]] || argument=$(realpath -m -- "$argument")
    arguments+=("$argument")
done
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh --target tavu tavu-render tavu-check
# A first run starts on the sample workspace, with its main menu open. A menu folder already
# there is the user's: then nothing is copied, and no file of build/Data is ever overwritten.
sample=examples/workspace/Data
if [[ ! -e build/Data/sMenu ]]; then
    (cd "$sample" && find . -type f -print0) | while IFS= read -r -d '' file; do
        [[ -e build/Data/$file ]] || install -D -m 644 "$sample/$file" "build/Data/$file"
    done
    [[ ${#arguments[@]} -gt 0 ]] || arguments=("$PWD/build/Data/sMenu/mnu/main.mnu")
fi
exec build/tavu "${arguments[@]}"
