// The texture library: the generated files of the build tree fill every slot
// of the catalogue with the right size and format; damaged or missing files
// leave their slot empty and are logged; the needed flags choose the slots.
#include "texture_fixture.h"
#include "MP_kernels.h"
#include "mp_alloc_hook.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace texturetest;

namespace {

std::string buildTextures()
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return "";
    std::string p(exe, (size_t)n);
    p = p.substr(0, p.rfind('/')); // build/tests
    return p.substr(0, p.rfind('/')) + "/textures";
}

struct TempDir {
    std::string path;
    TempDir()
    {
        char t[] = "/tmp/mptexXXXXXX";
        path = mkdtemp(t);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(int slot) const
    {
        char name[64];
        MP_textureFileName(slot, name, sizeof name);
        return path + "/" + name;
    }
};

void writeDustFile(const std::string &path, uint16_t value)
{
    std::vector<uint16_t> px(512 * 512 * 3, value);
    ASSERT_EQ(MP_textureWriteFile(path.c_str(), 512, 512, 6, px.data()), 0);
}

} // namespace

TEST_F(Library, GeneratedTexturesFillEverySlotTheKernelsRead)
{
    const std::string dir = buildTextures();
    int count = 0;
    const MP_TextureRange *cat = MP_textureCatalogue(&count);
    int slots = 0;
    for (int i = 0; i < count; ++i)
        slots += cat[i].last - cat[i].first + 1;
    EXPECT_EQ(MP_UI_LoadTextures(dir.c_str(), 0), slots) << dir;
    for (int i = 0; i < count; ++i)
        for (int s = cat[i].first; s <= cat[i].last; ++s) {
            EXPECT_NE(MP_UI_GetTexturePointer(s), nullptr) << s;
            EXPECT_EQ(MP_UI_GetTextureSizeX(s), cat[i].width) << s;
            EXPECT_EQ(MP_UI_GetTextureSizeY(s), cat[i].height) << s;
            EXPECT_EQ(MP_UI_GetTextureItemsize(s), cat[i].itemsize) << s;
        }
    // The ranges the kernels of this family read, with the format each needs.
    struct Need {
        int base, n, itemsize, minW, minH, maxW, maxH;
    } needs[] = {
        {61, 6, 6, 512, 512, 0, 0},    {900, 17, 6, 1, 1, 0, 0}, {600, 11, 3, 2, 2, 0, 0}, {720, 17, 3, 2, 2, 0, 0},
        {760, 7, 3, 1, 1, 1099, 1099}, {110, 29, 6, 1, 1, 0, 0}, {140, 31, 6, 1, 1, 0, 0}, {280, 11, 3, 1, 1, 0, 0},
        {240, 20, 3, 1, 1, 0, 0},      {68, 31, 6, 1, 1, 0, 0},  {660, 17, 6, 1, 1, 0, 0},
    };
    for (const Need &nd : needs)
        for (int j = 0; j <= nd.n; ++j) {
            mptexture::TextureView v;
            EXPECT_TRUE(mptexture::getTexture(nd.base + j, nd.itemsize, nd.minW, nd.minH, nd.maxW, nd.maxH, &v))
                << nd.base + j;
        }
    // A generated dust atlas has particles (green below 65000) and background.
    const uint16_t *dust = (const uint16_t *)MP_UI_GetTexturePointer(61);
    int ink = 0;
    for (int i = 0; i < 512 * 512; ++i)
        ink += dust[i * 3 + 1] < 65000;
    EXPECT_GT(ink, 1000);
    EXPECT_LT(ink, 512 * 512 / 2);
}

