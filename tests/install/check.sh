#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of the build, as a desktop sees it.
# Usage: check.sh files|desktop-file|metainfo|package|lintian|first-run
# The environment names SOURCE_DIR, BUILD_DIR, APP_ID and MIME_TYPE.
set -euo pipefail

mode=$1
work=$(mktemp -d)
started=
cleanup() {
    if [[ -n $started ]]; then
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is not installed (scripts/deps.sh installs it)"
}

install_into() {
    cmake --install "$BUILD_DIR" --prefix "$1" >/dev/null
}

# Every file an install holds, relative to the prefix: the fixed ones and the whole sample.
expected_files() {
    sed "s/@APP_ID@/$APP_ID/" "$SOURCE_DIR/tests/install/expected-files.txt"
    (cd "$SOURCE_DIR/examples/workspace" && find Data -type f) | sed 's|^|share/tavu/sample/|'
}

compare_lists() { # what, expected file, found file
    if ! diff -u "$2" "$3" >"$work/diff"; then
        cat "$work/diff" >&2
        fail "$1 differ from the expected list (- expected, + found)"
    fi
}

case $mode in
files)
    need update-mime-database
    need update-desktop-database
    prefix=$work/prefix
    install_into "$prefix"
    expected_files | sort >"$work/expected"
    (cd "$prefix" && find . -type f | sed 's|^\./||') | sort >"$work/found"
    compare_lists "the installed files" "$work/expected" "$work/found"
    cmp -s "$SOURCE_DIR/examples/workspace/Data/sMenu/mnu/main.mnu" \
        "$prefix/share/tavu/sample/Data/sMenu/mnu/main.mnu" ||
        fail "the installed sample's main.mnu is not the sample's"

    # A file manager offers the editor for *.mnu files.
    update-mime-database "$prefix/share/mime" 2>/dev/null
    grep -qx "50:$MIME_TYPE:\*\.mnu" "$prefix/share/mime/globs2" ||
        fail "*.mnu is not $MIME_TYPE in the MIME database"
    update-desktop-database "$prefix/share/applications"
    grep -qx "$MIME_TYPE=$APP_ID.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
        fail "$MIME_TYPE does not open with $APP_ID.desktop"

    # The installed renderer runs from its place and draws the installed sample.
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tavu-render" \
        "$prefix/share/tavu/sample/Data/sMenu" "$work/preview.png" ||
        fail "the installed tavu-render cannot draw the installed sample"
    # The installed check finds nothing wrong in the installed sample.
    "$prefix/bin/tavu-check" --program-dir "$prefix/share/tavu/sample" \
        "$prefix/share/tavu/sample/Data/sMenu" ||
        fail "the installed tavu-check finds errors in the installed sample"
    ;;
desktop-file)
    need desktop-file-validate
    install_into "$work/prefix"
    desktop-file-validate "$work/prefix/share/applications/$APP_ID.desktop"
    ;;
metainfo)
    need appstreamcli
    install_into "$work/prefix"
    appstreamcli validate --no-net --strict "$work/prefix/share/metainfo/$APP_ID.metainfo.xml"
    ;;
package)
    need cpack
    need dpkg-deb
    cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
        { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
    packages=("$work"/*.deb)
    [[ ${#packages[@]} -eq 1 ]] || fail "cpack made ${#packages[@]} packages"
    expected_files | sed 's|^|usr/|' | sort >"$work/expected"
    dpkg-deb --fsys-tarfile "${packages[0]}" | tar -t | grep -v '/$' | sed 's|^\./||' |
        sort >"$work/found"
    compare_lists "the packaged files" "$work/expected" "$work/found"
    depends=$(dpkg-deb --field "${packages[0]}" Depends)
    for library in libqt6widgets6 qt6-qpa-plugins; do
        [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
    done
    recommends=$(dpkg-deb --field "${packages[0]}" Recommends)
    [[ $recommends == *bluez-obexd* ]] ||
        fail "the package does not recommend bluez-obexd, which sending over Bluetooth needs"
    ;;
lintian)
    # Debian's own checker finds nothing to say about the package (it only grumbles, on
    # standard error, when it runs as root).
    need cpack
    need lintian
    cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
        { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
    lintian --no-cfg "$work"/*.deb 2>"$work/lintian.log" >"$work/tags" ||
        { cat "$work/tags" "$work/lintian.log" >&2; fail "lintian could not check the package"; }
    [[ ! -s $work/tags ]] || { cat "$work/tags" >&2; fail "lintian has something to say"; }
    ;;
first-run)
    # An installed program keeps its workspace in the user's data folder and starts it from
    # the sample.
    prefix=$work/prefix
    install_into "$prefix"
    export XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config HOME=$work/home
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tavu" >"$work/tavu.log" 2>&1 &
    started=$!
    seeded=$XDG_DATA_HOME/tavu/Data
    for _ in $(seq 200); do
        [[ -d $seeded ]] && break
        kill -0 "$started" 2>/dev/null || { cat "$work/tavu.log" >&2; fail "tavu ended"; }
        sleep 0.1
    done
    [[ -d $seeded ]] || fail "no workspace in $seeded"
    # The copy is renamed into place whole; the folders start-up adds to it are no difference.
    diff -r "$SOURCE_DIR/examples/workspace/Data" "$seeded" | grep -v '^Only in '"$seeded" |
        tee "$work/diff" >&2 || true
    [[ ! -s $work/diff ]] || fail "the user's workspace is not the sample"
    cmp -s "$BUILD_DIR/Data/language.lng" "$seeded/language.lng" ||
        fail "the user's workspace has not the program's dictionary"
    [[ ! -e $prefix/bin/Data ]] || fail "the installed program wrote into its own folder"
    ;;
*)
    fail "unknown check $mode"
    ;;
esac
