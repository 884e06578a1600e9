#!/usr/bin/env bash
# Builds the program of an earlier commit, for figures side by side with it, and prints its
# build folder:
#   bench/reference.sh BUILD_DIR [REF]
# REF is main by default, or main's previous commit when HEAD is main (after a merge, the
# program as it was before). Only the program and the offline stand-in of its companion
# library are built, once per commit, under BUILD_DIR/bench-reference/.
set -euo pipefail
build=$(cd "$1" && pwd)
ref=${2:-}
repo=$(cd "$(dirname "$0")/.." && pwd)
git() { command git -C "$repo" "$@"; }
if [ -z "$ref" ]; then
    ref=main
    if ! git rev-parse -q --verify main >/dev/null ||
        [ "$(git rev-parse HEAD)" = "$(git rev-parse main)" ]; then
        ref=HEAD~1
    fi
fi
commit=$(git rev-parse --verify "$ref^{commit}")
dir="$build/bench-reference/$commit"
if [ ! -x "$dir/build/bin/colvane" ] || [ ! -e "$dir/build/bin/kvline-fixtures/offline/libKVline.so" ]; then
    echo "building the reference, $(git log -1 --format='%h %s' "$commit" | cut -c1-70)" >&2
    rm -rf "$dir"
    mkdir -p "$dir/source"
    git archive "$commit" | tar -x -C "$dir/source"
    cmake -S "$dir/source" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCOLVANE_TEST_LEVELS= -DCOLVANE_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir/build" -j"${JOBS:-$(nproc)}" --target colvane kvline_fixture_offline >&2
fi
echo "$dir/build"