TEST_F(Library, DamagedOrMissingFilesLeaveTheirSlotEmpty)
{
    TempDir dir;
    writeDustFile(dir.file(61), 100);
    writeDustFile(dir.file(62), 200);
    writeDustFile(dir.file(63), 300);
    writeDustFile(dir.file(64), 400);
    { // one pixel byte changed: the checksum no longer matches
        std::fstream f(dir.file(62), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1000);
        f.put('\x55');
    }
    { // cut short
        std::vector<char> data(1000);
        std::ifstream in(dir.file(63), std::ios::binary);
        in.read(data.data(), (std::streamsize)data.size());
        in.close();
        std::ofstream out(dir.file(63), std::ios::binary | std::ios::trunc);
        out.write(data.data(), (std::streamsize)data.size());
    }
    { // a 16-bit texture of the wrong size in a dust slot
        std::vector<uint16_t> px(256 * 256 * 3, 0);
        ASSERT_EQ(MP_textureWriteFile(dir.file(64).c_str(), 256, 256, 6, px.data()), 0);
    }
    { // an 8-bit file where a 16-bit texture belongs
        std::vector<uint8_t> px(512 * 512 * 3, 0);
        ASSERT_EQ(MP_textureWriteFile(dir.file(65).c_str(), 512, 512, 3, px.data()), 0);
    }
    // A slot that held a texture before loses it when its file is damaged.
    putTexture(62, 512, 512, 6, [](int, int, int) { return 1; });

    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 1);
    const std::string log = testing::internal::GetCapturedStderr();

    ASSERT_NE(MP_UI_GetTexturePointer(61), nullptr);
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(61))[5], 100);
    for (int s : {62, 63, 64, 65, 66, 2, 900}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(s), nullptr) << s;
        EXPECT_EQ(MP_UI_GetTextureSizeX(s), -1) << s;
        EXPECT_NE(log.find("Texture slot " + std::to_string(s) + " left empty"), std::string::npos) << s;
    }
    EXPECT_EQ(log.find("Texture slot 61 "), std::string::npos);

    // The dust kernel refuses the emptied slot.
    const Pic src = randomPic(20, 20, 1);
    auto p = params(6);
    p->p[0][0] = 1.0f / 6.0f; // slot 62
    int rc = 0;
    EXPECT_EQ(run(MP_calcPixelStructureDust, src, 20, 20, *p, &rc, 7), Pic(src.size(), 7));
    EXPECT_EQ(rc, MP_ERR_TEXTURE);
}

TEST_F(Library, NeededFlagsChooseTheSlots)
{
    TempDir dir;
    writeDustFile(dir.file(61), 100);
    writeDustFile(dir.file(62), 200);
    MP_UI_SetTextureNeeded(62, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 1), 1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(MP_UI_GetTexturePointer(61), nullptr) << "not flagged, not loaded";
    EXPECT_NE(MP_UI_GetTexturePointer(62), nullptr);
    EXPECT_EQ(log.find("slot 900 "), std::string::npos) << "unflagged slots are not even looked for";
    MP_UI_SetTextureNeeded(62, 0);
}

