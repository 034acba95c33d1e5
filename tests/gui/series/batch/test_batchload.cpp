// The batch listing's loads of outside files: a zero-byte file reaches no
// decoder (the decoder took it for a crash, six times in one listing), and
// tiny files stating pictures of up to 268 megapixels give no picture, each
// in under 2 s.
#include "loading_fixture.h"
#include "unfilled_files.h"

#include "exposure/decodechild.h"
#include "series/tavbatchloadthread.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SListing : TavBatchLoadThread {
    using TavBatchLoadThread::run;
    using TavBatchLoadThread::TavBatchLoadThread;
};

std::vector<std::string> g_Warnings;

void Record(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_Warnings.push_back(text.toStdString());
}

} // namespace

TEST(BatchListing, AnEmptyFileReachesNoDecoder)
{
    loadtest::InitLibrary();
    QTemporaryDir dir;
    for (const char *name : {"leer.jpg", "leer.tif", "leer.png"}) {
        SListing load(loadtest::WriteFile(dir, name, QByteArray()));
        g_Warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Record);
        const int starts = DecodeChild::DecoderStarts();
        load.run();
        qInstallMessageHandler(previous);
        EXPECT_EQ(load.m_pFiBitmap, nullptr) << name;
        EXPECT_EQ(DecodeChild::DecoderStarts(), starts) << name;
        // Refused as the main window refuses it.
        EXPECT_EQ(load.m_strFailure, QString("Die Datei ist leer.")) << name;
        for (const std::string &w : g_Warnings)
            EXPECT_EQ(w.find("Dekoder"), std::string::npos) << name << ": " << w;
    }
}

TEST(BatchListing, TinyFilesStatingHugePicturesGiveNoPictureQuickly)
{
    loadtest::InitLibrary();
    QTemporaryDir dir;
    for (const loadtest::SUnfilledFile &file : loadtest::UnfilledFiles()) {
        SListing load(loadtest::WriteFile(dir, file.name, file.bytes));
        QElapsedTimer clock;
        clock.start();
        load.run();
        EXPECT_LT(clock.elapsed(), 2000) << file.name;
        EXPECT_EQ(load.m_pFiBitmap, nullptr) << file.name;
    }
}
