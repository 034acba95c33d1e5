// Texture files (the library's slots and the user textures) and texture
// database files: a whole file's bytes checked and decoded, and a database
// decoded with each of its entries read as a texture.
#include "fuzz_util.h"

#include "content/ctexturedatabase.h"

#include "MP_calc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    int w = 0, h = 0, item = 0;
    void *pixels = nullptr;
    if (MP_textureDecode(data, size, 4096, &w, &h, &item, &pixels) == 0) {
        if (!pixels || w < 1 || h < 1 || w > 4096 || h > 4096 || (item != 3 && item != 6))
            fuzz::Finding("a texture was accepted with an impossible size");
        std::free(pixels);
    } else if (pixels) {
        fuzz::Finding("a refused texture handed out pixels");
    }

    QList<CTextureDatabase::SEntry> entries;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (CTextureDatabase::Decode(bytes, &entries) == CTextureDatabase::eOk) {
        if (entries.size() > CTextureDatabase::kMaxEntries)
            fuzz::Finding("a database held more entries than slots");
        for (const CTextureDatabase::SEntry &e : entries) {
            if (e.slot < CTextureDatabase::kFirstSlot || e.slot > CTextureDatabase::kLastSlot)
                fuzz::Finding("a database entry names a slot outside the user textures");
            CTextureDatabase::IsSoundTexture(e.texture);
        }
    } else if (!entries.isEmpty()) {
        fuzz::Finding("a refused database handed out entries");
    }
    return 0;
}
