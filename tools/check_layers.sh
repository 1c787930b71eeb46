#!/bin/bash
# Fails if a folder of src/ includes one that comes after it, or the game includes a device library.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=(engine services foundation interaction weapons ads shell workshop bounce app hosts)
devices='SDL|GLES|EGL/|AL/|al[ct]?\.h|sqlite3|emscripten'
status=0

for ((i = 0; i < ${#folders[@]} - 1; i++)); do
  later=$(IFS='|' && echo "${folders[*]:i+1}")
  forbidden="\"($later)/"
  ((i == 0)) || forbidden+="|<($devices)"
  if grep -rnE "^#include ($forbidden)" "${folders[i]}"; then status=1; fi
done

((status == 0)) || echo "These includes break the order of the folders (docs/architecture.md)" >&2
exit $status
