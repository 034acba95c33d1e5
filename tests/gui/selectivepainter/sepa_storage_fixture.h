// The painter's data and storage without the window, as the storage tests
// build it: painted buffers of a known pattern and every file a save wrote.
#ifndef SEPA_STORAGE_FIXTURE_H
#define SEPA_STORAGE_FIXTURE_H

#include "buffer_job_services.h"
#include "open_window_document.h"
#include "helper/helper_services.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_projectstorage.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MP_calc.h"

#include <cstdint>

namespace sepatest {

// The picture of the stored projects: larger than every mask the tests
// paint.
const QSize kPicture(64, 64);

struct SPainter {
    CSePa_MaskContainer masks{nullptr, OpenWindowDocument()};
    CSePa_ImageContainer images{nullptr};
    CSePa_PaintParamSet paint;
    CSePa_ProjectStorage storage{masks, images, paint};
};

// Value i of a buffer painted with a seed.
inline unsigned short PaintedValue(unsigned seed, uint64_t i)
{
    return static_cast<unsigned short>(seed * 131 + i * 977);
}

inline void Paint(unsigned short *p, uint64_t n, unsigned seed)
{
    for (uint64_t i = 0; i < n; ++i)
        p[i] = PaintedValue(seed, i);
}

// Every file of a folder tree with its bytes.
inline QMap<QString, QByteArray> Files(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return files;
}

// A data folder, buffer jobs that run at once, the compression mode kept
// and the storage's log kept off the test's output.
struct SStorageFixture : testing::Test {
    QTemporaryDir data;
    SSchedulingMainWindow services;
    void SetUp() override
    {
        Helper::SetMainWindowServices(&services);
        compression = MP_UI_GetBufferCompressionMode();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        MP_UI_SetBufferCompressionMode(compression);
        Helper::SetMainWindowServices(nullptr);
    }
    QString Folder() const { return data.filePath("SelectivePainter"); }
    int compression = 1;
};

} // namespace sepatest

#endif
