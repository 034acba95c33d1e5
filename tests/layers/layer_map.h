#pragma once
// The layers of the program, bottom to top, by the folders that hold them:
// the image library and the platform queries at the bottom, side by side; the
// engine on them; the widget kit on the engine; the GUI areas on the kit; the
// application shell (and the build's own generator programs) on top. A
// folder may reach its own layer and what sits below it, never a layer beside
// or above it.
#include <QDir>
#include <QString>
#include <QStringList>

#include <vector>

namespace Layers {

struct SLayer {
    const char *dir;      // relative to the tree
    int rank;             // 0 at the bottom
    QStringList includes; // the folders its targets put on the include path
};

inline const std::vector<SLayer> &All()
{
    static const std::vector<SLayer> layers{
        {"imagelib", 0, {"imagelib"}},
        {"platform", 0, {"platform"}},
        {"engine", 1, {"engine", "engine/tasks", "engine/opencl"}},
        {"gui/kit", 2, {"gui/kit"}},
        {"gui", 3, {"gui"}},
        {"app", 4, {"app"}},
        {"resources", 4, {}},
    };
    return layers;
}

// The layer that holds `relative` (a path relative to the tree, '/'-separated):
// the one with the longest folder that is a prefix of it; -1 for none.
inline int Of(const QString &relative)
{
    int best = -1, bestLength = -1;
    const QString path = QDir::cleanPath(relative);
    for (int i = 0; i < int(All().size()); ++i) {
        const QString dir = QLatin1String(All()[size_t(i)].dir);
        if ((path == dir || path.startsWith(dir + QLatin1Char('/'))) && dir.size() > bestLength) {
            best = i;
            bestLength = int(dir.size());
        }
    }
    return best;
}

// True when layer `from` may reach layer `to`.
inline bool MayReach(int from, int to) { return from == to || All()[size_t(to)].rank < All()[size_t(from)].rank; }

inline QString Name(int layer)
{
    return layer < 0 ? QStringLiteral("(none)") : QLatin1String(All()[size_t(layer)].dir);
}

} // namespace Layers
