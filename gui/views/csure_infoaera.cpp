/*
 * Shows the two captions above the compared pictures and keeps them on the same sides as the
 * pictures. OnSetInfo reads the display mode from the window's top controls and puts the result
 * text and the original text left or right to match. The texts come from the window's data, with
 * translated defaults when none is given. Nothing is cached here, so OnSetInfo has to run again
 * after a mode change; showing the widget runs it too.
 */
#include "csure_infoaera.h"

#include "csrcomparewindow.h"
#include "csure_topcontrols.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const char *const kEmpty = "___EMPTY___";
}

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    // Looping over the addresses of both members gives the labels identical settings, and the list
    // order places the left one first.
    for (QLabel **label : {&m_pLeft, &m_pRight}) {
        *label = new QLabel(QString::fromLatin1(kEmpty), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(QFont("Arial", 20));
        layout->addWidget(*label, 0);
    }
}

QString CSuRe_InfoAera::GetResultText() const
{
    // The field must be null or point to a zero-terminated wide string, because fromWCharArray
    // gets no length and reads up to the terminator.
    const wchar_t *caption = m_pWindow ? static_cast<const wchar_t *>(m_pWindow->Data().reserved2) : nullptr;
    return caption ? QString::fromWCharArray(caption) : tr("Compare Window Processed Image FAMILY_TORVALE");
}

QString CSuRe_InfoAera::GetOriginalText() const
{
    const wchar_t *caption = m_pWindow ? static_cast<const wchar_t *>(m_pWindow->Data().reserved1) : nullptr;
    return caption ? QString::fromWCharArray(caption) : tr("Compare Window Original Image FAMILY_TORVALE");
}

void CSuRe_InfoAera::OnSetInfo()
{
    // -1 stands for no window or no top controls yet; it falls to the default case, which shows
    // the placeholder on both sides.
    const int mode = m_pWindow && m_pWindow->TopControls() ? int(m_pWindow->TopControls()->m_eDisplayMode) : -1;
    switch (mode) {
    // Even modes have the result on the left, odd ones the original, whether split or side by
    // side.
    case 0:
    case 2:
        m_pLeft->setText(GetResultText());
        m_pRight->setText(GetOriginalText());
        break;
    case 1:
    case 3:
        m_pLeft->setText(GetOriginalText());
        m_pRight->setText(GetResultText());
        break;
    default:
        m_pLeft->setText(QString::fromLatin1(kEmpty));
        m_pRight->setText(QString::fromLatin1(kEmpty));
        break;
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent *event)
{
    // The margins are read first so that just the bottom one changes and the captions sit close to
    // what is below them.
    QMargins m = layout()->contentsMargins();
    m.setBottom(0);
    layout()->setContentsMargins(m);
    OnSetInfo();
    QWidget::showEvent(event);
}
