#!/usr/bin/env bash
# Builds Tarvelo and starts it in tienda/, or with --sample in a shop of invented data.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    "") folder=tienda maker=tarvelo-setup ;;
    --sample) folder=tienda-ejemplo maker=tarvelo-sample ;;
    *) echo "Usage: $0 [--sample]" >&2; exit 2 ;;
esac

scripts/install-packages
[[ -f build/build.ninja ]] || cmake --preset release
cmake --build build --target tarvelo "$maker"
[[ -d $folder ]] || "build/$maker" "$folder"
cd "$folder"
exec ../build/tarvelo
