#!/bin/sh
# Runs every benchmark of the build folder given as $1 and prints its figures.
# The start-up and input-switch benchmarks run under a real X server (Xvfb) when one
# can be started, as users start the tool on a desktop, and also on Qt's offscreen
# platform.
# bench_arquivo compares "ombrix-cli check" with a Free Pascal reader when fpc
# (Debian: fp-compiler and fp-units-fcl) was found when the build was configured.
set -eu
build=${1:-build}
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    case "$b" in
    *_filho*) ;;
    *bench_inicio|*bench_troca_entrada)
        if command -v xvfb-run >/dev/null 2>&1; then
            echo "[$(basename "$b"), servidor X (Xvfb)]"
            xvfb-run -a -s "-screen 0 1280x1240x24" env QT_QPA_PLATFORM=xcb "$b"
        fi
        echo "[$(basename "$b"), plataforma offscreen]"
        QT_QPA_PLATFORM=offscreen "$b"
        ;;
    *)
        echo "[$(basename "$b")]"
        QT_QPA_PLATFORM=offscreen "$b"
        ;;
    esac
done
