#!/usr/bin/env bash
# Redraws packaging/morninghouse.png from the stand-in art: the first hall's
# carpet as the game draws it in its window (under Xvfb), cut out to 256 x 256.
# Needs build/release/morninghouse.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a build/release/morninghouse --size 1088x503 \
  --script packaging/icon.script --screenshot-after 650 "$tmp/hall1.png"
python3 packaging/crop_png.py "$tmp/hall1.png" packaging/morninghouse.png 717 197 256 256
