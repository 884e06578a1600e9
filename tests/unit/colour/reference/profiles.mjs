// Expected sRGB values for tst_ProfileConversion, worked out by colorjs.io rather than by
// LittleCMS: prints the rows pasted into the test's _data() tables. How to run: README.md.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

// colorjs.io is installed in the folder this is run from, never in the repository.
const here = pathToFileURL(process.cwd() + "/");
const colorjs = createRequire(here)("colorjs.io");
const Color = colorjs.default ?? colorjs;
const manifest = new URL("node_modules/colorjs.io/package.json", here);
const version = JSON.parse(readFileSync(manifest)).version;

const eight = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
// Clipped: clamping changed the 8-bit value, i.e. a channel lay more than half an 8-bit
// step outside 0 ... 1.
const clipped = (coords) => coords.some((v) => Math.round(v * 255) < 0 || Math.round(v * 255) > 255);

function row(device, srgb) {
    const unclamped = srgb.coords;
    const clamped = srgb.toGamut({ space: "srgb", method: "clip" }).coords.map(eight);
    const flag = clipped(unclamped);
    const raw = unclamped.map((v) => v.toFixed(5)).join(", ");
    return `row(${device.join(", ")}, ${clamped.join(", ")}, ${flag}); // ${raw}`;
}

// Display P3 (P3 primaries, D65 white, the sRGB transfer curve): the device value is a
// colour of colorjs.io's "p3" space.
const p3 = [
    [255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 0], [0, 255, 255], [255, 0, 255],
    [255, 255, 255], [0, 0, 0], [128, 128, 128], [128, 0, 0], [200, 150, 100], [100, 150, 200],
];
console.log(`// Display P3 to sRGB, colorjs.io ${version}`);
for (const d of p3)
    console.log(row(d, new Color("p3", d.map((v) => v / 255)).to("srgb")));

// sRGB primaries and D65 white with a pure 1.8 power curve: linear = v^1.8, then the sRGB
// encoding of that linear value.
const gamma18 = [
    [0, 0, 0], [255, 255, 255], [1, 1, 1], [64, 64, 64], [128, 128, 128], [254, 254, 254],
    [255, 0, 0], [10, 20, 30], [200, 100, 50], [33, 66, 99],
];
console.log("// gamma 1.8 to sRGB");
for (const d of gamma18)
    console.log(row(d, new Color("srgb-linear", d.map((v) => (v / 255) ** 1.8)).to("srgb")));
