#!/bin/sh
# What GIMP makes of a palette file: its batch console loads the file from the palette
# folder of a fresh profile and prints "entries N", then "entry NAME R G B" for each entry.
# GIMP 3 where it is installed (Debian 13), else 2.10 (Debian 12): 3 asks for the palette
# as an object and renamed the procedures that read it.
# Usage: gimp_palette.sh FILE.gpl
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/palettes" "$work/profile"
cp "$1" "$work/palettes/read.gpl"
printf '(palette-path "%s")\n' "$work/palettes" > "$work/profile/gimprc"
# GIMP knows a palette by its Name line.
name=$(sed -n 's/^Name: *//p' "$1" | head -n 1 | tr -d '\r"\\')
if command -v gimp-console-3.0 > /dev/null; then
    console="gimp-console-3.0 --batch-interpreter=plug-in-script-fu-eval"
    palette="(car (gimp-palette-get-by-name \"$name\"))"
    count=gimp-palette-get-color-count
    colour=gimp-palette-get-entry-color
    entry_name=gimp-palette-get-entry-name
    export GIMP3_DIRECTORY="$work/profile"
else
    console=gimp-console-2.10
    palette="\"$name\""
    count=gimp-palette-get-info
    colour=gimp-palette-entry-get-color
    entry_name=gimp-palette-entry-get-name
    export GIMP2_DIRECTORY="$work/profile"
fi
entry="(let* ((c (car ($colour palette i))))
          (gimp-message (string-append \"entry \" (car ($entry_name palette i))
            \" \" (number->string (car c)) \" \" (number->string (cadr c))
            \" \" (number->string (caddr c)))))"
script="(let* ((palette $palette) (n (car ($count palette))))
          (gimp-message (string-append \"entries \" (number->string n)))
          (let loop ((i 0)) (if (< i n) (begin $entry (loop (+ i 1))))))"
# shellcheck disable=SC2086 # the console's words
timeout 120 $console -i -n --no-fonts -b "$script" -b '(gimp-quit 0)' > "$work/out" 2>&1 || true
if ! grep -q '^script-fu-Warning: entries' "$work/out"; then
    cat "$work/out" >&2
    exit 1
fi
sed -n 's/^script-fu-Warning: \(entr.*\)$/\1/p' "$work/out"
