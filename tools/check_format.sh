#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted by .clang-format (exit 77: no clang-format here).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not found"; exit 77; }
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
