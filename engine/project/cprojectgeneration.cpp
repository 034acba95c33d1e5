#include "project/cprojectgeneration.h"

#include "project/cprojectlock.h"
#include "removetree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The save in progress (the window saves one project at a time, from the
// GUI thread).
const CProjectGeneration *g_pSaving = nullptr;
QString g_sSavingData;

QString Clean(const QString &folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// How many taken generation numbers a save passes over before it gives up.
constexpr int kMaxTries = 64;

} // namespace

const QString CProjectGeneration::kGenerationKey = QStringLiteral("ExposureSeries/Generation");
const QString CProjectGeneration::kHoldsAllKey = QStringLiteral("ExposureSeries/GenerationHoldsAll");

CProjectGeneration::CProjectGeneration(QSettings &settings, const QString &dataFolder, quint32 committed)
    : m_sDataFolder(dataFolder)
{
    // Only the project's writer cleans up: while this process holds the
    // project's lock, a generation the stored project does not name is a
    // leftover of a dead writer or of an earlier save of its own. Without
    // the lock another live process may be writing one of them, and
    // nothing is removed.
    if (CProjectLock::Holds(dataFolder))
        RemoveOthers(dataFolder, committed);
    // The first number after the committed one whose folder is free (a
    // generation left where nothing may be removed is passed over).
    quint32 generation = committed;
    QString folder;
    for (int tries = 0; tries < kMaxTries && folder.isEmpty(); ++tries) {
        generation = generation == 0xFFFFFFFFu ? 1u : generation + 1u;
        const QString candidate = FolderOf(dataFolder, generation);
        if (QDir(dataFolder).mkdir(QFileInfo(candidate).fileName()))
            folder = candidate;
        else if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            break; // not taken: the data folder cannot be written
    }
    if (folder.isEmpty())
        return;
    m_uiGeneration = generation;
    m_sFolder = folder;
    settings.setValue(kGenerationKey, generation);
    settings.setValue(kHoldsAllKey, true);
    g_pSaving = this;
    g_sSavingData = Clean(dataFolder);
}

CProjectGeneration::~CProjectGeneration()
{
    if (g_pSaving == this) {
        g_pSaving = nullptr;
        g_sSavingData.clear();
    }
}

QString CProjectGeneration::SaveFolder(const QString &dataFolder)
{
    return SavingGeneration(dataFolder) != 0 ? g_pSaving->m_sFolder : dataFolder;
}

quint32 CProjectGeneration::SavingGeneration(const QString &dataFolder)
{
    if (g_pSaving == nullptr || dataFolder.isEmpty() || Clean(dataFolder) != g_sSavingData)
        return 0;
    return g_pSaving->m_uiGeneration;
}

QString CProjectGeneration::LoadFolder(const QSettings &settings, const QString &dataFolder)
{
    quint32 generation = 0;
    if (!settings.value(kHoldsAllKey).toBool() || !Named(settings, &generation))
        return dataFolder;
    return FolderOf(dataFolder, generation);
}

QString CProjectGeneration::FolderOf(const QString &dataFolder, quint32 generation)
{
    return dataFolder + QDir::separator() + QStringLiteral("ExposureSeries.%1").arg(generation);
}

bool CProjectGeneration::Named(const QSettings &settings, quint32 *generation)
{
    bool ok = false;
    const qulonglong g = settings.value(kGenerationKey).toULongLong(&ok);
    if (!ok || g == 0 || g > 0xFFFFFFFFull)
        return false;
    *generation = quint32(g);
    return true;
}

void CProjectGeneration::RemoveOthers(const QString &dataFolder, quint32 keep)
{
    static const QRegularExpression name(QStringLiteral("^ExposureSeries\\.([1-9][0-9]{0,9})$"));
    // Folders and links alike (a link is listed by its own name, and
    // removed as a link, never followed).
    const QStringList entries =
        QDir(dataFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        bool ok = false;
        const qulonglong g = m.hasMatch() ? m.captured(1).toULongLong(&ok) : 0;
        if (ok && g <= 0xFFFFFFFFull && quint32(g) != keep)
            Platform::RemoveTree(dataFolder + QDir::separator() + entry);
    }
}
