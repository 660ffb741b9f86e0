#!/bin/sh
# Unpacks the built Debian package into a temporary folder and checks that the
# binaries, the menu entry and the icons are where the desktop looks for them, the
# files Debian policy asks for, the HTML guide with its pictures, the manual pages
# and the bash completion, the dependencies, that lintian finds no error, and that
# the unpacked tools run.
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
for n in 16 24 32 48 64 128 256; do
    png=$pasta/usr/share/icons/hicolor/${n}x$n/apps/ombrix.png
    file "$png" | grep -q "PNG image data, $n x $n," || falha "ícone de $n px: $(file "$png")"
done
doc=$pasta/usr/share/doc/ombrix
[ -f "$doc/README.md" ] || falha "falta o README"
# Every picture and page the README links to, beside it.
ligados=$(grep -o '](docs/[^)#]*' "$doc/README.md" | cut -c3- | sort -u)
[ -n "$ligados" ] || falha "o README não liga nada em docs/"
for f in $ligados; do
    [ -f "$doc/$f" ] || falha "falta $f, ligado no README"
done
desktop-file-validate "$entrada" || falha "entrada do menu inválida"
grep -qx 'Name=Ombrix' "$entrada" || falha "nome da entrada"
grep -qx 'Icon=ombrix' "$entrada" || falha "ícone da entrada"
grep -q '^Categories=.*Utility;' "$entrada" || falha "categoria da entrada"
grep -q '^Comment=.\+' "$entrada" || falha "comentário da entrada"
programa=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
[ -x "$pasta/usr/bin/$programa" ] || falha "Exec=$programa não está em usr/bin"

# Each name a dependency of its own, not part of a longer one.
depende=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    echo "$depende" | tr ',' '\n' | grep -Eq "^ *$p( \(.*\))? *$" || falha "o pacote não depende de $p: $depende"
done

# copyright: machine-readable (DEP-5), every file under one licence whose text is given.
copyright=$doc/copyright
[ -f "$copyright" ] || falha "falta o copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || falha "copyright não está no formato DEP-5"
grep -qx 'Files: \*' "$copyright" || falha "copyright sem 'Files: *'"
licenca=$(sed -n 's/^License: //p' "$copyright" | head -1)
[ -n "$licenca" ] || falha "copyright sem licença"
grep -qx "License: $licenca" "$copyright" && [ "$(grep -c "^License: $licenca\$" "$copyright")" -eq 2 ] \
    || falha "copyright sem o texto da licença $licenca"
grep -q '^ Permission is hereby granted' "$copyright" || falha "copyright sem o texto da licença"

# gzip -9n (no name, no time, maximum compression), as Debian policy asks.
comprimido_9n() {
    gzip -t "$1" || falha "$(basename "$1") não é gzip"
    cabecalho=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
    case $cabecalho in
    1f8b08[0-9a-f][0-9a-f]0000000002*) ;;
    *) falha "$(basename "$1") não foi comprimido com gzip -9n: cabeçalho $cabecalho" ;;
    esac
    [ $(( 0x$(echo "$cabecalho" | cut -c7-8) & 8 )) -eq 0 ] || falha "$(basename "$1") guarda o nome do arquivo"
}

# changelog.gz: gzip -9n, Debian format, this version.
changelog=$doc/changelog.gz
[ -f "$changelog" ] || falha "falta o changelog.gz"
comprimido_9n "$changelog"
gzip -dc "$changelog" >"$pasta/changelog"
versao=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$pasta/changelog" -S Version)" = "$versao" ] || falha "o changelog não começa pela versão $versao"
[ "$(dpkg-parsechangelog -l "$pasta/changelog" -S Source)" = ombrix ] || falha "o changelog não é do ombrix"

# The guide: one UTF-8 page in Portuguese, every picture it shows beside it, every
# link inside the page to a heading that exists.
guia=$pasta/usr/share/ombrix/guia
pagina=$guia/index.html
[ -f "$pagina" ] || falha "falta o guia em HTML"
grep -q '<html lang="pt-BR">' "$pagina" || falha "o guia não está marcado como pt-BR"
grep -qi '<meta charset="utf-8">' "$pagina" || falha "o guia não declara UTF-8"
iconv -f UTF-8 -t UTF-8 "$pagina" >/dev/null || falha "o guia não é UTF-8 válido"
grep -q '<h1 id="guia-do-instalador">Guia do instalador</h1>' "$pagina" || falha "o guia não tem o título"
figuras=$(grep -o '<img src="[^"]*"' "$pagina" | sed 's/.*src="//; s/"$//')
[ "$(echo "$figuras" | grep -c .)" -ge 5 ] || falha "o guia mostra menos de 5 figuras: $figuras"
for f in $figuras; do
    file "$guia/$f" | grep -q 'PNG image data' || falha "a figura $f do guia não está no pacote"
done
for a in $(grep -o 'href="#[^"]*"' "$pagina" | sed 's/href="#//; s/"$//'); do
    grep -q "id=\"$a\"" "$pagina" || falha "o guia liga a #$a, que não existe"
done

# The manual pages: gzip -9n, shown by man without a warning, each with its name;
# ombrix-cli(1) describes every verb.
for programa in ombrix ombrix-cli; do
    pagina=$pasta/usr/share/man/man1/$programa.1.gz
    [ -f "$pagina" ] || falha "falta a página de manual $programa(1)"
    comprimido_9n "$pagina"
    LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -P cat -l "$pagina" >"$pasta/$programa.txt" 2>"$pasta/avisos" \
        || falha "man não mostra $programa(1)"
    [ ! -s "$pasta/avisos" ] || falha "man avisa em $programa(1): $(cat "$pasta/avisos")"
    grep -q "^ *$programa - " "$pasta/$programa.txt" || falha "$programa(1) não diz o nome"
done
for verbo in stream decode send check save ports report diff; do
    grep -q "^ *ombrix-cli $verbo" "$pasta/ombrix-cli.txt" || falha "ombrix-cli(1) não descreve $verbo"
done

# The bash completion, where bash-completion looks for it: bash reads it and it
# completes ombrix-cli.
completar=$pasta/usr/share/bash-completion/completions/ombrix-cli
[ -f "$completar" ] || falha "falta o complemento do bash"
bash --norc -c '. "$1" && complete -p ombrix-cli' sh "$completar" | grep -q -- '-F _ombrix_cli ombrix-cli$' \
    || falha "o complemento do bash não completa ombrix-cli"

# lintian: no error; the warnings are shown (the README lists the ones left).
lintian --fail-on error "$deb" || falha "lintian achou erros"

"$pasta/usr/bin/ombrix-cli" --help | grep -q 'Verbos:' || falha "ombrix-cli --help"
"$pasta/usr/bin/ombrix-cli" --version | grep -q "^ombrix-cli $versao (Qt 6" || falha "ombrix-cli --version"
"$pasta/usr/bin/ombrix-cli" stream | "$pasta/usr/bin/ombrix-cli" decode | grep -q "^placa: '1'" || falha "ombrix-cli stream | decode"
# The window opens and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$pasta/usr/bin/ombrix" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || falha "ombrix terminou sozinho com status $status"
echo "pacote ok: $(basename "$deb")"
