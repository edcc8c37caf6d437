#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs (only those missing), then configures and
# builds everything into build/. Sourced or run by scripts/run.sh and scripts/test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
    # tool chain
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc libgl-dev libssl-dev libcurl4-openssl-dev
    qt6-svg-dev qt6-webengine-dev qt6-multimedia-dev libxlsxwriter-dev libsqlite3-dev libbenchmark-dev
    # Qt's own texts (standard buttons, context menus, the file dialog) in Turkish
    qt6-translations-l10n
    # the platform's credential store for a remembered login password
    qtkeychain-qt6-dev
    # ODBC: the driver manager and its headers, FreeTDS for SQL Server, SQLite's driver for tests
    unixodbc unixodbc-dev tdsodbc libsqliteodbc
    # a font with the Turkish letters, a virtual display for machines without one
    fonts-dejavu-core xvfb xauth
    # tests read generated PDF files and the exported workbooks with independent readers
    poppler-utils unzip python3 python3-openpyxl python3-xlrd python3-olefile
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Eksik paketler kuruluyor: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
