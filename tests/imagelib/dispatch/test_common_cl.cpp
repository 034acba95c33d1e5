// The OpenCL program's parts against the library they twin: the constants and
// the parameter block of the common part equal MP_calc.h's, and the twins in
// the family parts are exactly the kernels the kernel list marks as compiled
// into the OpenCL program.
#include "MP_calc.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_kernel_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef MP_OPENCL_PARTS
#error "MP_OPENCL_PARTS must name the OpenCL program's parts"
#endif

namespace {

// Splits MP_OPENCL_PARTS at '|' and keeps the order, which matters because commonPart() takes the
// first entry as the common part. "a.cl|b.cl" gives two paths, an empty string gives none.
std::vector<std::string> parts()
{
    std::vector<std::string> out;
    std::stringstream list(MP_OPENCL_PARTS);
    std::string item;
    while (std::getline(list, item, '|'))
        out.push_back(item);
    return out;
}

// A file that cannot be opened yields an empty string rather than an error, so callers have to
// check for empty text. Binary mode keeps the bytes as stored, which the search for a guard line
// ending in "\n" relies on.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string commonPart()
{
    const std::vector<std::string> p = parts();
    // front() on an empty list is undefined, so an empty part list becomes empty text, which the
    // tests then reject.
    return p.empty() ? std::string() : readFile(p.front());
}

/* #define NAME value lines with a numeric value (an optional f suffix). */
std::map<std::string, double> numericDefines(const std::string &text)
{
    std::map<std::string, double> out;
    // The value must be plain unsigned decimal and fill the rest of the line: "0.001f" and "32"
    // match, while hexadecimal, negative, bracketed or exponent forms and lines with a trailing
    // comment are passed over. The multiline flag lets ^ and $ match at each line.
    const std::regex def(R"(^#define\s+(\w+)\s+([0-9][0-9.]*)f?\s*$)", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), def); it != std::sregex_iterator(); ++it)
        out[(*it)[1]] = std::strtod((*it)[2].str().c_str(), nullptr);
    return out;
}

// Byte position and byte size of one member; for an array the size covers all its elements.
struct Field {
    size_t offset, size;
};

/* Lays out the struct Params of the common part by the OpenCL C rules for its
 * scalar types (every scalar aligned to its size). Array extents may be
 * products and sums of numbers and the part's constants. */
