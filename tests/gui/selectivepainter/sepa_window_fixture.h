// A selective painting window on a small generated picture, opened without
// a modal loop, and the mouse on its canvas in picture coordinates.
#ifndef SEPA_WINDOW_FIXTURE_H
#define SEPA_WINDOW_FIXTURE_H

#include "selectivepainter/cselectivepainter.h"
#include "open_window_document.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_paintcontrols.h"
#include "selectivepainter/csepa_painter.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "mainwindow/tavcursor.h"
#include "services/tavmessagebox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct SSePaWindow {
    using D = CSePa_MaskDescription;

    int W, H;
    std::vector<unsigned short> source, hdr;
    std::unique_ptr<CSelectivePainter> window;
    QStringList boxes;
    TavMessageBox::AnswerHook previousHook;

    // A flat mid-grey picture: the brush meets no edge anywhere.
    explicit SSePaWindow(int w = 160, int h = 120, unsigned short grey = 24000) : W(w), H(h)
    {
        TavCursor::Init(); // the main window draws the cursors at start-up
        source.assign(std::size_t(w) * std::size_t(h) * 3, grey);
        hdr = source;
        CSelectivePainter::s_PictureProvider = [this](bool base) {
            if (W < 1 || H < 1)
                return Helper::SImageMetric();
            return Helper::SImageMetric(base ? hdr.data() : source.data(), Helper::CSize(W, H));
        };
        previousHook = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            boxes << box.windowTitle() + ": " + box.text();
            return false;
        });
        window = std::make_unique<CSelectivePainter>(nullptr, OpenWindowDocument(), OpenWindowAccess());
    }
    ~SSePaWindow()
    {
        if (window && window->isVisible()) {
            window->hide();
            window->Exit();
        }
        window.reset();
        CSelectivePainter::s_PictureProvider = nullptr;
        TavMessageBox::SetAnswerHook(previousHook);
        Log();
    }
    // What the window writes between Listen() and Log().
    void Listen()
    {
        Log();
        testing::internal::CaptureStdout();
        listening = true;
    }
    std::string Log()
    {
        if (!listening)
            return std::string();
        listening = false;
        return testing::internal::GetCapturedStdout();
    }
    bool listening = false;

    // Init and show, as the modal run does, without its loop.
    bool Open()
    {
        if (!window->Init())
            return false;
        window->show();
        QApplication::processEvents();
        window->Update(3);
        return true;
    }
    void Close()
    {
        window->hide();
        window->Exit();
    }

    CSePa_Image *Canvas() const { return window->CentralControls()->Image(); }
    CSePa_Painter *Painter() const { return window->Painter(); }
    CSePa_MaskContainer *Masks() const { return window->MaskContainer(); }
    CSePa_PaintParam &Brush() const { return window->PaintParams()->GetPaintParam(Masks()->GetSelectedMask()); }

    // The Standard mask of sub-type `sub`, the given edit mode.
    void Choose(int sub, CSePa_Painter::EMode mode)
    {
        Masks()->OnSelectMask(D(D::eTypeStandard, unsigned(sub)));
        Painter()->SetActive(mode, -1);
    }
    // A picture position on the canvas.
    QPoint At(int x, int y) const
    {
        const QRect r = Canvas()->PaintingRect();
        return QPoint(r.left() + int((x + 0.5) * r.width() / W), r.top() + int((y + 0.5) * r.height() / H));
    }
    void Move(const QPoint &p) { QTest::mouseMove(Canvas(), p); }
    void Press(const QPoint &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(Canvas(), b, {}, p); }
    void Release(const QPoint &p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(Canvas(), b, {}, p); }

    const unsigned short *Mask() { return Masks()->AccessSelectedMaskBuffer()->GetData(); }
    const unsigned short *Result() const { return Painter()->GetDestImage().m_pData; }
};

#endif
