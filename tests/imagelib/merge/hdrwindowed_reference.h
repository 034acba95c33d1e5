// The windowed exposure-weight operators written plainly from their
// formulas (square window or the four neighbours, step 1), in double
// precision, for the tests that check the operators and their pinned bytes.
#pragma once
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace hdrref {

// Works out one pixel's weight at a time. A member of Ref reads brightness through lum(), collects
// neighbours through window() when R is above 1 and through four() otherwise, and returns the
// weighted result as a double. store() maps such a double to an integer from 1 to 65535, and
// kMembers pairs operator names with the members so that a loop can run them all. Ref keeps no
// state between calls, so pixels can be evaluated in any order. Several intermediate values are
// cut to integers on the way; those cuts are part of the result and cannot be moved or dropped.
struct Setting {
    float p2, d, g, p1;
};

// Maps 0..1 onto 1..65535, so a stored weight is never 0; for example 0.5 gives 32767 + 1 = 32768.
inline int store(double v)
{
    if (v > 1.0)
        return 65535;
    // Written as a negated comparison so that NaN lands here too, along with zero and negative
    // values.
    if (!(v > 0.0))
        return 1;
    return (int)((float)v * 65534.0f + 1.0f);
}

// Reference of one operator: picture, size, radius (1: the four neighbours)
// and the setting; the weight of (x, y) before storing, already through the
// member's root.
struct Ref {
    // The picture is held by reference, as is the parameter record below, so both must outlive the
    // Ref.
    const std::vector<uint16_t> &pic;
    int W, H, R;
    double d, g, Wf, b;
    const MP_Params &p;

    const uint16_t *px(size_t i) const { return &pic[3 * i]; }
    // Fixed-point luminance: weights are truncated to integers, summed in 64 bits and shifted back
    // by 14. The scale matters to the last digit: a weight of 0.25 on a channel of 40000 adds
    // 10000 with scale 16384 (weight 4096), but about 9997 with 16383 (weight 4095).
    int lum(size_t i, float scale) const
    {
        const uint16_t *c = px(i);
        return (int)(((int64_t)(int)(p.lumr * scale) * c[0] + (int64_t)(int)(p.lumg * scale) * c[1] +
                      (int64_t)(int)(p.lumb * scale) * c[2]) >>
                     14);
    }
    // The narrowing to float before the cut to int can change the integer, so computing this
    // wholly in double would not give the same levels.
    int m(int k) const { return (int)((float)std::pow(k / 65535.0, g) * 65535.0f); }
    // Extends a table for non-negative differences to negative ones, shifted by one: -1 reads
    // entry 0 and -2 reads entry 1.
    static double mir(const std::function<double(int)> &f, int diff) { return diff >= 0 ? f(diff) : f(-diff - 1); }
    // The 0.001 keeps equal pixels finite: a difference of 0 weighs 1000, the full difference just
    // under 1.
    static double invd(int k) { return 1.0 / (k / 65535.0 + 0.001); }
    double spatial(int dx, int dy) const
    {
        const int i = std::min(65535, (int)((float)(dx * dx + dy * dy) * (1.0f / (float)(R * R))));
        return std::exp(-i / 65535.0);
    }
    // Samples of (x, y): the window of the parameter record (row dy spans
    // -lx[500 + dy] .. lx[500 + dy], a square when every row holds R)
    // clipped to the picture, or the four neighbours clamped.
    template <class F>
    void window(int x, int y, F &&f) const
    {
        for (int dy = -R; dy <= R; ++dy) {
            const int L = p.lx[500 + dy];
            // Positions outside the picture are dropped, not clamped, so the number of samples
            // shrinks at the edges. With R = 2 and a square window, a corner pixel of a larger
            // picture gets 9 samples instead of 25.
            for (int dx = -L; dx <= L; ++dx)
                if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H)
                    f(dx, dy, (size_t)(y + dy) * W + (x + dx));
        }
    }
    // Calls f exactly four times: at an edge the clamped position repeats the pixel itself. The
    // centre is not visited otherwise, so callers that need it add it themselves.
    template <class F>
    void four(int x, int y, F &&f) const
    {
        f((size_t)std::max(y - 1, 0) * W + x);
        f((size_t)y * W + std::max(x - 1, 0));
        f((size_t)y * W + std::min(x + 1, W - 1));
        f((size_t)std::min(y + 1, H - 1) * W + x);
    }
    double dn(double x) const { return 1 - std::fabs(d - x); }

    double linear(int x, int y) const
    {
        const size_t ci = (size_t)y * W + x;
        const int c = m(lum(ci, 16383.0f));
        auto e = [&](int k) { return (double)(int)((float)std::pow(k / 65535.0, b) * 65535.0f); };
        double B = 0;
        int N = 0;
        if (R > 1) {
            window(x, y, [&](int, int, size_t n) {
                B += mir(e, m(lum(n, 16383.0f)) - c);
                ++N;
            });
            // The window form is a mean, so it divides by the samples actually taken; the
            // four-neighbour form below divides its sum by 16383 and uses no count.
            return dn(c / 65535.0) * (B / 65535.0) / N * Wf;
        }
        four(x, y, [&](size_t n) { B += mir(e, m(lum(n, 16383.0f)) - c); });
        return B / 16383.0 * dn(c / 65535.0) * Wf;
    }
    double lumrgb(int x, int y) const
    {
        const size_t ci = (size_t)y * W + x;
        // A quarter of the summed channel distances from the luminance; t() multiplies by 4 again
        // after capping the index at 65535, so its base runs from 0 to 4.
        auto C = [&](size_t i) {
            const int L = lum(i, 16384.0f);
            const uint16_t *c = px(i);
            return (double)((std::abs(c[1] - L) + std::abs(c[0] - L) + std::abs(c[2] - L)) >> 2);
        };
        auto t = [&](double idx) { return std::pow(4.0 * std::min(65535, (int)idx) / 65535.0, b); };
        double sa = 0, sat = 0;
        if (R > 1) {
            const uint16_t *c = px(ci);
            // The centre's brightness is kept unrounded here for the target term and the scaling,
            // while Hc is its integer form for differences against lum().
            const double F = c[0] / 65535.0 * p.lumr + c[1] / 65535.0 * p.lumg + c[2] / 65535.0 * p.lumb;
            const int Hc = (int)((float)F * 65535.0f);
            window(x, y, [&](int dx, int dy, size_t n) {
                const double a = spatial(dx, dy) * mir(invd, Hc - lum(n, 16384.0f));
                sa += a;
                sat += a * t((float)(1.0 / (F + 0.001)) * (float)C(n));
            });
            return std::min(1.0, std::max(0.0, dn(F) * sat / sa * Wf));
        }
        const int Lc = lum(ci, 16384.0f);
        // No distance weight is needed: all four neighbours would share the same factor, which
        // cancels in sat / sa.
        four(x, y, [&](size_t n) {
            const double a = mir(invd, Lc - lum(n, 16384.0f));
            sa += a;
            sat += a * t((float)invd(Lc) * (float)C(n));
        });
        return dn(Lc / 65535.0) * Wf * sat / sa;
    }
    double loglinear(int x, int y) const
    {
        const size_t ci = (size_t)y * W + x;
        auto E = [&](size_t i) { return std::pow(lum(i, 16383.0f) / 65535.0, g); };
        // Black takes the level of the darkest non-black value.
        auto La = [&](size_t i) { return lum(i, 16383.0f) == 0 ? g * std::log2(1 / 65535.0) : std::log2(E(i)); };
        // A parameter from 0 to 1 becomes an exponent from 2 down to 0.001, so it never reaches 0.
        const double bl = (1 - p.p[1][0]) * 1.999 + 0.001;
        auto P = [&](int r) {
            // r is a log2 difference in steps of 1/524287, which the callers mask to 19 bits.
            // Differences above 1 therefore wrap: 1.5 becomes 786430, masked 262142, so u is about
            // 0.5.
            const double u = r / 524287.0;
            return std::fabs(1 - bl) <= 0.001 ? u * u : std::pow(u * u, bl);
        };
        const double Ec = E(ci), Lc = La(ci);
        double sq = 0, sqp = 0;
        if (R > 1) {
            window(x, y, [&](int dx, int dy, size_t n) {
                const double q = spatial(dx, dy) / (std::fabs(Ec - La(n)) + 0.001);
                sq += q;
                sqp += q * P(std::abs((int)((La(n) - Lc) * 524287.0)) & 0x7FFFF);
            });
            return std::pow(std::min(1.0, std::max(0.0, dn(Ec) * sqp / sq * Wf * 150)), 0.25);
        }
        four(x, y, [&](size_t n) {
            const double delta = std::fabs(La(n) - Lc);
            const double q = 1 / (delta + 0.001);
            sq += q;
            sqp += q * P((int)(delta * 524287.0) & 0x7FFFF);
        });
        // Only levels below d are reduced here: with d = 0.5, a level of 0.2 gives 0.7 and a level
        // of 0.8 gives 1.
        const double f = d - Ec < 0 ? 1 : 1 - (d - Ec);
        return std::pow(std::min(1.0, f * 150 * Wf * sqp / sq), 0.25);
    }
    double quadric(int x, int y) const
    {
        auto c_of = [&](size_t i) { return m(lum(i, 16384.0f)); };
        const int c = c_of((size_t)y * W + x);
        // The closeness weight is already multiplied in, so swt / sw is a weighted mean of the
        // powered difference.
        auto tf = [&](int k) { return std::pow(k / 65535.0, 4 * b) * invd(k); };
        const double t5 = dn(c / 65535.0) * Wf * 150;
        double sw = 0, swt = 0;
        if (R > 1) {
            window(x, y, [&](int dx, int dy, size_t n) {
                const double w = spatial(dx, dy) * mir(invd, c - c_of(n));
                sw += w;
                swt += w * mir(tf, c - c_of(n));
            });
        } else {
            four(x, y, [&](size_t n) {
                sw += mir(invd, c - c_of(n));
                swt += mir(tf, c - c_of(n));
            });
        }
        return std::pow(std::min(1.0, t5 * swt / sw), 0.125);
    }
    double satlig(int x, int y) const
    {
        auto M = [&](size_t i) { return (int)*std::max_element(px(i), px(i) + 3); };
        // The smallest channel relative to the largest: any non-black grey gives 65535, and black
        // gives 0 instead of dividing by zero.
        auto Q = [&](size_t i) {
            const int mx = M(i), mn = *std::min_element(px(i), px(i) + 3);
            return mx == 0 ? 0 : (int)((float)mn / (float)mx * 65535.0f);
        };
        auto pw = [&](int k) { return std::pow(k / 65535.0, b); };
        const size_t ci = (size_t)y * W + x;
        const int Lc = lum(ci, 16384.0f);
        auto u = [&](size_t n) { return mir(pw, M(n) - M(ci)) + mir(pw, Q(n) - Q(ci)); };
        const double t5 = dn(Lc / 65535.0) * Wf * 10;
        double sw = 0, swu = 0;
        if (R > 1) {
            window(x, y, [&](int dx, int dy, size_t n) {
                const double w = spatial(dx, dy) * mir(invd, Lc - lum(n, 16384.0f));
                sw += w;
                swu += w * u(n);
            });
            return std::sqrt(std::min(1.0, t5 * swu / sw));
        }
        four(x, y, [&](size_t n) {
            const double w = mir(invd, Lc - lum(n, 16384.0f));
            sw += w;
            swu += w * u(n);
        });
        // The centre joins only the denominator: its own differences are 0, so with b above 0 it
        // adds nothing to swu.
        const double s1 = spatial(1, 0);
        return std::sqrt(std::min(1.0, t5 * (s1 * swu) / (s1 * sw + invd(0))));
    }
    double lumentropy(int x, int y) const
    {
        auto c_of = [&](size_t i) { return m(lum(i, 16384.0f)); };
        const size_t ci = (size_t)y * W + x;
        const int c = c_of(ci);
        auto f = [&](int k) { return std::pow(k / 65535.0, 0.1); };
        // The offset inside the logarithm keeps level 0 finite, where the term is 0.
        auto t2 = [&](int k) { return -(k / 65535.0) * std::log2(k / 65535.0 * 0.999 + 0.001); };
        // Limits e to 0..2 and quantises it to 16 bits before the power; 0.5 becomes j = 16383 and
        // returns to about 0.49998.
        auto t3 = [&](double e) {
            const int j = e < 0 ? 0 : (e > 2 ? 65535 : (int)(e * 32767.5) & 0xFFFF);
            return std::pow(2.0 * j / 65535.0, b);
        };
        double sw = 0, swt = 0;
        if (R > 1) {
            window(x, y, [&](int dx, int dy, size_t n) {
                const double w = spatial(dx, dy) * mir(invd, c - c_of(n));
                sw += w;
                swt += w * t3(t2(c_of(n)) + mir(f, c - c_of(n)));
            });
            const int D = (int)((float)d * 65535.0f);
            return (1 - std::abs(D - c) / 65535.0) * swt / sw * Wf;
        }
        // Starts the sums with the centre pixel at weight 1000, since four() does not supply it;
        // in the window form the centre arrives as an ordinary sample.
        sw = invd(0);
        swt = sw * t3(t2(c) + f(0));
        const double s1 = spatial(1, 0);
        four(x, y, [&](size_t n) {
            const double w = s1 * mir(invd, c - c_of(n));
            sw += w;
            swt += w * t3(t2(c_of(n)) + mir(f, c - c_of(n)));
        });
        return dn(c / 65535.0) * Wf * swt / sw;
    }
};

struct Member {
    const char *name;
    double (Ref::*ref)(int, int) const;
    bool flatIsOne; // equal neighbours give v = 0 on any flat picture
};
// A false entry can be non-zero on a flat picture: HDRlumrgb still sees the spread between
// channels, and HDRlumentropy still has the term of the level itself. For the true ones v = 0,
// which store() turns into 1.
inline const Member kMembers[] = {
    {"HDRlinear", &Ref::linear, true},       {"HDRlumrgb", &Ref::lumrgb, false},
    {"HDRloglinear", &Ref::loglinear, true}, {"HDRquadriclinear", &Ref::quadric, true},
    {"HDRsatlig", &Ref::satlig, true},       {"HDRlumentropy", &Ref::lumentropy, false},
};

} // namespace hdrref