bool layoutParams(const std::string &text, std::map<std::string, Field> &fields, size_t &total)
{
    // If the opening is not found, b is npos and the second search also returns npos, so the check
    // below handles both cases before either is used in arithmetic.
    const size_t b = text.find("struct Params {");
    const size_t e = text.find("};", b);
    if (b == std::string::npos || e == std::string::npos)
        return false;
    const std::map<std::string, double> defs = numericDefines(text);
    const std::map<std::string, size_t> scalar = {{"int", 4}, {"float", 4}, {"short", 2}, {"ulong", 8}};
    // Splits at '+' first and at '*' within each term, which gives the usual precedence: "4*8+2"
    // is 32 + 2 = 34. A factor is either a number or the name of a numeric define; anything else,
    // brackets included, clears ok instead of being counted as some value.
    auto extent = [&defs](std::string expr, bool &ok) -> size_t {
        /* sums of products */
        size_t sum = 0;
        std::stringstream terms(std::regex_replace(expr, std::regex(R"(\s+)"), ""));
        std::string term;
        while (std::getline(terms, term, '+')) {
            size_t prod = 1;
            std::stringstream factors(term);
            std::string f;
            while (std::getline(factors, f, '*')) {
                // The cast is needed because isdigit is undefined for negative char values.
                if (!f.empty() && std::isdigit((unsigned char)f[0]))
                    prod *= (size_t)std::strtoul(f.c_str(), nullptr, 10);
                else if (defs.count(f))
                    prod *= (size_t)defs.at(f);
                else
                    ok = false;
            }
            sum += prod;
        }
        return sum;
    };
    // 15 is the length of "struct Params {", so body holds just the text between the braces.
    std::string body = text.substr(b + 15, e - b - 15);
    // Block comments go first because a comma or semicolon inside one would split a declaration in
    // the wrong place. The pattern covers comments without an asterisk in their text.
    body = std::regex_replace(body, std::regex(R"(/\*[^*]*\*/)"), "");
    size_t off = 0, maxAlign = 1;
    std::stringstream decls(body);
    std::string decl;
    const std::regex declRe(R"(^\s*(\w+)\s+(.+)$)");
    const std::regex nameRe(R"(^\s*(\w+)((?:\[[^\]]+\])*)\s*$)");
    while (std::getline(decls, decl, ';')) {
        std::smatch m;
        // Text that is not a type followed by names is skipped, such as the blank rest after the
        // last semicolon. A declaration with a type outside the scalar table makes the whole
        // layout fail instead, since its size is not known.
        if (!std::regex_match(decl, m, declRe))
            continue;
        const auto t = scalar.find(m[1]);
        if (t == scalar.end())
            return false;
        const size_t sz = t->second;
        maxAlign = std::max(maxAlign, sz);
        std::stringstream names(m[2].str());
        std::string one;
        // One declaration may name several members, as in "float a, b[2]"; each is placed
        // separately, in the order written.
        while (std::getline(names, one, ',')) {
            std::smatch n;
            if (!std::regex_match(one, n, nameRe))
                return false;
            // The extents of all dimensions are multiplied, so "[4][8]" gives 32 elements. A
            // member without brackets never enters the loop and keeps a count of 1.
            size_t count = 1;
            bool ok = true;
            // Held in a named string because the regex iterator keeps pointing into it for as long
            // as the loop runs.
            const std::string dims = n[2];
            const std::regex dimRe(R"(\[([^\]]+)\])");
            for (auto it = std::sregex_iterator(dims.begin(), dims.end(), dimRe); it != std::sregex_iterator(); ++it)
                count *= extent((*it)[1], ok);
            if (!ok)
                return false;
            // Rounds the offset up to a multiple of the scalar's size: offset 6 with a 4-byte type
            // gives (6 + 3) / 4 * 4 = 8, and 8 stays 8. Arrays are aligned like their element, not
            // by their total size.
            off = (off + sz - 1) / sz * sz;
            fields[n[1]] = {off, sz * count};
            off += sz * count;
        }
    }
    // Tail padding up to the largest alignment, as sizeof includes it on the host: 20 bytes in a
    // struct that holds a ulong become 24.
    total = (off + maxAlign - 1) / maxAlign * maxAlign;
    return true;
}

} // namespace

TEST(OpenCLSource, CommonPartComesFirstAndTheFamiliesFollow)
{
    const std::vector<std::string> p = parts();
    // Ends the test on a short list, so front() below is never called on an empty vector.
    ASSERT_GE(p.size(), 2u);
    EXPECT_NE(p.front().find("common.cl"), std::string::npos) << p.front();
    for (const std::string &path : p)
        EXPECT_FALSE(readFile(path).empty()) << path;
}

