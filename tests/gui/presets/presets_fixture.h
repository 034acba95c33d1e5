// A fixture HOME with the program's data folder and a fixture settings
// folder for the system presets, plus a writer for small preset files.
#pragma once

#include "appdata.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetsdockwidget.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct SPresetSpec {
    QString name;
    QString category;
    QString tag;
    uint32_t stamp = 1000;
    QString kernel = QStringLiteral("MP_calcPixelBasicTools");
};

inline bool WritePreset(const QString &path, const SPresetSpec &spec)
{
    CPostProcessing pp;
    pp.SetDisplayName(spec.name);
    pp.SetCategory(spec.category);
    pp.SetSearchTag(spec.tag);
    pp.SetTimeStamp(spec.stamp);
    SOperator op(spec.kernel);
    SParameter p(eSLIDER);
    p.pfValues[0] = 0.5f;
    op.vaParameters.append(p);
    pp.m_veOperators.append(op);
    return pp.ToSettings(path, false);
}

// Refuses one kernel name, so a preset naming it reads as faulty.
class CFakeCatalogue : public IKernelCatalogue {
public:
    bool IsKernelInWidgetList(const QString &kernel) const override
    {
        return kernel != QLatin1String("MP_calcPixelUnknownThing");
    }
};

class PresetsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        ASSERT_TRUE(m_Settings.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        TavPresetsDockWidget::SetSystemPresetFolder(m_Settings.path());
        TavPresetsDockWidget::SetAddonPrefixHook({});
        m_pOldCatalogue = CPostProcessing::KernelCatalogue();
        CPostProcessing::SetKernelCatalogue(&m_Catalogue);
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelCatalogue(m_pOldCatalogue);
        TavPresetsDockWidget::SetSystemPresetFolder(QString());
        TavPresetsDockWidget::SetAddonPrefixHook({});
        qputenv("HOME", m_OldHome);
    }
    // The program's data folder below the fixture HOME.
    QString UserFolder() const
    {
        return m_Home.path() + "/.local/share/" + QString::fromUtf8(Platform::kAppDataFolderName);
    }
    QString SystemFile(const QString &name) const { return m_Settings.path() + '/' + name; }
    QString UserFile(const QString &name) const { return UserFolder() + '/' + name; }

    QTemporaryDir m_Home;
    QTemporaryDir m_Settings;
    QByteArray m_OldHome;
    CFakeCatalogue m_Catalogue;
    IKernelCatalogue *m_pOldCatalogue = nullptr;
};
