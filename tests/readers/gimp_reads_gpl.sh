#!/bin/sh
# GIMP reads the exported GIMP palette: its batch console loads it from a palette folder of
# a fresh profile and prints each entry's name and colour.
# Usage: gimp_reads_gpl.sh PALETTE_SAMPLES
set -eu
samples=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/palettes" "$work/profile"
"$samples" "$work/palettes"
rm -f "$work/palettes/colvane.ase" "$work/palettes/colvane.css" "$work/palettes/colvane.scss" \
      "$work/palettes/colvane.json" "$work/palettes/colvane.txt"
printf '(palette-path "%s")\n' "$work/palettes" > "$work/profile/gimprc"

entry='(let* ((c (car (gimp-palette-entry-get-color "colvane" i))))
          (gimp-message (string-append "entry " (car (gimp-palette-entry-get-name "colvane" i))
            " " (number->string (car c)) " " (number->string (cadr c))
            " " (number->string (caddr c)))))'
script="(let* ((n (car (gimp-palette-get-info \"colvane\"))))
          (gimp-message (string-append \"entries \" (number->string n)))
          (let loop ((i 0)) (if (< i n) (begin $entry (loop (+ i 1))))))"
GIMP2_DIRECTORY="$work/profile" timeout 120 gimp-console-2.10 -i -n --no-fonts \
    -b "$script" -b '(gimp-quit 0)' >"$work/out" 2>&1 || true
got=$(sed -n 's/^script-fu-Warning: \(entr.*\)$/\1/p' "$work/out")
expected='entries 5
entry steelblue 70 130 180
entry ≈ steelblue 71 130 180
entry red 255 0 0
entry black 0 0 0
entry white 255 255 255'
echo "$got"
if [ "$got" != "$expected" ]; then
    echo "GIMP read otherwise than expected; its output:" >&2
    cat "$work/out" >&2
    exit 1
fi
