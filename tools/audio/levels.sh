#!/usr/bin/env bash
# Measures the compressed sounds as a player would get them: length, peak, RMS and DC offset of each file, and for
# the loops the step from the last sample back to the first one next to the largest step inside the file.
# Needs sox (Debian package sox) with Ogg support.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
loops=" engine fly_engine drill Music_MainMenu Music_Earth Music_Ice "

printf '%-18s %8s %9s %9s %9s %s\n' file seconds "peak dB" "rms dB" "dc" "loop seam"
for f in "$root"/content/sounds/*.ogg "$root"/content/music/*.ogg; do
    name="$(basename "$f" .ogg)"
    stats="$(sox "$f" -n stats 2>&1)"
    len="$(soxi -D "$f")"
    pk="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
    rms="$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")"
    dc="$(awk '/^DC offset/ {print $3}' <<<"$stats")"
    seam=""
    if [[ "$loops" == *" $name "* ]]; then
        seam="$(sox "$f" -t f32 -c 1 - | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
x = struct.unpack("<%df" % (len(data) // 4), data)
inner = max(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
print("step %.4f (inner max %.4f)" % (abs(x[-1] - x[0]), inner))')"
    fi
    printf '%-18s %8.2f %9s %9s %9s %s\n' "$name" "$len" "$pk" "$rms" "$dc" "$seam"
done
du -ch "$root"/content/sounds "$root"/content/music | tail -1
