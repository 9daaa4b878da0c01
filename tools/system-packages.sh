#!/usr/bin/env bash
# Checks that the Debian packages of tools/system-packages.txt are installed. As root it installs
# the missing ones with apt-get; otherwise it prints the one command that does and fails.
# Every `make run`, `make test` and `make asan` calls it first, so the check must stay cheap:
# one dpkg-query for the whole list.
set -euo pipefail

list="$(dirname "$0")/system-packages.txt"
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")

if ! command -v dpkg-query >/dev/null; then
  echo "system-packages: not a Debian system; make sure these (or their equivalents) are installed:" >&2
  echo "  ${wanted[*]}" >&2
  exit 0
fi

declare -A installed
while read -r status package; do
  if [[ $status == ii ]]; then installed[$package]=1; fi
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)

missing=()
for package in "${wanted[@]}"; do
  [[ -n ${installed[$package]:-} ]] || missing+=("$package")
done
if (( ${#missing[@]} == 0 )); then exit 0; fi

if (( $(id -u) != 0 )); then
  echo "system-packages: missing ${missing[*]}; install them with" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "system-packages: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
