// A synthetic textured scene for the alignment and de-ghosting tests: smooth
// value noise at two scales plus hard-edged shapes, defined at every real
// position, so a test can render the same scene shifted, rotated, zoomed or
// warped by sampling it through the inverse of the move it plants.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace mptest {

class Scene {
public:
    explicit Scene(unsigned seed = 7, int cells = 160)
        : m_cells(cells), m_coarse(std::size_t(cells) * cells), m_fine(std::size_t(cells * 4) * cells * 4)
    {
        std::mt19937 rng(seed);
        for (float &v : m_coarse)
            v = float(rng() % 1000) / 1000.0f;
        for (float &v : m_fine)
            v = float(rng() % 1000) / 1000.0f;
        for (int i = 0; i < 24; ++i)
            m_shapes.push_back({float(rng() % 800), float(rng() % 800), float(8 + rng() % 40),
                                float(rng() % 1000) / 1000.0f - 0.5f, int(rng() % 2)});
    }

    // Brightness 0..1 at a scene position (pixels).
    float At(float x, float y) const
    {
        float v = 0.45f * Noise(m_coarse, m_cells, x / 16.0f, y / 16.0f) +
                  0.25f * Noise(m_fine, m_cells * 4, x / 3.0f, y / 3.0f) + 0.15f;
        for (const Shape &s : m_shapes) {
            const float dx = x - s.x, dy = y - s.y;
            const bool inside = s.disc ? dx * dx + dy * dy < s.r * s.r : std::fabs(dx) < s.r && std::fabs(dy) < s.r;
            if (inside)
                v += 0.3f * s.level;
        }
        return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    }

    // An RGB48 picture whose pixel (x, y) shows the scene at map(x, y), at the
    // given exposure gain.
    std::vector<uint16_t> Render(int w, int h, const std::function<void(float, float, float &, float &)> &map,
                                 float gain = 1.0f) const
    {
        std::vector<uint16_t> pic(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sx, sy;
                map(float(x), float(y), sx, sy);
                float v = At(sx, sy) * gain;
                v = v > 1.0f ? 1.0f : v;
                uint16_t *p = &pic[(std::size_t(y) * w + x) * 3];
                p[0] = uint16_t(v * 60000.0f);
                p[1] = uint16_t(v * 62000.0f);
                p[2] = uint16_t(v * 58000.0f);
            }
        return pic;
    }

    std::vector<uint16_t> Render(int w, int h, float offsetX = 100.0f, float offsetY = 100.0f, float gain = 1.0f) const
    {
        return Render(
            w, h,
            [&](float x, float y, float &sx, float &sy) {
                sx = x + offsetX;
                sy = y + offsetY;
            },
            gain);
    }

private:
    struct Shape {
        float x, y, r, level;
        int disc;
    };

    static float Noise(const std::vector<float> &grid, int n, float x, float y)
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const float tx = x - fx, ty = y - fy;
        auto g = [&](int i, int j) {
            i = ((i % n) + n) % n;
            j = ((j % n) + n) % n;
            return grid[std::size_t(j) * n + i];
        };
        const int i = int(fx), j = int(fy);
        const float a = g(i, j) * (1 - tx) + g(i + 1, j) * tx;
        const float b = g(i, j + 1) * (1 - tx) + g(i + 1, j + 1) * tx;
        return a * (1 - ty) + b * ty;
    }

    int m_cells;
    std::vector<float> m_coarse, m_fine;
    std::vector<Shape> m_shapes;
};

} // namespace mptest
