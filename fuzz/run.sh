#!/bin/sh
# Runs each fuzz target of the build folder $1 for $2 seconds, seeded from the test
# fixtures; the corpus grows in $1/fuzz-corpus/, out of the source tree, and an input
# that breaks a target is written to $1/fuzz-corpus/falhas/.
set -eu
build=$1
segundos=${2:-60}
raiz=$(cd "$(dirname "$0")/.." && pwd)
corpora=$(cd "$build" && pwd)/fuzz-corpus
mkdir -p "$corpora/falhas"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for alvo in fuzz_le_projeto fuzz_decodificador; do
    corpus="$corpora/$alvo"
    registro="$corpora/$alvo.log"
    mkdir -p "$corpus"
    echo "[$alvo: $segundos s]"
    status=0
    "$build/fuzz/$alvo" -max_total_time="$segundos" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$corpora/falhas/$alvo-" "$corpus" "$raiz/tests/fixtures" \
        >"$registro" 2>&1 || status=$?
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$registro" || true
    if [ "$status" -ne 0 ]; then
        grep -E 'ERROR|SUMMARY|Test unit written' "$registro" || tail -20 "$registro"
        echo "FALHA: $alvo terminou com status $status; a entrada está em $corpora/falhas/"
        exit 1
    fi
done