TEST(OpenCLSource, ConstantsEqualTheLibrarys)
{
    // C() stringizes the name unexpanded and takes the value from the compiled header, so key and
    // value cannot drift apart.
    const std::map<std::string, double> library = {
#define C(NAME) {#NAME, (double)(NAME)},
        C(MP_MAX_PARAMETER) C(MP_MAX_PARAMETERSETS) C(MP_MAX_GEOMETRYSETS) C(MP_GEOMETRY_SHARPNESS_EXP)
            C(MP_GEOMETRY_LOW_CLIPPING) C(MP_EPSILON) C(MP_MAX_KERNEL_HEIGHT) C(MP_KERNELSTRIPE_HEIGHT)
                C(MP_MAX_HDR_KERNELSIZE) C(MP_MAX_TM_KERNELSIZE) C(MP_MAX_EH_KERNELSIZE) C(MP_MAX_BL_KERNELSIZE)
                    C(MP_MAX_WH_KERNELSIZE) C(MP_MAX_LT_KERNELSIZE) C(MP_MAX_PA_KERNELSIZE) C(MP_MAX_CA_KERNELSIZE)
                        C(MP_MAX_DN_KERNELSIZE) C(MP_MAX_RB_KERNELSIZE) C(MP_MAX_WARP_KERNELSIZE)
#undef C
    };
    const std::map<std::string, double> cl = numericDefines(commonPart());
    ASSERT_FALSE(cl.empty());
    // The comparison runs both ways. This loop demands a library entry for each numeric define of
    // the common part, so a new define there must be added to the table above; the last loop
    // demands the reverse.
    for (const auto &d : cl) {
        const auto it = library.find(d.first);
        ASSERT_NE(it, library.end()) << d.first << " has no counterpart checked here";
        /* float constants are compared as the single-precision values both
         * compilers make of them */
        EXPECT_EQ((float)d.second, (float)it->second) << d.first;
    }
    for (const auto &d : library)
        EXPECT_TRUE(cl.count(d.first)) << d.first << " is missing from the OpenCL program";
}

TEST(OpenCLSource, ParameterBlockHasTheHostLayout)
{
    std::map<std::string, Field> f;
    size_t total = 0;
    ASSERT_TRUE(layoutParams(commonPart(), f, total));
    struct Host {
        const char *name;
        size_t offset, size;
    };
// Offset and size come from the compiler's own layout of MP_Params. The null pointer is never
// dereferenced, because sizeof does not evaluate its operand.
#define H(NAME)                                                                                                        \
    {                                                                                                                  \
#NAME, offsetof(MP_Params, NAME), sizeof(((MP_Params *)nullptr)->NAME)                                         \
    }
    const Host host[] = {
        H(loopstep),
        H(lumr),
        H(lumg),
        H(lumb),
        H(lummin),
        H(lummax),
        H(previewscalingfactor),
        H(kernel_exponent),
        H(anim_count),
        H(gpu_loopstep_mulitplier),
        H(cpu_loopstep_mulitplier),
        H(unit_kernel_multiplier),
        H(tmedgeprotectexp),
        H(tmedgeprotectmul),
        H(panoramamode),
        H(geometry_needed),
        H(geometry_addidx),
        H(geometry_addam),
        H(geometry_subidx),
        H(geometry_subam),
        H(width),
        H(height),
        H(y_offset),
        H(a),
        H(b),
        H(c),
        H(d),
        H(xp),
        H(p),
        H(lx),
        H(lx_max),
        H(depthmapwidth),
        H(depthmapheight),
        H(depthmap),
    };
#undef H
    // Equal counts together with the lookup of each host name below mean that both sides have the
    // same members. A member added to the OpenCL struct must therefore be listed here too.
    EXPECT_EQ(f.size(), sizeof(host) / sizeof(host[0]));
    for (const Host &h : host) {
        const auto it = f.find(h.name);
        ASSERT_NE(it, f.end()) << h.name;
        EXPECT_EQ(it->second.offset, h.offset) << h.name;
        EXPECT_EQ(it->second.size, h.size) << h.name;
    }
    EXPECT_EQ(total, sizeof(MP_Params));
}

