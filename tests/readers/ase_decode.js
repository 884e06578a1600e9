// An independent ASE decoder (the npm package ase-utils) reads the exported swatch file.
// Usage: node ase_decode.js NODE_MODULES_DIR FILE.ase
const path = require('path');
const fs = require('fs');
const ase = require(path.join(process.argv[2], 'ase-utils'));

const decoded = ase.decode(fs.readFileSync(process.argv[3]));
const lines = [`version ${decoded.version}, ${decoded.colors.length} colours`];
for (const colour of decoded.colors) {
    const channels = colour.color.map((v) => Math.round(v * 255)).join(' ');
    lines.push(`${colour.name}: ${colour.model} ${channels} ${colour.type}`);
}
const got = lines.join('\n');
console.log(got);
const expected = [
    'version 1.0, 5 colours',
    'steelblue: RGB 70 130 180 normal',
    '≈ steelblue: RGB 71 130 180 normal',
    'red: RGB 255 0 0 normal',
    'black: RGB 0 0 0 normal',
    'white: RGB 255 255 255 normal',
].join('\n');
if (got !== expected) {
    console.error('expected:\n' + expected);
    process.exit(1);
}
