#!/usr/bin/env bash
# Renders the review sheets of the sprites into content/sprites/sheets/ with the game's rasteriser.
# Usage: tools/sprites/sheets.sh [BUILD_DIR]   (default build/release; needs the mulver-contact-sheet target)
# Larger review sheets that are not kept go to $MULVER_REVIEW_DIR when it is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
sheet="${1:-build/release}/tools/mulver-contact-sheet"
S=content/sprites
out=$S/sheets
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
review="${MULVER_REVIEW_DIR:-$tmp}"
mkdir -p "$review"
python3 tools/sprites/make_sprites.py --palette "$tmp/palette.svg"

mulver() { # the parts of one level in their model frame
    local m=$S/mulver/level$1
    echo "--next $m"_track.svg" $m"_wheel.svg" $m"_wheel.svg@28,0" $m"_wheel.svg@56,0" $m"_rotor.svg" $m"_cabin.svg" \
        $m"_body.svg" $m"_drill.svg""
}
on_ground() { # each sprite over a ground tile of its world
    local world=$1; shift
    for f in "$@"; do echo "--next $S/tiles/${world}_ground.svg $f"; done
}

# The first sheet: palette, the first Mulver, the grass world's tiles, three minerals, a treasure, the diamond, the UI.
"$sheet" -o "$tmp/palette.png" --sizes 480 --bg light "$tmp/palette.svg"
"$sheet" -o "$tmp/a.png" --sizes 40,80,160 --columns 4 --bg "#8fd0f0" --assemble $(mulver 1) \
    --next $S/tiles/grass_surface.svg $S/tiles/grass_surface.svg@128,0 $S/tiles/grass_ground.svg@0,128 \
    $S/tiles/grass_tunnel.svg@128,128 $S/tiles/grass_rock.svg@256,128 $S/tiles/grass_surface.svg@256,0 \
    $(on_ground grass $S/minerals/grass_00.svg $S/minerals/grass_13.svg $S/minerals/grass_27.svg \
        $S/treasures/grass_02.svg $S/minerals/diamond.svg)
"$sheet" -o "$out/first_parts.png" --sizes 32,64 --columns 14 --bg checker $S/mulver/level1_*.svg $S/ui/*.svg
"$sheet" -o "$review/seams.png" --sizes 64 --columns 4 --repeat 3 $S/tiles/*.svg
cp "$tmp/palette.png" "$out/palette.png"
cp "$tmp/a.png" "$out/first.png"

# The worlds side by side.
args=()
for w in grass ice cloud; do
    args+=(--next $S/tiles/${w}_surface.svg $S/tiles/${w}_surface.svg@128,0 $S/tiles/${w}_surface.svg@256,0
        $S/tiles/${w}_ground.svg@0,128 $S/tiles/${w}_tunnel.svg@128,128 $S/tiles/${w}_ground.svg@256,128
        $S/tiles/${w}_rock.svg@0,256 $S/tiles/${w}_ground.svg@128,256 $S/tiles/${w}_tunnel.svg@256,256)
done
"$sheet" -o "$out/worlds.png" --sizes 240 --columns 3 --bg "#8fd0f0" --assemble "${args[@]}"
"$sheet" -o "$out/hazards.png" --sizes 40,80 --columns 9 --assemble \
    $(on_ground grass $S/hazards/*.svg $S/objects/*.svg)
for w in grass ice cloud; do
    "$sheet" -o "$review/minerals_$w.png" --sizes 64 --columns 10 --assemble \
        $(on_ground $w $S/minerals/${w}_*.svg) $( [ $w = grass ] && on_ground grass $S/minerals/diamond.svg)
done
"$sheet" -o "$out/minerals_small.png" --sizes 32 --columns 35 --bg dark $S/minerals/*.svg
args=()
for w in grass ice cloud; do args+=($(on_ground $w $S/treasures/${w}_*.svg)); done
"$sheet" -o "$out/treasures.png" --sizes 56 --columns 12 --assemble "${args[@]}"
"$sheet" -o "$out/mulver.png" --sizes 48,160 --columns 5 --bg "#8fd0f0" --assemble \
    $(mulver 1) $(mulver 2) $(mulver 3) $(mulver 4) $(mulver 5)
"$sheet" -o "$out/icons.png" --sizes 32,64 --columns 7 --bg dark $S/icons/*.svg

# Cell effects over the ground, particles, bases, stations, the boss, rewards, backgrounds and the UI icons.
"$sheet" -o "$out/effects.png" --sizes 48,96 --columns 14 --assemble $(on_ground grass $S/effects/*.svg)
"$sheet" -o "$out/particles.png" --sizes 32 --columns 16 --bg "#8fd0f0" $S/particles/*.svg
"$sheet" -o "$out/buildings.png" --sizes 64,128 --columns 5 --bg "#8fd0f0" --assemble \
    --next $S/tiles/grass_tunnel.svg $S/buildings/base_site.svg --next $S/tiles/grass_tunnel.svg $S/buildings/base.svg \
    --next $S/tiles/grass_tunnel.svg $S/buildings/base_ruined.svg --next $S/buildings/signpost.svg \
    --next $S/buildings/station_fuel.svg --next $S/buildings/station_shop.svg
B=$S/boss
boss() { echo "--next $B/foot.svg@100,0 $B/body.svg $B/foot.svg $B/arm.svg $B/head.svg $B/eyes_$1.svg"; }
"$sheet" -o "$out/boss.png" --sizes 160 --columns 6 --bg "#4a2e1f" --assemble $(boss open) $(boss angry) \
    $(boss closed) $(boss dizzy) --next $B/gate.svg --next $B/gate_open.svg
"$sheet" -o "$out/rewards.png" --sizes 64,128 --columns 4 --bg "#8fd0f0" $S/rewards/*.svg
args=()
for w in grass ice cloud; do
    args+=(--next)
    for i in $(seq 0 31); do args+=($S/backgrounds/${w}_sky.svg@$((i * 16)),0); done
    args+=($S/backgrounds/cloud_0.svg@40,10 $S/backgrounds/cloud_2.svg@260,40 $S/backgrounds/${w}_far.svg
        $S/backgrounds/${w}_near.svg)
done
"$sheet" -o "$out/backgrounds.png" --sizes 320 --columns 3 --assemble "${args[@]}"
"$sheet" -o "$out/walls.png" --sizes 32 --repeat 2 --columns 9 $S/backgrounds/*_wall_*.svg
U=$S/ui
"$sheet" -o "$out/ui_icons.png" --sizes 32,64 --columns 14 --bg dark $U/coin.svg $U/diamond_small.svg $U/mission_*.svg \
    $U/part_*.svg $U/pack_*.svg $U/mineral_unknown.svg $U/hand.svg $U/flag_*.svg $U/tab_*.svg $U/toggle_*.svg \
    $U/checkbox_*.svg $U/arrow_*.svg
"$sheet" -o "$out/window_icon.png" --sizes 32,64 --columns 1 --bg light $S/icon.svg
ls -la "$out"
