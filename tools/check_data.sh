#!/usr/bin/env bash
# check_data.sh MAKE_DATA DATA_DIR: runs the generator into a fresh folder and compares every file that
# it makes, byte for byte, with the committed copy in DATA_DIR. Fails on any difference or missing file.
set -u
make_data=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! "$make_data" "$out" "$data/Ubuntu-Title.ttf"; then
    echo "make_data failed" >&2
    exit 1
fi

files="Graphics/icon.png Graphics/block.png Graphics/shell.png Graphics/glass.png Graphics/panBG.png
Graphics/BG.png Graphics/Title.png Sound/button-3.wav Sound/button-31.wav Sound/pop.wav Sound/bump1.wav
Sound/Ulvo-Lepidoptera.ogg"
status=0
for f in $files; do
    if [ ! -f "$out/$f" ]; then
        echo "not generated: $f" >&2
        status=1
    elif [ ! -f "$data/$f" ]; then
        echo "missing from $data: $f" >&2
        status=1
    elif ! cmp -s "$out/$f" "$data/$f"; then
        echo "differs from a fresh run: $f" >&2
        status=1
    fi
done
# Anything the generator makes must be in the list above, so nothing escapes the comparison.
extra=$(cd "$out" && find . -type f | sed 's|^\./||' | sort)
for f in $extra; do
    case " $(echo $files) " in
        *" $f "*) ;;
        *) echo "generated but not checked: $f" >&2; status=1 ;;
    esac
done
[ $status -eq 0 ] && echo "all generated files match"
exit $status
