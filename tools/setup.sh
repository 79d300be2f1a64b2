#!/usr/bin/env bash
# Installs what the build needs (tools/packages.txt) and configures a preset.
# Sourced by ./play, ./test, ./drive and ./bench.
set -euo pipefail
RIPPLE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ripple_install_packages() {
    local list="$RIPPLE_ROOT/tools/packages.txt" missing=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if ! command -v cmake >/dev/null || ! command -v ninja >/dev/null; then
            echo "This is not a Debian system. Install these packages by hand:" >&2
            grep -v '^#' "$list" >&2
            exit 1
        fi
        return 0
    fi
    local wanted=() pkg
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        wanted+=("$pkg")
    done <"$list"
    # One query for the whole list: a package it does not print as installed is missing.
    local -A installed=()
    while read -r pkg; do
        installed["$pkg"]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null | awk '/ ok installed$/ { print $1 }')
    for pkg in "${wanted[@]}"; do
        [[ -n "${installed[$pkg]:-}" ]] || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# ripple_build PRESET [TARGET...]
# As many jobs as cores, but no more than one for every 2 GiB of memory: a
# sanitizer compile can take well over a gigabyte.
ripple_default_jobs() {
    local cores mem_gib
    cores=$(nproc)
    mem_gib=$(awk '/MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    local by_memory=$(( mem_gib / 2 > 0 ? mem_gib / 2 : 1 ))
    echo $(( cores < by_memory ? cores : by_memory ))
}

ripple_build() {
    local preset="$1"; shift
    ripple_install_packages
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ripple-ccache}"
    # Paths inside the tree hash as relative ones, so every clone shares the cache.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$RIPPLE_ROOT}" CCACHE_NOHASHDIR=1
    # Precompiled headers are cacheable only when ccache may ignore their time stamps.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    if [[ ! -f "$RIPPLE_ROOT/build/$preset/build.ninja" ]]; then
        cmake --preset "$preset" -S "$RIPPLE_ROOT" >/dev/null
    fi
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$RIPPLE_ROOT/build/$preset" -j "${RIPPLE_JOBS:-$(ripple_default_jobs)}" "${targets[@]}"
}
