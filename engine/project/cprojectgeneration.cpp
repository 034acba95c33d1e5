#include "project/cprojectgeneration.h"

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

} // namespace

const QString CProjectGeneration::kGenerationKey = QStringLiteral("ExposureSeries/Generation");
const QString CProjectGeneration::kHoldsAllKey = QStringLiteral("ExposureSeries/GenerationHoldsAll");

CProjectGeneration::CProjectGeneration(QSettings &settings, const QString &dataFolder, quint32 committed)
    : m_sDataFolder(dataFolder)
{
    RemoveOthers(dataFolder, committed);
    const quint32 generation = committed == 0xFFFFFFFFu ? 1u : committed + 1u;
    const QString folder = FolderOf(dataFolder, generation);
    if (!QDir(dataFolder).mkdir(QFileInfo(folder).fileName()))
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