#ifdef MP_TEST_ALLOC_HOOK
// Memory the reader cannot have is told apart from a missing or damaged
// file, and the slot it was to fill is left empty.
TEST_F(Library, ReaderWithoutMemoryAnswersMemory)
{
    TempDir dir;
    const std::string file = dir.path + "/a.mptx";
    std::vector<uint8_t> px(7 * 5 * 3, 99);
    ASSERT_EQ(MP_textureWriteFile(file.c_str(), 7, 5, 3, px.data()), 0);
    const size_t fileBytes = MP_textureEncodedSize(7, 5, 3), pixelBytes = px.size();
    const struct {
        const char *what;
        bool toSlot;
        size_t bytes;
        int skip;
    } cases[] = {
        {"the file's bytes", false, fileBytes, 0},
        {"the decoded pixels", false, pixelBytes, 0},
        // After the file's bytes and its decoded pixels.
        {"the slot's pixels", true, pixelBytes, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetTextureData(830, 2, 2, std::calloc(2 * 2, 3), 3);
        int w = 0, h = 0, item = 0;
        void *pixels = nullptr;
        bool taken = false;
        const int rc = mptest::withFailedAlloc(c.bytes, c.skip, &taken, [&] {
            return c.toSlot ? MP_UI_LoadTextureFileToSlot(830, file.c_str(), 4096)
                            : MP_textureReadFile(file.c_str(), 4096, &w, &h, &item, &pixels);
        });
        EXPECT_TRUE(taken);
        EXPECT_EQ(rc, MP_ERR_MEMORY);
        EXPECT_EQ(pixels, nullptr);
        if (c.toSlot) {
            EXPECT_EQ(MP_UI_GetTexturePointer(830), nullptr);
        }
    }
    MP_UI_FreeTextureData(830);
}
#endif

TEST_F(Library, ReaderTakesAnyCheckedSizeAndRefusesTheRest)
{
    TempDir dir;
    const std::string small8 = dir.path + "/a.mptx", small16 = dir.path + "/b.mptx";
    std::vector<uint8_t> px8(7 * 5 * 3);
    for (size_t i = 0; i < px8.size(); ++i)
        px8[i] = (uint8_t)(i * 13);
    std::vector<uint16_t> px16(3 * 9 * 3);
    for (size_t i = 0; i < px16.size(); ++i)
        px16[i] = (uint16_t)(i * 2113);
    ASSERT_EQ(MP_textureWriteFile(small8.c_str(), 7, 5, 3, px8.data()), 0);
    ASSERT_EQ(MP_textureWriteFile(small16.c_str(), 3, 9, 6, px16.data()), 0);

    int w = 0, h = 0, item = 0;
    void *pixels = nullptr;
    ASSERT_EQ(MP_textureReadFile(small8.c_str(), 4096, &w, &h, &item, &pixels), 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(item, 3);
    EXPECT_EQ(std::vector<uint8_t>((uint8_t *)pixels, (uint8_t *)pixels + px8.size()), px8);
    std::free(pixels);
    ASSERT_EQ(MP_textureReadFile(small16.c_str(), 9, &w, &h, &item, &pixels), 0);
    EXPECT_EQ(item, 6);
    EXPECT_EQ(std::vector<uint16_t>((uint16_t *)pixels, (uint16_t *)pixels + px16.size()), px16);
    std::free(pixels);
    // The same file past the largest side asked for, a missing file.
    EXPECT_EQ(MP_textureReadFile(small16.c_str(), 8, &w, &h, &item, &pixels), MP_ERR_DAMAGED);
    EXPECT_EQ(pixels, nullptr);
    EXPECT_EQ(MP_textureReadFile((dir.path + "/none").c_str(), 4096, &w, &h, &item, &pixels), MP_ERR_FILE);
    EXPECT_EQ(MP_textureEncodedSize(7, 5, 3), 24u + 105u);
    EXPECT_EQ(MP_textureEncodedSize(0, 5, 3), 0u);

    // A header naming a huge picture in a short file is refused from the
    // header and the file's length alone; so is any byte too many.
    std::vector<uint8_t> file(MP_textureEncodedSize(7, 5, 3));
    {
        std::ifstream in(small8, std::ios::binary);
        in.read((char *)file.data(), (std::streamsize)file.size());
    }
    EXPECT_EQ(MP_textureDecode(file.data(), file.size(), 4096, &w, &h, &item, nullptr), 0);
    auto withWord = [&](int at, uint32_t v) {
        std::vector<uint8_t> b = file;
        for (int i = 0; i < 4; ++i)
            b[at + i] = (uint8_t)(v >> (8 * i));
        return b;
    };
    const std::vector<uint8_t> huge = withWord(8, 4096);
    {
        std::ofstream out(dir.path + "/huge.mptx", std::ios::binary);
        out.write((const char *)huge.data(), (std::streamsize)huge.size());
    }
    EXPECT_EQ(MP_textureReadFile((dir.path + "/huge.mptx").c_str(), 4096, &w, &h, &item, &pixels), MP_ERR_DAMAGED);
    std::vector<uint8_t> longer = file;
    longer.push_back(0);
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
    } bad[] = {
        {"magic", withWord(0, 0x12345678)},
        {"version", withWord(4, 2)},
        {"width 0", withWord(8, 0)},
        {"item size 4", withWord(16, 4)},
        {"checksum", withWord(20, 1)},
        {"one byte more", longer},
        {"huge", huge},
        {"header cut", std::vector<uint8_t>(file.begin(), file.begin() + 20)},
    };
    for (const auto &b : bad)
        EXPECT_EQ(MP_textureDecode(b.bytes.data(), b.bytes.size(), 4096, &w, &h, &item, nullptr), MP_ERR_DAMAGED)
            << b.name;

    // Into a slot as 8-bit RGB, whatever the file's depth; a refused file
    // empties the slot.
    ASSERT_EQ(MP_UI_LoadTextureFileToSlot(820, small16.c_str(), 4096), 0);
    EXPECT_EQ(MP_UI_GetTextureItemsize(820), 3);
    EXPECT_EQ(MP_UI_GetTextureSizeX(820), 3);
    EXPECT_EQ(((const uint8_t *)MP_UI_GetTexturePointer(820))[1], (uint8_t)((2113u * 255u + 32767u) / 65535u));
    EXPECT_EQ(MP_UI_LoadTextureFileToSlot(820, (dir.path + "/huge.mptx").c_str(), 4096), MP_ERR_DAMAGED);
    EXPECT_EQ(MP_UI_GetTexturePointer(820), nullptr);
    EXPECT_EQ(MP_UI_LoadTextureFileToSlot(1024, small8.c_str(), 4096), MP_ERR_NO_SLOT);
}

// The library is hundreds of megabytes and a picture uses a few of its slots:
// a checked slot holds no memory until it is first read, and then exactly its
// own texture.
TEST_F(Library, CheckedSlotsHoldNoMemoryUntilRead)
{
    TempDir dir;
    writeDustFile(dir.file(61), 100);
    writeDustFile(dir.file(62), 200);
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 2);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);

    const double dust = 512.0 * 512.0 * 6.0;
    const uint16_t *p = (const uint16_t *)MP_UI_GetTexturePointer(61);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 100);
    EXPECT_EQ(p[512 * 512 * 3 - 1], 100);
    EXPECT_EQ(MP_UI_GetTextureMemory(), dust);
    EXPECT_EQ(MP_UI_GetTexturePointer(61), p) << "read once, kept";

    // A size query is a read as well; the kernels see the slot as before.
    EXPECT_EQ(MP_UI_GetTextureSizeX(62), 512);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2 * dust);
    mptexture::TextureView v;
    ASSERT_TRUE(mptexture::getTexture(62, 6, 512, 512, 0, 0, &v));
    EXPECT_EQ(v.rgb16()[7], 200);
}

