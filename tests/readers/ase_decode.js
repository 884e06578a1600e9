// What an independent ASE decoder (the npm package ase-utils) makes of a swatch file:
// "version V, N colours", then "NAME: MODEL CHANNELS TYPE" for each, channels 0 ... 255.
// Usage: node ase_decode.js NODE_MODULES_DIR FILE.ase
const path = require('path');
const fs = require('fs');
const ase = require(path.join(process.argv[2], 'ase-utils'));

const decoded = ase.decode(fs.readFileSync(process.argv[3]));
console.log(`version ${decoded.version}, ${decoded.colors.length} colours`);
for (const colour of decoded.colors) {
    const channels = colour.color.map((v) => Math.round(v * 255)).join(' ');
    console.log(`${colour.name}: ${colour.model} ${channels} ${colour.type}`);
}
