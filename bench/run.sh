#!/bin/sh
# Runs every benchmark of the build folder given as $1 and prints its figures.
set -eu
build=${1:-build}
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    case "$b" in *_filho*) continue ;; esac
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b"
done
