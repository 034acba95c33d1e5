// What the project tests that run the window's save in child processes
// share: a generated picture, painted masks, the state an opened project
// holds part by part, and the children's bookkeeping.
#pragma once

#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_painter.h"
#include "services/tavmessagebox.h"
#include "views/tavtimelinedockwidget.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <sys/wait.h>
#include <vector>

namespace ProjectSnapshot {

// The picture is a fixed gradient of 16-bit values: x 10, y 2, channel 1 gives 3000 + 340 + 9000 =
// 12340, and sums above 65535 wrap. A failed write is recorded as a test failure, but the path is
// still returned.
inline QString WritePicture(const QString &folder, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 300 + y * 170 + c * 9000) & 0xffff);
    const QString path = folder + "/bild.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// The file exists from the moment it is opened, before its text is in it. A process waiting for it
// may rely on its existence alone; the text can be read once the writer has ended.
inline void WriteText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

inline QByteArray ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every message box with yes and no save question with yes; keeps
// the texts of the boxes shown.
struct Answers {
    Answers()
    {
        // The hook holds this object's address, so it must be taken out before the object goes;
        // the earlier hook is kept for that.
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return true;
        });
        TavDocument::s_SaveQuestion = [] { return 0; };
    }
    ~Answers()
    {
        TavMessageBox::SetAnswerHook(previous);
        TavDocument::s_SaveQuestion = nullptr;
    }
    Answers(const Answers &) = delete;
    Answers &operator=(const Answers &) = delete;
    TavMessageBox::AnswerHook previous;
    QStringList texts;
};

// Paints standard masks `first`..`last` with a pattern of `seed`.
inline void PaintMasks(TavMainWindow &window, unsigned first, unsigned last, unsigned seed)
{
    // Needs an open project with at least one exposure, whose size the masks take.
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    painter->MaskContainer()->tCreateMasks(Helper::CSize(int(e->m_uiWidth), int(e->m_uiHeight)));
    for (unsigned i = first; i <= last; ++i) {
        CSePa_MaskBuffer *m =
            painter->MaskContainer()->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        ASSERT_NE(m, nullptr);
        // Values are cut to 16 bits: for mask 1, seed 1 starts 8050, 9027 and seed 2 starts 15969.
        // As 7919 is odd, two different seeds less than 65536 apart differ in every value.
        for (uint64_t p = 0; p < m->PixelValues(); ++p)
            m->GetData()[p] = static_cast<unsigned short>(seed * 7919u + i * 131u + p * 977u);
        m->Param().bOccupied = m->Param().bActive = true;
    }
    painter->Painter()->PrepareData(false);
}

// What an opened project holds, part by part.
struct SState {
    // Two projects that both failed to open compare equal, so check this before comparing states.
    bool opened = false;
    QByteArray picture, masks, undo;
    bool operator==(const SState &o) const
    {
        return opened == o.opened && picture == o.picture && masks == o.masks && undo == o.undo;
    }
};

inline QByteArray Hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

// Every file of an undo folder by name; the contents of all but the time
// stamps (and the small key files, which name paths and times) count.
inline QByteArray UndoFolderSignature(const QString &folder)
{
    // Sorted by name, so the signature does not hang on the order in which the folder is listed.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        QFile f(path);
        QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
        // Reduced to 1 for an empty file and 0 for one with content, so a key file that is missing
        // or was emptied still shows.
        if (name.endsWith(".ini") || name.endsWith(".torvaleProject"))
            bytes = QByteArray::number(bytes.isEmpty());
        files[name] = bytes;
    }
    QByteArray all;
    for (const auto &f : files)
        all += f.first.toUtf8() + ":" + Hash(f.second) + ";";
    return all;
}

inline SState Open(TavMainWindow &window, const QString &project)
{
    // Clears the window's undo folders first, so that points left by an earlier project are not
    // counted with this one.
    QDir(window.Document().UndoRoot()).removeRecursively();
    window.Document().openProject(project);
    SState s;
    s.opened =
        window.Document().ExposureSeries() != nullptr && !window.Document().ExposureSeries()->GetExposures().isEmpty();
    if (!s.opened)
        return s;
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    // Six bytes per pixel, three values of two bytes: 96 x 64 gives 36864 bytes.
    s.picture = QByteArray::number(e->m_uiWidth) + "x" + QByteArray::number(e->m_uiHeight) + " " +
                Hash(QByteArray(reinterpret_cast<const char *>(e->m_pusBuffer),
                                int(std::size_t(e->m_uiWidth) * e->m_uiHeight * 6)));
    QByteArray masks;
    const CSePa_MaskContainer *container = window.Parts().pSelectivePainter->MaskContainer();
    // The slot number goes in with the hash, so the same mask in another slot counts as a
    // difference.
    for (unsigned i = 1; i <= 8; ++i) {
        const CSePa_MaskBuffer *m =
            container->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        if (m == nullptr || !m->Param().bOccupied || !m->HasPixels())
            continue;
        masks += QByteArray::number(i) + ":" +
                 Hash(QByteArray(reinterpret_cast<const char *>(m->GetData()), int(m->PixelValues() * 2))) + " ";
    }
    // Tells an open project without masks from one that did not open, whose text is empty.
    s.masks = masks.isEmpty() ? QByteArray("none") : masks;
    // The level is the index of the last point: 0 means one point, -1 none, and then the loop does
    // not run.
    s.undo = QByteArray::number(window.Document().UndoLevel() + 1) + " points ";
    for (int i = 0; i <= window.Document().UndoLevel(); ++i)
        s.undo += Hash(UndoFolderSignature(window.Document().UndoFolder(i))) + " ";
    return s;
}

// Blocks until the child ends. An exit code comes back as it is, a signal as 128 plus its number
// (SIGKILL, 9, gives 137), a failed wait as -1.
inline int WaitFor(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A child names its temporary home in `folder` + "/home" (a child that is
// stopped never removes it); the parent removes it.
inline void NoteHome(const QString &folder) { WriteText(folder + "/home", qgetenv("HOME")); }

inline void RemoveHome(const QString &folder)
{
    // A missing note gives an empty path, which fails the prefix test below; QDir would otherwise
    // take it as the working directory.
    const QString home = QString::fromLocal8Bit(ReadText(folder + "/home"));
    if (home.startsWith("/tmp/mp_test_home_"))
        QDir(home).removeRecursively();
}

} // namespace ProjectSnapshot
