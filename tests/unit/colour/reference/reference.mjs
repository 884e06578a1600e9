// Prints the reference values pasted into the _data() tables of tst_CssColor,
// tst_ColourTemplate, tst_Contrast and tst_NamedColours. CSS values and colour distances come
// from colorjs.io, whose conversions are the CSS Color 4 sample code; WCAG contrast from
// culori, which keeps WCAG's own luminance weights (colorjs.io weighs with the XYZ matrix row,
// a difference of 1e-4 that moves ratios near a grade). Rounding is ours, as the C++ does it.
import { createRequire } from "node:module";
import { readFileSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import Color from "colorjs.io";
import { wcagContrast, colorsNamed } from "culori";

// The package's own package.json, found upwards from its entry point (neither exports it).
function version(name) {
    let dir = dirname(createRequire(import.meta.url).resolve(name));
    while (!existsSync(join(dir, "package.json")) ||
           JSON.parse(readFileSync(join(dir, "package.json"))).name !== name)
        dir = dirname(dir);
    return JSON.parse(readFileSync(join(dir, "package.json"))).version;
}
console.log(`// colorjs.io ${version("colorjs.io")}, culori ${version("culori")}`);

// Half away from zero at `decimals`, trailing zeros trimmed, never "-0": our own rounding.
function short(v, decimals) {
    const k = Math.sign(v) * Math.round(Math.abs(v) * 10 ** decimals);
    if (k === 0)
        return "0";
    const text = (k / 10 ** decimals).toFixed(decimals);
    return decimals > 0 ? text.replace(/0+$/, "").replace(/\.$/, "") : text;
}
function hue(h, decimals) {
    if (Number.isNaN(h) || h === null)
        return "0";
    const t = short(h, decimals);
    return Number(t) >= 360 ? "0" : t;
}

// Half away from zero at `decimals`, all decimals written: the templates' numbers.
function fixed(v, decimals) {
    const k = Math.sign(v) * Math.round(Math.abs(v) * 10 ** decimals);
    return (k === 0 ? 0 : k / 10 ** decimals).toFixed(decimals);
}
function fixedHue(h, decimals) {
    if (Number.isNaN(h) || h === null)
        return fixed(0, decimals);
    return Number(fixed(h, decimals)) >= 360 ? fixed(0, decimals) : fixed(h, decimals);
}

const full = v => (v === null || Number.isNaN(v) ? 0 : v).toPrecision(12);

const colours = ["#000000", "#ffffff", "#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff",
                 "#ff00ff", "#777777", "#808080", "#333333", "#4682b4", "#ff8000", "#123456"];

console.log("\n// CssColor: hex, rgb, float rgb texts");
for (const hex of colours) {
    const rgb = new Color(hex).to("srgb").coords;
    console.log(`row("${hex}", "rgb(${rgb.map(v => Math.round(v * 255)).join(" ")})", ` +
                `"${rgb.map(v => fixed(v, 3)).join(", ")}");`);
}

console.log("\n// CssColor: hsl, oklch, lab texts");
for (const hex of colours) {
    const c = new Color(hex);
    const [h, s, l] = c.to("hsl").coords;
    const [ol, oc, oh] = c.to("oklch").coords;
    const [L, a, b] = c.to("lab").coords;
    const achromaticOk = oc <= 0.000004;
    console.log(`row("${hex}", "hsl(${hue(h, 2)} ${short(s, 2)}% ${short(l, 2)}%)", ` +
                `"oklch(${short(ol * 100, 2)}% ${short(oc, 4)} ${achromaticOk ? "0" : hue(oh, 2)})", ` +
                `"lab(${short(L, 2)} ${short(a, 2)} ${short(b, 2)})");`);
}

console.log("\n// CssColor: full values (hsl h s l, oklab l a b, oklch c h, lab L a b)");
for (const hex of colours) {
    const c = new Color(hex);
    const hsl = c.to("hsl").coords.map(full);
    const oklab = c.to("oklab").coords.map(full);
    const oklch = c.to("oklch").coords.map(full);
    const lab = c.to("lab").coords.map(full);
    console.log(`values("${hex}", {${hsl}}, {${oklab}}, {${oklch[1]}, ${oklch[2]}}, {${lab}});`);
}

// Each token with its default decimals and with some chosen; colorjs.io's hsv has s and v in
// percent like our tokens.
console.log("\n// ColourTemplate: token, then its text for each colour");
const templateColours = ["#4682b4", "#123456", "#808080", "#ff0001"];
console.log(`// colours ${templateColours.join(" ")}`);
const tokenValues = hex => {
    const c = new Color(hex);
    const srgb = c.to("srgb").coords;
    const [h, s, l] = c.to("hsl").coords;
    const [hv, sv, v] = c.to("hsv").coords;
    const [okl, okc, okh] = c.to("oklch").coords;
    const [labl, laba, labb] = c.to("lab").coords;
    const ints = srgb.map(x => Math.round(x * 255));
    const hex2u = x => x.toString(16).padStart(2, "0").toUpperCase();
    const achromatic = okc <= 0.000004;
    return {
        R: n => `${ints[0]}`, G: n => `${ints[1]}`, B: n => `${ints[2]}`,
        RR: n => hex2u(ints[0]), GG: n => hex2u(ints[1]), BB: n => hex2u(ints[2]),
        rr: n => hex2u(ints[0]).toLowerCase(), gg: n => hex2u(ints[1]).toLowerCase(),
        bb: n => hex2u(ints[2]).toLowerCase(),
        r: n => fixed(srgb[0], n), g: n => fixed(srgb[1], n), b: n => fixed(srgb[2], n),
        h: n => fixedHue(h, n), s: n => fixed(s, n), l: n => fixed(l, n),
        hv: n => fixedHue(hv, n), sv: n => fixed(sv, n), v: n => fixed(v, n),
        okl: n => fixed(okl * 100, n), okc: n => fixed(okc, n),
        okh: n => fixedHue(achromatic ? NaN : okh, n),
        labl: n => fixed(labl, n), laba: n => fixed(laba, n), labb: n => fixed(labb, n),
    };
};
const defaults = { r: 3, g: 3, b: 3, h: 0, s: 0, l: 0, hv: 0, sv: 0, v: 0, okl: 2, okc: 4,
                   okh: 2, labl: 2, laba: 2, labb: 2 };
const tokenRows = ["R", "G", "B", "RR", "GG", "BB", "rr", "gg", "bb", "r", "g", "b", "r:.0",
                   "g:.6", "b:.1", "h", "s", "l", "h:.2", "s:.1", "l:.3", "hv", "sv", "v",
                   "hv:.1", "v:.2", "okl", "okc", "okh", "okl:.4", "okc:.6", "okh:.0", "labl",
                   "laba", "labb", "labl:.0", "laba:.5", "labb:.1"];
const perColour = templateColours.map(tokenValues);
for (const t of tokenRows) {
    const [name, places] = t.split(":");
    const n = places ? Number(places.slice(1)) : defaults[name];
    console.log(`token("{${t}}", {${perColour.map(v => `"${v[name](n)}"`).join(", ")}});`);
}

console.log("\n// Contrast: ratio against white and black");
for (const hex of colours)
    console.log(`${hex}  on #ffffff ${wcagContrast(hex, "#ffffff").toFixed(6)}` +
                `  on #000000 ${wcagContrast(hex, "#000000").toFixed(6)}`);

console.log("\n// Contrast: pairs of colours");
for (const [a, b] of [["#4682b4", "#123456"], ["#ff8000", "#333333"], ["#ff0000", "#0000ff"]])
    console.log(`${a} on ${b} ${wcagContrast(a, b).toFixed(6)}`);

// The greys on white on each side of the three grades, and the greys and colours whose
// ratio lies within half a hundredth below a grade: rounding there must not reach the grade.
console.log("\n// Contrast: near the grades (foreground on #ffffff)");
const hex2 = v => v.toString(16).padStart(2, "0");
for (const grade of [3, 4.5, 7]) {
    let below = null, above = null;
    for (let v = 0; v < 256; ++v) {
        const hex = `#${hex2(v).repeat(3)}`;
        const r = wcagContrast(hex, "#ffffff");
        if (r >= grade)
            above = [hex, r];
        else if (!below)
            below = [hex, r];
    }
    console.log(`grade ${grade}: ${above[0]} ${above[1].toFixed(6)}, ` +
                `${below[0]} ${below[1].toFixed(6)}`);
    let found = 0;
    for (let r = 0; r < 256 && found < 2; r += 1)
        for (let g = 0; g < 256 && found < 2; g += 5)
            for (let b = 0; b < 256 && found < 2; b += 5) {
                const hex = `#${hex2(r)}${hex2(g)}${hex2(b)}`;
                const ratio = wcagContrast(hex, "#ffffff");
                if (ratio < grade && ratio >= grade - 0.005) {
                    console.log(`  just below: ${hex} ${ratio.toFixed(6)}`);
                    ++found;
                }
            }
}

// The table of NamedColours.cpp was made from this list.
console.log("\n// NamedColours: the table (name r g b)");
const names = Object.keys(colorsNamed).sort();
console.log(`${names.length} names, ${new Set(Object.values(colorsNamed)).size} values`);
for (const n of names) {
    const v = colorsNamed[n];
    console.log(`${n} ${(v >> 16) & 255} ${(v >> 8) & 255} ${v & 255}`);
}

// The nearest name by deltaE OK; among equal distances the first name in alphabetical order.
console.log("\n// NamedColours: nearest by deltaE OK");
function nearest(hex) {
    const c = new Color(hex);
    let best = null;
    for (const n of names) {
        const d = c.deltaE(new Color(n), "OK");
        if (!best || d < best[1])
            best = [n, d];
    }
    return best;
}
for (const hex of [...colours, "#4682b5", "#fe0000", "#00fffe", "#ff00fe", "#7f7f7f", "#010101",
                   "#fa8071", "#6a5acc", "#203040", "#c0ffee"]) {
    const [n, d] = nearest(hex);
    console.log(`${hex} ${n} ${d.toFixed(6)}`);
}