TEST(OpenCLSource, TwinsAreTheKernelsTheListCompilesIn)
{
    std::set<std::string> twins;
    const std::regex kernelRe(R"(__kernel\s+void\s+MP_calcPixel(\w+)\s*\()");
    for (const std::string &path : parts()) {
        const std::string text = readFile(path);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kernelRe); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            // insert() reports false for a name already seen, which also catches a twin defined in
            // two different parts.
            EXPECT_TRUE(twins.insert(name).second) << name << " twice";
            /* every twin can be left out by its CL_DISABLE_Pixel<name> line */
            const std::string guard = "#ifndef CL_DISABLE_Pixel" + name + "\n";
            // Searches backwards from the kernel for its own guard. The first #endif after the
            // guard must then be the first one after the kernel too; an earlier one would mean
            // that the guarded block, or one nested in it, ended before the kernel began.
            const size_t g = text.rfind(guard, (size_t)it->position(0));
            EXPECT_NE(g, std::string::npos) << name << " in " << path;
            if (g != std::string::npos) {
                EXPECT_EQ(text.find("#endif", g), text.find("#endif", (size_t)it->position(0)))
                    << name << ": the guard closes before the twin";
            }
        }
    }
    std::set<std::string> listed;
    for (int i = 0; i < MP_DispatchRowCount(); ++i) {
        const std::string n = MP_DispatchRowName(i);
        // "MP_calcPixel" has 12 characters, so "MP_calcPixelSharpen" is stored as "Sharpen", the
        // form in which the regex above captures the twins.
        if (MP_UI_getKernelTwinState(n.c_str()) == MP_TWIN_OPENCL)
            listed.insert(n.substr(12));
    }
    EXPECT_EQ(twins, listed);
    for (int i = 0; i < MP_UI_getDisabledTwinCount(); ++i)
        EXPECT_FALSE(twins.count(MP_UI_getDisabledTwinName(i))) << MP_UI_getDisabledTwinName(i);
}

TEST(OpenCLSource, RowNamesOfThePreludeAreTheRowsTheKernelsRead)
{
    struct Expected {
        int geo, spline, layer;
    };
    std::map<std::string, Expected> expected;
// Including the list with this definition turns each row into one map entry, whose MP_ROW_
// constants are formed by pasting the kernel name.
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    expected[#NAME] = {MP_ROW_GEO_##NAME, MP_ROW_SPLINE_##NAME, MP_ROW_LAYER_##NAME};
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
    // A name listed twice would collapse into one map entry and make the map smaller than the row
    // count.
    ASSERT_EQ((int)expected.size(), MP_DispatchRowCount());

    const char *prelude = MP_UI_getKernelRowDefines();
    ASSERT_NE(prelude, nullptr);
    std::map<std::string, int> defined;
    std::stringstream lines(prelude);
    std::string line;
    // Groups: 1 is the whole macro name, 2 the kind, 3 the kernel and 4 the value. For "#define
    // MP_ROW_GEO_Sharpen 4" they are MP_ROW_GEO_Sharpen, GEO, Sharpen and 4. The full match leaves
    // no room for other text in the prelude, not even a blank line.
    const std::regex lineRe(R"(^#define (MP_ROW_(GEO|SPLINE|LAYER)_(\w+)) (-?[0-9]+)$)");
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, lineRe)) << line;
        EXPECT_TRUE(defined.emplace(m[1], std::stoi(m[4])).second) << m[1] << " twice";
        const auto it = expected.find(m[3]);
        ASSERT_NE(it, expected.end()) << line;
        const int want = m[2] == "GEO" ? it->second.geo : (m[2] == "SPLINE" ? it->second.spline : it->second.layer);
        EXPECT_EQ(std::stoi(m[4]), want) << line;
    }
    // Each define is unique, has one of three kinds and names a listed kernel, so reaching three
    // per kernel proves that none is missing.
    EXPECT_EQ(defined.size(), 3 * expected.size());

    // A row name a twin reads is one the prelude defines, and a twin reads
    // its rows by name: no literal row in its layer or geometry macro.
    const std::regex useRe(R"(\bMP_ROW_\w+)");
    const std::regex literalRe(R"(MP_PIXEL_(LAYER|GEOMETRY)\(\s*[0-9])");
    for (const std::string &path : parts()) {
        const std::string text = readFile(path);
        // The search covers the whole text, so a row name mentioned in a comment of a part must be
        // defined as well.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), useRe); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(defined.count(it->str())) << it->str() << " in " << path;
        EXPECT_FALSE(std::regex_search(text, literalRe)) << path;
    }
}
