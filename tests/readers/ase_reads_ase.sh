#!/bin/sh
# Usage: ase_reads_ase.sh PALETTE_SAMPLES NODE_MODULES_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$work"
node "$(dirname "$0")/ase_decode.js" "$2" "$work/colvane.ase"
