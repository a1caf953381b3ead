#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the project's licence identifier at the top of every source file that lacks it:
#   // SPDX-License-Identifier: GPL-3.0-or-later   C++ sources and headers under src, tests, tools,
#                                                   bench and fuzz, as the first line;
#   # SPDX-License-Identifier: GPL-3.0-or-later    shell scripts (after the #! line), CMake files and
#                                                   the Makefile.
# A file that already names a licence identifier in its first lines is left alone, so the script can
# be run again at any time, for example after merging a branch that brings new files.
#
# Usage: tools/spdx.sh [-n]    (-n: list the files that lack the line, change nothing; status 1 if any)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly ID="SPDX-License-Identifier: GPL-3.0-or-later"
dry_run=0
[[ ${1:-} == -n ]] && dry_run=1

has_id() { head -n 3 -- "$1" | grep -qE '^(//|#) SPDX-License-Identifier:'; }

missing=0
# add <file> <line> <after_shebang>
add() {
    local file=$1 line=$2 after_shebang=$3
    [[ -f $file ]] || return 0
    has_id "$file" && return 0
    missing=1
    if ((dry_run)); then
        echo "$file"
        return 0
    fi
    local tmp
    tmp=$(mktemp "$file.XXXXXX")
    if ((after_shebang)) && [[ $(head -c 2 -- "$file") == '#!' ]]; then
        { head -n 1 -- "$file"; printf '%s\n' "$line"; tail -n +2 -- "$file"; } >"$tmp"
    else
        { printf '%s\n' "$line"; cat -- "$file"; } >"$tmp"
    fi
    chmod --reference="$file" "$tmp"
    mv -- "$tmp" "$file"
    echo "added: $file"
}

while IFS= read -r -d '' f; do
    case $f in
    src/*.cpp | src/*.h | tests/*.cpp | tests/*.h | tools/*.cpp | tools/*.h | bench/*.cpp | bench/*.h | \
        fuzz/*.cpp | fuzz/*.h)
        add "$f" "// $ID" 0
        ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | Makefile)
        add "$f" "# $ID" 0
        ;;
    examples/* | fuzz/corpus/*) ;;
    *.sh | .ci/*)
        add "$f" "# $ID" 1
        ;;
    esac
done < <(git ls-files -z)

if ((dry_run)); then exit "$missing"; fi
