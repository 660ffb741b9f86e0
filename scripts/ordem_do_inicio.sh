#!/bin/sh
# Writes src/app/funcoes_do_inicio.txt: the sections of the functions of the tool that
# run from its start to the first paint of the main window, which the Linux build lays
# side by side (cmake/ordem_do_inicio.cmake). Run it after changes to what the start-up
# does; a list that has aged only groups less.
#   scripts/ordem_do_inicio.sh [build folder, default build]
# Needs valgrind. The program runs offscreen, once.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd -P)
# The profile names the program by its real absolute path (no symbolic links), which
# the filter below compares.
build=$(cd "${1:-$raiz/build}" && pwd -P)
filho=$build/bench/bench_inicio_filho
saida=$raiz/src/app/funcoes_do_inicio.txt
[ -x "$filho" ] || { echo "falta $filho: compile antes (make build)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "falta o valgrind" >&2; exit 1; }

perfil=$(mktemp)
trap 'rm -f "$perfil" "$perfil.nomes" "$perfil.lista"' EXIT
QT_QPA_PLATFORM=offscreen valgrind -q --tool=callgrind --demangle=no \
    --callgrind-out-file="$perfil" "$filho" ombrix >/dev/null

# Callgrind names each object and function once, with a number, and then by the
# number alone: keep the functions defined while the object is the program itself.
awk -v programa="$filho" '
    function nome(linha, tabela,    n, resto) {
        n = linha; sub(/^[a-z]+=\(/, "", n); resto = n; sub(/\).*/, "", n)
        sub(/^[0-9]+\) ?/, "", resto)
        if (resto != "") tabela[n] = resto
        return tabela[n]
    }
    /^ob=/  { atual = nome($0, objetos); next }
    /^cob=/ { nome($0, objetos); next }
    /^cfn=/ { nome($0, funcoes); next }
    /^fn=/  { f = nome($0, funcoes); if (atual == programa) print f }
' "$perfil" > "$perfil.nomes"

# A function's section bears one of the names at its address, not always the one the
# profile gives: a constructor's two symbols, or functions the compiler found equal
# and kept once. Every name at the address of a function that ran is listed.
nm "$filho" | awk '
    NR == FNR { rodou[$0] = 1; next }
    $2 ~ /^[tTwW]$/ { nomes[$1] = nomes[$1] " " $3; if ($3 in rodou) usado[$1] = 1 }
    END { for (a in usado) { n = split(nomes[a], l, " "); for (i = 1; i <= n; i++) print ".text." l[i] } }
' "$perfil.nomes" - | LC_ALL=C sort -u > "$perfil.lista"
# A list with nothing in it would leave the build without its order, and say nothing.
[ -s "$perfil.lista" ] || { echo "nenhuma função de $filho no perfil: a lista fica como estava" >&2; exit 1; }
mv "$perfil.lista" "$saida"
# Then everything else: the functions listed come first, right after the program's
# headers, which the start reads anyway.
echo '.text.*' >> "$saida"
echo "$(($(wc -l < "$saida") - 1)) funções em $saida"
