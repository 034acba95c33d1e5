// The batch listing's loads of outside files: a zero-byte file reaches no
// decoder (the decoder took it for a crash, six times in one listing), and
// tiny files stating pictures of up to 268 megapixels give no picture, each
// in under 2 s of CPU time and 300 MB.
#include "loading_fixture.h"
#include "tree_cost.h"
#include "unfilled_files.h"

#include "exposure/decodechild.h"
#include "series/tavbatchloadthread.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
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

// Each file's listing read in a process of its own: no picture, and a cost
// of under 2 s of CPU time and 300 MB for that process and its decoders.
TEST(BatchListing, TinyFilesStatingHugePicturesGiveNoPictureCheaply)
{
    loadtest::InitLibrary();
    QTemporaryDir dir;
    for (const loadtest::SUnfilledFile &file : loadtest::UnfilledFiles()) {
        const QString path = loadtest::WriteFile(dir, file.name, file.bytes);
        const treecost::SChildRun r = treecost::RunInChild([&path](std::string &message) {
            SListing load(path);
            load.run();
            message = load.m_strFailure.toStdString();
            return load.m_pFiBitmap != nullptr;
        });
        std::printf("%-28s %7.0f ms %5llu MB  %s\n", file.name, r.cost.cpuSeconds * 1000,
                    static_cast<unsigned long long>(r.cost.peakMb), r.message.c_str());
        EXPECT_FALSE(r.ended) << file.name;
        EXPECT_FALSE(r.picture) << file.name;
        // The listing skips it with the main window's own reason.
        EXPECT_TRUE(r.message.find("abgeschnitten") != std::string::npos ||
                    r.message.find("beschädigt") != std::string::npos ||
                    (file.refusal != nullptr && r.message.find(file.refusal) != std::string::npos))
            << file.name << ": " << r.message;
        // Cut off, it names the picture the file states, not the reduced
        // one the listing decodes.
        if (r.message.find("abgeschnitten") != std::string::npos) {
            const std::string size = " (" + std::to_string(file.width) + " x " + std::to_string(file.height) + ")";
            EXPECT_NE(r.message.find(size), std::string::npos) << file.name << ": " << r.message;
        }
        EXPECT_LT(r.cost.cpuSeconds, 2.0) << file.name;
        EXPECT_LT(r.cost.peakMb, 300u) << file.name;
    }
}
