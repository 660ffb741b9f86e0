#!/bin/sh
# Unpacks the built Debian package into a temporary folder and checks that the
# binaries, the menu entry and the icon are where the desktop looks for them, and
# that the unpacked tools run.
set -eu
# $1: the folder CPack wrote into; $2: the version. CPack names the architecture.
set -- "$1"/ombrix_"$2"_*.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "pacote não encontrado, ou mais de um: $*"; exit 1; }
deb=$1
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
dpkg-deb -x "$deb" "$pasta"

falha() { echo "FALHA: $*"; exit 1; }
for f in usr/bin/ombrix usr/bin/ombrix-cli; do
    [ -x "$pasta/$f" ] || falha "$f não é executável"
done
entrada=$pasta/usr/share/applications/ombrix.desktop
[ -f "$entrada" ] || falha "falta a entrada do menu"
[ -f "$pasta/usr/share/icons/hicolor/scalable/apps/ombrix.svg" ] || falha "falta o ícone"
grep -q '<svg' "$pasta/usr/share/icons/hicolor/scalable/apps/ombrix.svg" || falha "o ícone não é SVG"
[ -f "$pasta/usr/share/doc/ombrix/README.md" ] || falha "falta o README"
[ -f "$pasta/usr/share/doc/ombrix/docs/guia.md" ] || falha "falta o guia"
desktop-file-validate "$entrada" || falha "entrada do menu inválida"
grep -qx 'Name=Ombrix' "$entrada" || falha "nome da entrada"
grep -qx 'Icon=ombrix' "$entrada" || falha "ícone da entrada"
grep -q '^Categories=.*Utility;' "$entrada" || falha "categoria da entrada"
grep -q '^Comment=.\+' "$entrada" || falha "comentário da entrada"
programa=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
[ -x "$pasta/usr/bin/$programa" ] || falha "Exec=$programa não está em usr/bin"

depende=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins; do
    echo "$depende" | grep -q "$lib" || falha "o pacote não depende de $lib: $depende"
done

"$pasta/usr/bin/ombrix-cli" --help | grep -q 'Verbos:' || falha "ombrix-cli --help"
"$pasta/usr/bin/ombrix-cli" stream | "$pasta/usr/bin/ombrix-cli" decode | grep -q "^placa: '1'" || falha "ombrix-cli stream | decode"
# The window opens and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$pasta/usr/bin/ombrix" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || falha "ombrix terminou sozinho com status $status"
echo "pacote ok: $(basename "$deb")"
