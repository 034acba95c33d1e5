// A user texture of the selective painting window: a square tile that repeats
// without a visible seam, made from a picture. The library's texture slots
// 800..863 hold such tiles as 8-bit RGB, the format the texture layers of the
// selective painting read.
#ifndef CUSERTEXTURETILE_H
#define CUSERTEXTURETILE_H

#include <QString>

#include <cstdint>
#include <vector>

class CUserTextureTile {
public:
    // Side of every tile made from a picture, in pixels.
    static constexpr int kSize = 512;
    // Largest side a texture file or database entry may name.
    static constexpr int kMaxSide = 4096;

    // How the tile's edges are made to meet.
    enum EMethod { eBlend = 0, eMirror = 1 };

    // The centred square of the picture file scaled to side x side, RGB48;
    // empty when the file cannot be read.
    static std::vector<unsigned short> LoadSquare(const QString &path, int side);

    // The tile turned by half its side in both directions, so the picture's
    // own edges meet in a cross in the middle and every border pixel lies
    // beside its true neighbour on the other side; then the cross is covered
    // with stencils whose sources the best-match search finds elsewhere in
    // the tile. The stencils stay clear of the border, so the wrap-around
    // stays exact.
    static void MakeSeamless(std::vector<unsigned short> &rgb48, int side);

    // A tile of side x side from a picture of side/2 x side/2 and its three
    // mirror images: its edges meet their own mirror image.
    static std::vector<unsigned short> Mirrored(const std::vector<unsigned short> &quarter, int side);

    // RGB48 rounded to 8-bit RGB, and back (v x 257).
    static std::vector<uint8_t> To8Bit(const std::vector<unsigned short> &rgb48);
    static std::vector<unsigned short> To16Bit(const uint8_t *rgb24, std::size_t pixels);

    // The picture rolled by (dx, dy) pixels with wrap-around.
    static std::vector<unsigned short> Rolled(const std::vector<unsigned short> &rgb48, int side, int dx, int dy);
};

#endif
