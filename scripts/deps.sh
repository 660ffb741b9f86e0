#!/bin/sh
# Installs what the build needs and is missing, make included. Debian and Ubuntu
# only; elsewhere it names the packages and stops. Prints one line when it installs
# a group; apt's own output is kept and shown only when apt fails.
#   scripts/deps.sh          build, run and test packages
#   scripts/deps.sh bench    plus Xvfb for the start-up benchmark
#   scripts/deps.sh fuzz     plus clang for the fuzz targets
# The README says why each package is needed.
set -eu

case "${1:-}" in
"")
    grupo="para compilar, rodar e testar"
    packages="make cmake g++ qt6-base-dev qt6-serialport-dev libgl-dev libfontconfig-dev
              fonts-liberation2 qt6-translations-l10n
              dpkg-dev desktop-file-utils file lintian poppler-utils man-db" ;;
bench)
    grupo="para os benchmarks"
    packages="xvfb xauth" ;;
fuzz)
    grupo="para o fuzzing"
    packages="clang libclang-rt-14-dev" ;;
*)
    echo "uso: scripts/deps.sh [bench|fuzz]" >&2
    exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "Este sistema não usa apt. Instale: make, CMake, um compilador C++20, Qt 6.4 (Core, Widgets, SerialPort, Test)." >&2
    echo "Pacotes Debian equivalentes:" $packages >&2
    exit 1
fi

missing=""
for p in $packages; do
    case $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0

# Root, sudo for a user allowed to use it, or else su with the root password.
if [ "$(id -u)" -eq 0 ]; then
    como=""
elif command -v sudo >/dev/null 2>&1 &&
     { sudo -n true 2>/dev/null || id -nG | tr ' ' '\n' | grep -qx -e sudo -e admin -e wheel; }; then
    como="sudo"
elif command -v su >/dev/null 2>&1; then
    como="su"
else
    echo "Sem sudo nem su: instale como root: apt-get install$missing" >&2
    exit 1
fi

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
registro=$pasta/apt.log
# The output goes to the log from inside the root shell, so that the password
# prompt of sudo or su still reaches the terminal.
apt="export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq &&
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends$missing"
apt="{ $apt; } >'$registro' 2>&1"

case $como in
"") echo "Instalando $grupo:$missing"; status=0; sh -c "$apt" || status=$? ;;
sudo) echo "Instalando $grupo (sudo):$missing"; status=0; sudo sh -c "$apt" || status=$? ;;
su) echo "Instalando $grupo (senha do root):$missing"; status=0; su root -c "$apt" || status=$? ;;
esac
if [ "$status" -ne 0 ]; then
    cat "$registro" >&2 2>/dev/null || true
    echo "A instalação falhou (status $status):$missing" >&2
    exit 1
fi
