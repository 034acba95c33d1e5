#pragma once
// Linear RGB -> XYZ matrices (row-major, rows X, Y, Z) relative to the D50
// white, Bradford-adapted where the space's own white differs, and the
// inverse of the sRGB one. Table order: sRGB, Adobe RGB, ProPhoto RGB, Apple
// RGB, Best RGB, Beta RGB, Bruce RGB, CIE RGB, ColorMatch RGB, Don RGB 4, ECI
// RGB v2, Ekta Space PS5, NTSC RGB, PAL/SECAM RGB, SMPTE-C RGB, Wide Gamut RGB.
extern const float ColorSpacesRGBXYZ[16][9];
extern const float ColorSpacesXYZRGB_sRGB[9];

// The RAW window's colour-space list is ordered differently from the table:
// position k of the list reads table entry ColorSpaceListToTable[k].
extern const int ColorSpaceListToTable[16];
