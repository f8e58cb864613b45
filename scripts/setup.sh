#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. With --ci or --dev, also those that only CI or
# a developer measuring by hand needs.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package mark; do
    [[ -z $package || $package == \#* ]] && continue
    [[ $mark == ci && ${1:-} != --ci ]] && continue
    [[ $mark == dev && ${1:-} != --dev ]] && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done <packages.txt
((${#missing[@]})) || exit 0

echo "Installing Debian packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Installing them needs root: run this again as root, or install sudo." >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
