#!/usr/bin/env bash
# Sets up and builds the program, prepares a demo terminal and starts the program on it.
# Without a display the program runs on a virtual one, saves a picture of its window and ends.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build"
demo="$build/demo"
program="$build/src/app/velmora"
setup_tool="$build/tools/velmora-setup"

# The embedded demo company database, built once (velmora-demo-db rebuilds it on request), in a
# folder of its own: nothing but SQLite has business with its files, not even a file dialog
# showing a terminal's folder.
database="$demo/veritabani/velmora-demo.sqlite"
mkdir -p "$(dirname "$database")"
if [ ! -f "$database" ] || [ -n "${VELMORA_REBUILD_DEMO:-}" ]; then
    "$build/tools/velmora-demo-db" "$database"
fi

# Two demo terminals on it: a dealer's and a representative's.
"$setup_tool" --home "$demo/bayi" --host "sqlite:$database" --host-local "sqlite:$database" \
    --port 1433 --musteri "120.01.001" --terminal 1 --mode 1
"$setup_tool" --home "$demo/plasiyer" --host "sqlite:$database" --host-local "sqlite:$database" \
    --port 1433 --musteri "P01" --terminal 1 --mode 0

home="$demo/${VELMORA_DEMO_TERMINAL:-bayi}"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" --home "$home" "$@"
fi

picture="$build/screenshots/velmora.png"
mkdir -p "$(dirname "$picture")"
echo "Ekran yok: program sanal ekranda çalıştırılıyor."
xvfb-run -a -s "-screen 0 1280x800x24" "$program" --home "$home" --screenshot "$picture" "$@"
echo "Pencerenin resmi: $picture"
