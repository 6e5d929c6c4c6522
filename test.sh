#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest: ./test.sh -L pos
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
