#!/bin/sh
# Installs what the build needs and is missing. Debian and Ubuntu only;
# elsewhere it names the packages and stops.
#   scripts/deps.sh          build and test packages
#   scripts/deps.sh bench    the same, plus Xvfb for the start-up benchmark
#   scripts/deps.sh fuzz     the same, plus clang for the fuzz targets
set -eu

packages="cmake make g++ qt6-base-dev qt6-serialport-dev libgl-dev fonts-liberation2 dpkg-dev desktop-file-utils file"
case "${1:-}" in
bench) packages="$packages xvfb xauth" ;;
fuzz) packages="$packages clang libclang-rt-14-dev" ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "Este sistema não usa apt. Instale: CMake, um compilador C++20, Qt 6.4 (Core, Widgets, SerialPort, Test)." >&2
    echo "Pacotes Debian equivalentes: $packages" >&2
    exit 1
fi

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

echo "Instalando pacotes que faltam:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "Sem sudo: instale como root: apt-get install$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
