# Sourced by ./play and ./check: installs the Debian packages that are missing, then configures a preset.
set -euo pipefail

mulver_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

mulver_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$mulver_root/tools/debian-packages.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mulver_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo "${MULVER_JOBS:-$cores}"
}
