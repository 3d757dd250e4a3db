#!/usr/bin/env bash
# Formats every C++ file of src/, tests/, bench/ and fuzz/ with clang-format 16 and the root
# .clang-format, or with --check only lists the files it would change (exit status 1 if any).
#
#   scripts/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tool="${CLANG_FORMAT:-clang-format-16}"

check=0
case "${1:-}" in
    --check) check=1 ;;
    "") ;;
    *)
        echo "usage: $0 [--check]" >&2
        exit 2
        ;;
esac
if ! command -v "$tool" > /dev/null; then
    echo "format.sh: $tool not found (scripts/deps.sh test installs it)" >&2
    exit 2
fi

mapfile -d '' files < <(cd "$root" && find src tests bench fuzz -path fuzz/corpus -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
cd "$root"
if ((check == 0)); then
    "$tool" -i "${files[@]}"
    exit 0
fi
"$tool" --dry-run -Werror "${files[@]}"
