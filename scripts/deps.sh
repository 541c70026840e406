#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build, run, be tested and be packaged
# (the desktop file and AppStream validators, the MIME database, the Debian package tools).
# Asks for sudo only when something is missing and we are not root.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools # CMake's LinguistTools and lrelease, for the dictionary
    qt6-translations-l10n        # Qt's own texts (buttons, standard dialogs) in Russian
    fonts-dejavu-core
    dbus-daemon # the private bus on which the Bluetooth tests run their stand-in service
    desktop-file-utils appstream shared-mime-info dpkg-dev file
    help2man lintian # the manual pages, made from --help; Debian's checker of the package
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
