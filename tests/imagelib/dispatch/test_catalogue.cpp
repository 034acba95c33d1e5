// The operator catalogue, the presets and the sources against the kernel list:
// the rows the panel writes for an operator are the rows its kernel reads,
// and every kernel name anything passes to the dispatcher is bound to a
// kernel. A row or a name that drifts apart would otherwise run with a wrong
// curve or pass as a success with stale pixels.
#include "MP_calc.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_kernel_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#ifndef MP_SOURCE_DIR
#error "MP_SOURCE_DIR must name the source tree"
#endif
#ifndef MP_BINARY_DIR
#error "MP_BINARY_DIR must name the build tree"
#endif

namespace {

struct KernelRows {
    int geo, spline, layer;
};

// The rows each kernel reads, from the list.
const std::map<std::string, KernelRows> &kernelRows()
{
    static const std::map<std::string, KernelRows> rows = {
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    {"MP_calcPixel" #NAME, {MP_ROW_GEO_##NAME, MP_ROW_SPLINE_##NAME, MP_ROW_LAYER_##NAME}},
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
    };
    return rows;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool isDir(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Files below `dir` whose names end in one of `endings` (links not followed).
void listFiles(const std::string &dir, const std::vector<std::string> &endings, std::vector<std::string> &out)
{
    std::unique_ptr<DIR, int (*)(DIR *)> d(::opendir(dir.c_str()), ::closedir);
    if (!d)
        return;
    while (dirent *e = ::readdir(d.get())) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = dir + "/" + name;
        if (isDir(path)) {
            listFiles(path, endings, out);
            continue;
        }
        for (const std::string &end : endings)
            if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
                out.push_back(path);
    }
}

std::string attribute(const std::string &tag, const char *name)
{
    const std::regex re(std::string("\\s") + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

struct CatalogueOperator {
    std::string kernel;
    std::string version;
    std::map<std::string, int> count; // element kind -> how many
};

// The operator elements of a catalogue, with their control elements counted.
std::vector<CatalogueOperator> readCatalogue(const std::string &path)
{
    const std::string text = readFile(path);
    std::vector<CatalogueOperator> ops;
    const std::regex opRe("<operator\\b([^>]*)>([\\s\\S]*?)</operator>");
    const std::regex childRe("<(slider|position|line|spline|color|combo|geometry)\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), opRe); it != std::sregex_iterator(); ++it) {
        CatalogueOperator op;
        const std::string head = (*it)[1].str();
        op.kernel = attribute(head, "kernel");
        op.version = attribute(head, "version");
        const std::string body = (*it)[2].str();
        for (auto c = std::sregex_iterator(body.begin(), body.end(), childRe); c != std::sregex_iterator(); ++c)
            ++op.count[(*c)[1].str()];
        ops.push_back(op);
    }
    return ops;
}

// The first row of each control kind, in the order the panel appends the
// parameters of an operator: sliders, positions, lines, curves, colours,
// blend combos, geometry; -1 for a kind the operator has not.
std::map<std::string, int> firstRows(const CatalogueOperator &op)
{
    std::map<std::string, int> first;
    int row = 0;
    for (const char *kind : {"slider", "position", "line", "spline", "color", "combo", "geometry"}) {
        const auto it = op.count.find(kind);
        const int n = it == op.count.end() ? 0 : it->second;
        first[kind] = n > 0 ? row : -1;
        row += n;
    }
    return first;
}

bool isBound(const std::string &name)
{
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        if (name == MP_DispatchRowName(i))
            return MP_DispatchRowKernel(i) != nullptr;
    return false;
}

const std::set<std::string> kComboNotRead = {
    "MP_calcPixelMaskRemove",   "MP_calcPixelMaskDetail",     "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation",
    "MP_calcPixelMaskColor",    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskShadows",   "MP_calcPixelMaskChannelR",
    "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB",   "MP_calcPixelMaskMinMax",    "MP_calcPixelMaskGradation",
    "MP_calcPixelBorder",       "MP_calcPixelPolfilter"};

const std::string kCatalogue = std::string(MP_SOURCE_DIR) + "/resources/operators/PPOperators.xml";
const std::string kHdrCatalogue = std::string(MP_SOURCE_DIR) + "/resources/operators/HDROperators.xml";

} // namespace

TEST(Catalogue, EveryAcceptedOperatorWritesTheRowsItsKernelReads)
{
    const std::vector<CatalogueOperator> ops = readCatalogue(kCatalogue);
    // The reading saw every operator element of the file.
    const std::string text = readFile(kCatalogue);
    std::size_t elements = 0;
    for (std::size_t at = text.find("<operator "); at != std::string::npos; at = text.find("<operator ", at + 1))
        ++elements;
    ASSERT_GT(elements, 0u);
    ASSERT_EQ(ops.size(), elements);
    int accepted = 0, belowTwo = 0;
    for (const CatalogueOperator &op : ops) {
        belowTwo += std::atoi(op.version.c_str()) < 2 ? 1 : 0;
        // Entries of version 14 are refused by the reader: no panel writes
        // their rows.
        if (op.version != "0")
            continue;
        ++accepted;
        const auto k = kernelRows().find(op.kernel);
        ASSERT_NE(k, kernelRows().end()) << op.kernel;
        const std::map<std::string, int> row = firstRows(op);
        EXPECT_LE(op.count.count("spline") ? op.count.at("spline") : 0, 1) << op.kernel;
        EXPECT_LE(op.count.count("geometry") ? op.count.at("geometry") : 0, 1) << op.kernel;
        EXPECT_EQ(k->second.geo, row.at("geometry")) << op.kernel << ": geometry row";
        EXPECT_EQ(k->second.spline, row.at("spline")) << op.kernel << ": curve row";
        // A kernel that reads a blend row reads the operator's combo row. The
        // mask operators (whose combo is hidden), the border and the
        // polarising filter carry a combo their kernel does not read.
        if (kComboNotRead.count(op.kernel))
            EXPECT_EQ(k->second.layer, -1) << op.kernel << ": blend row";
        else
            EXPECT_EQ(k->second.layer, row.at("combo")) << op.kernel << ": blend row";
    }
    // Every operator the reader accepts (version below 2) is one checked here.
    EXPECT_GT(accepted, 0);
    EXPECT_EQ(accepted, belowTwo);
}

TEST(Catalogue, CurveRowsOfTheThreeOperatorsTheRegistryAnswersOtherwise)
{
    // The registry's curve answer for these differs from the row the panel
    // writes and the kernel reads; the kernel side follows the catalogue.
    struct Case {
        const char *kernel;
        int curve;
    };
    const Case cases[] = {
        {"MP_calcPixelMaskGradation", 4}, {"MP_calcPixelSoftBorderlight", 6}, {"MP_calcPixelAddGrain", 2}};
    const std::vector<CatalogueOperator> ops = readCatalogue(kCatalogue);
    for (const Case &c : cases) {
        const auto op =
            std::find_if(ops.begin(), ops.end(), [&](const CatalogueOperator &o) { return o.kernel == c.kernel; });
        ASSERT_NE(op, ops.end()) << c.kernel;
        EXPECT_EQ(firstRows(*op).at("spline"), c.curve) << c.kernel;
        EXPECT_EQ(kernelRows().at(c.kernel).spline, c.curve) << c.kernel;
    }
}

TEST(Catalogue, EveryOperatorOfBothCataloguesIsBound)
{
    for (const std::string &path : {kCatalogue, kHdrCatalogue}) {
        const std::vector<CatalogueOperator> ops = readCatalogue(path);
        EXPECT_FALSE(ops.empty()) << path;
        for (const CatalogueOperator &op : ops)
            EXPECT_TRUE(isBound(op.kernel)) << path << ": " << op.kernel;
    }
}

TEST(Catalogue, EveryOperatorOfTheInstalledPresetsIsBoundAndWritesItsRowsByKind)
{
    // Parameter kinds as the preset files store them.
    const int kSpline = 2, kCombo = 5, kGeo = 6;
    int presets = 0, operators = 0;
    for (const std::string &dir :
         {std::string(MP_SOURCE_DIR) + "/settings", std::string(MP_BINARY_DIR) + "/settings"}) {
        std::vector<std::string> files;
        listFiles(dir, {".ini"}, files);
        for (const std::string &file : files) {
            const std::string text = readFile(file);
            if (text.find("[Operator_") == std::string::npos)
                continue;
            ++presets;
            // One section per operator: its kernel and its parameter kinds.
            const std::regex sectionRe("\\[Operator_[0-9]+\\]([^\\[]*)");
            for (auto s = std::sregex_iterator(text.begin(), text.end(), sectionRe); s != std::sregex_iterator(); ++s) {
                const std::string body = (*s)[1].str();
                std::smatch m;
                ASSERT_TRUE(std::regex_search(body, m, std::regex("\\nKernel=([^\\r\\n]*)"))) << file;
                const std::string kernel = m[1].str();
                ++operators;
                EXPECT_TRUE(isBound(kernel)) << file << ": " << kernel;
                const auto k = kernelRows().find(kernel);
                if (k == kernelRows().end())
                    continue;
                std::map<int, int> kinds;
                const std::regex kindRe("\\nParameter_([0-9]+)\\\\eType=([0-9]+)");
                for (auto p = std::sregex_iterator(body.begin(), body.end(), kindRe); p != std::sregex_iterator(); ++p)
                    kinds[std::stoi((*p)[1].str())] = std::stoi((*p)[2].str());
                auto expectKind = [&](int row, int kind, const char *what) {
                    if (row >= 0 && kinds.count(row)) {
                        EXPECT_EQ(kinds.at(row), kind) << file << ": " << kernel << " " << what << " row " << row;
                    }
                };
                expectKind(k->second.geo, kGeo, "geometry");
                expectKind(k->second.spline, kSpline, "curve");
                expectKind(k->second.layer, kCombo, "blend");
            }
        }
    }
    EXPECT_GT(presets, 0);
    EXPECT_GT(operators, 0);
}

TEST(Catalogue, EveryKernelNameTheSourcesPassIsBound)
{
    // The names the engine, the GUI, the application and the library pass to
    // the executor or the dispatcher are written out in full in the sources.
    std::map<std::string, std::string> names; // name -> first place
    const std::regex nameRe("\"(MP_calcPixel[A-Za-z0-9_]*)\"");
    for (const char *area : {"engine", "gui", "app", "imagelib", "platform"}) {
        std::vector<std::string> files;
        listFiles(std::string(MP_SOURCE_DIR) + "/" + area, {".cpp", ".h", ".c"}, files);
        for (const std::string &file : files) {
            const std::string text = readFile(file);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), nameRe); it != std::sregex_iterator(); ++it)
                names.emplace((*it)[1].str(), file);
        }
    }
    // The bare prefix is the refused name, not a kernel.
    names.erase("MP_calcPixel");
    EXPECT_GT(names.size(), 50u);
    for (const auto &n : names)
        EXPECT_TRUE(isBound(n.first)) << n.first << " in " << n.second;
}

TEST(Dispatcher, UnknownNameAnswersZeroLeavesTheDestinationAndIsLoggedAsAnError)
{
    struct Case {
        const char *name;
        const char *logged;
    };
    // A mistyped name, a name no kernel has, and the refused names.
    const Case cases[] = {{"MP_calcPixelSharpenn", "unknown kernel name \"MP_calcPixelSharpenn\""},
                          {"MP_calcPixelNoSuchKernel", "unknown kernel name \"MP_calcPixelNoSuchKernel\""},
                          {"MP_calcPixel", "unknown kernel name \"MP_calcPixel\""},
                          {"", "unknown kernel name \"\""}};
    for (const Case &c : cases) {
        uint16_t src[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        uint16_t dst[12];
        std::fill(std::begin(dst), std::end(dst), uint16_t(4242));
        std::unique_ptr<MP_Params> p(new MP_Params());
        testing::internal::CaptureStderr();
        const int r = MP_UI_executeKernel(c.name, 2, 2, src, dst, 6, 6, p.get(), 0, 0.0f, 0.0f);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 0) << c.name;
        for (uint16_t v : dst)
            ASSERT_EQ(v, 4242) << c.name;
        EXPECT_NE(log.find("error"), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
    }
    // A name from a file is printed bounded.
    const std::string longName = "MP_calcPixelX" + std::string(5000, 'y');
    uint16_t src[12] = {}, dst[12] = {};
    std::unique_ptr<MP_Params> p(new MP_Params());
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_UI_executeKernel(longName.c_str(), 2, 2, src, dst, 6, 6, p.get(), 0, 0.0f, 0.0f), 0);
    EXPECT_LT(testing::internal::GetCapturedStderr().size(), 200u);
}

TEST(Dispatcher, BoundNameIsNotLogged)
{
    uint16_t src[12] = {1000, 2000, 3000, 1000, 2000, 3000, 1000, 2000, 3000, 1000, 2000, 3000};
    uint16_t dst[12] = {};
    std::unique_ptr<MP_Params> p(new MP_Params());
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelGreyscale", 2, 2, src, dst, 6, 6, p.get(), 0, 0.0f, 0.0f), MP_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("kernel name"), std::string::npos);
}

TEST(Catalogue, StyleRecipesWriteTheBlendAndGeometryRowsTheirKernelsRead)
{
    // Each recipe step names its kernel with the blend row and the geometry
    // row it fills; a step that filled other rows than its kernel reads would
    // blend at a stale opacity or with a stale geometry.
    const std::string file = std::string(MP_SOURCE_DIR) + "/imagelib/colour/styles.cpp";
    const std::string text = readFile(file);
    const std::regex stepRe("\\.run\\(\"(MP_calcPixel[A-Za-z0-9_]+)\",\\s*([0-9]+),\\s*([0-9]+)");
    int steps = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), stepRe); it != std::sregex_iterator(); ++it) {
        ++steps;
        const std::string kernel = (*it)[1].str();
        const auto k = kernelRows().find(kernel);
        ASSERT_NE(k, kernelRows().end()) << kernel;
        EXPECT_EQ(k->second.layer, std::stoi((*it)[2].str())) << kernel << ": blend row";
        EXPECT_EQ(k->second.geo, std::stoi((*it)[3].str())) << kernel << ": geometry row";
    }
    EXPECT_GT(steps, 20);
}
