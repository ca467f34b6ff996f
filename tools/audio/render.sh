#!/usr/bin/env bash
# Renders the game's sounds and music with mulver-synth and compresses them into content/sounds and
# content/music as Ogg Vorbis (quality 3). Give sound names to render only those.
# Needs oggenc (Debian package vorbis-tools); the game and its build do not.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
command -v oggenc >/dev/null || { echo "oggenc is missing: apt-get install vorbis-tools" >&2; exit 1; }

cmake --preset release >/dev/null
cmake --build --preset release --target mulver-synth >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/release/tools/audio/mulver-synth "$work" "$@"

for wav in "$work"/sounds/*.wav "$work"/music/*.wav; do
    [ -e "$wav" ] || continue
    folder="$(basename "$(dirname "$wav")")"
    name="$(basename "$wav" .wav)"
    mkdir -p "content/$folder"
    # A fixed stream serial keeps the files the same from one render to the next.
    oggenc --quiet --quality 3 --serial 1 --output "content/$folder/$name.ogg" "$wav"
done
