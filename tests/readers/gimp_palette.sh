#!/bin/sh
# What GIMP makes of a palette file: its batch console loads the file from the palette
# folder of a fresh profile and prints "entries N", then "entry NAME R G B" for each entry.
# Usage: gimp_palette.sh FILE.gpl
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/palettes" "$work/profile"
cp "$1" "$work/palettes/read.gpl"
printf '(palette-path "%s")\n' "$work/palettes" > "$work/profile/gimprc"
# GIMP knows a palette by its Name line.
name=$(sed -n 's/^Name: *//p' "$1" | head -n 1 | tr -d '\r"\\')
entry='(let* ((c (car (gimp-palette-entry-get-color name i))))
          (gimp-message (string-append "entry " (car (gimp-palette-entry-get-name name i))
            " " (number->string (car c)) " " (number->string (cadr c))
            " " (number->string (caddr c)))))'
script="(let* ((name \"$name\") (n (car (gimp-palette-get-info name))))
          (gimp-message (string-append \"entries \" (number->string n)))
          (let loop ((i 0)) (if (< i n) (begin $entry (loop (+ i 1))))))"
GIMP2_DIRECTORY="$work/profile" timeout 120 gimp-console-2.10 -i -n --no-fonts \
    -b "$script" -b '(gimp-quit 0)' >"$work/out" 2>&1 || true
if ! grep -q '^script-fu-Warning: entries' "$work/out"; then
    cat "$work/out" >&2
    exit 1
fi
sed -n 's/^script-fu-Warning: \(entr.*\)$/\1/p' "$work/out"
