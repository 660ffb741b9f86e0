#!/bin/sh
# The README's commands on a machine that has only sh and git: `./make run`,
# `./make test` and every other target of the Makefile. Installs what is missing,
# make itself included (scripts/deps.sh), then hands the arguments to the real make.
set -eu
cd "$(dirname "$0")"
sh scripts/deps.sh
# A PATH that finds this script again as "make" would loop.
if [ -n "${OMBRIX_MAKE_SH:-}" ]; then
    echo "o make do sistema não foi encontrado no PATH" >&2
    exit 1
fi
export OMBRIX_MAKE_SH=1
exec make "$@"
