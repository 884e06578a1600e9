#pragma once

// Assistive tools see the skin's own widgets as what they are: a skinned window as a frame
// with its title, a status text as a label that reads what it shows, the status bar's panels
// as its texts, a drawn line as a separator. Installed once, by the first of them made.
void installSkinAccessibility();