// A file that changes or goes between the check and the first read leaves its
// slot empty (and is logged) instead of handing a kernel unchecked pixels.
TEST_F(Library, AFileChangedAfterItsCheckLeavesItsSlotEmpty)
{
    TempDir dir;
    writeDustFile(dir.file(61), 100);
    writeDustFile(dir.file(62), 200);
    writeDustFile(dir.file(63), 300);
    ASSERT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 3);
    writeDustFile(dir.file(61), 101); // a sound file, but not the one checked
    std::remove(dir.file(62).c_str());

    testing::internal::CaptureStderr();
    for (int s : {61, 62}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(s), nullptr) << s;
        EXPECT_EQ(MP_UI_GetTextureSizeX(s), -1) << s;
        EXPECT_EQ(MP_UI_GetTextureItemsize(s), 0) << s;
    }
    ASSERT_NE(MP_UI_GetTexturePointer(63), nullptr);
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(63))[5], 300);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Texture slot 61 left empty"), std::string::npos) << log;
    EXPECT_NE(log.find("Texture slot 62 left empty"), std::string::npos) << log;
    EXPECT_EQ(log.find("Texture slot 63 "), std::string::npos) << log;
}

// The set of files is checked once: a second load of the same, unchanged
// (settled) files reads none of them again and fills the slots as the first did; a file
// written again, removed or added since is checked anew.
TEST_F(Library, AnUnchangedSetOfFilesIsCheckedOnce)
{
    TempDir dir;
    writeDustFile(dir.file(61), 100);
    writeDustFile(dir.file(62), 200);
    writeDustFile(dir.file(63), 300);
    // A file changed just now could change again unseen within the file
    // system's clock tick: its check is kept only once it has settled.
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 3);
    int checked = MP_textureFilesChecked();
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 3);
    EXPECT_GE(MP_textureFilesChecked() - checked, 3) << "fresh files are read again";
    usleep(150000);
    ASSERT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 3);
    checked = MP_textureFilesChecked();
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 3);
    int count = 0;
    const MP_TextureRange *cat = MP_textureCatalogue(&count);
    int slots = 0;
    for (int i = 0; i < count; ++i)
        slots += cat[i].last - cat[i].first + 1;
    // Only the missing files are looked for again (they may have come).
    EXPECT_EQ(MP_textureFilesChecked() - checked, slots - 3) << "no present file read again";
    ASSERT_NE(MP_UI_GetTexturePointer(62), nullptr);
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(62))[9], 200);

    // Damaged in place (same size), removed, and a new one.
    {
        std::fstream f(dir.file(61), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-2, std::ios::end);
        f.put('\x55');
    }
    std::remove(dir.file(62).c_str());
    writeDustFile(dir.file(64), 400);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_UI_LoadTextures(dir.path.c_str(), 0), 2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Texture slot 61 left empty"), std::string::npos) << log;
    EXPECT_EQ(MP_UI_GetTexturePointer(61), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(62), nullptr);
    ASSERT_NE(MP_UI_GetTexturePointer(63), nullptr);
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(63))[1], 300);
    ASSERT_NE(MP_UI_GetTexturePointer(64), nullptr);
    EXPECT_EQ(((const uint16_t *)MP_UI_GetTexturePointer(64))[1], 400);
}
