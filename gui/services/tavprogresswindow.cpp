#include "gui_style.h"
#include "tavprogresswindow.h"

#include "tavicons.h"
#include "ikithost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

QRect TavProgressWindow::ProgressInitialPosition(-1, -1, -1, -1);
QRect TavProgressWindow::ProgressScreenPosition(-1, -1, -1, -1);

namespace {

QString Expand(const QString &sheet)
{
    return IKitHost::Current() ? GUI::CStyle::ReplaceStyleSheetCodes(sheet) : sheet;
}

const char *const kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }"
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; }"
    "QScrollBar::handle:vertical { border-radius: STYLE_BORDERRADIUS-2; min-height: 20px; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR-1); }"
    "QScrollBar::handle:vertical:hover { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 "
    "#STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); }"
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; background: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+6, stop: 1 #STYLE_BACKGROUND+3); height: 20px; "
    "subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; background: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+6); height: 20px; "
    "subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR; "
    "width: 3px; height: 3px; background: white; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char *const kBarSheet =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: "
    "#STYLE_PROBARTEXTCOL; }";

const char *const kButtonSheet =
    "QPushButton { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5); color: #STYLE_TEXTCOLOR-4; }"
    "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; }"
    "QPushButton:hover:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); }"
    "QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: "
    "1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; }"
    "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; }";

const char *const kWindowSheet = "QWidget { background-color: #STYLE_BACKGROUND; }";

// Every style code the sheets use, expanded: equal keys give equal sheets.
const char *const kStyleCodes =
    "#STYLE_BACKGROUND #STYLE_BORDERCOLOR #STYLE_MAINCOLOR #STYLE_TEXTCOLOR #STYLE_PROBARTEXTCOL STYLE_BORDERRADIUS";

QColor TypeColour(unsigned int type)
{
    if (type == 1)
        return QColor(255, 255, 128, 255);
    if (type == 2)
        return QColor(255, 128, 128, 255);
    return QColor(128, 255, 128, 255);
}

} // namespace

TavProgressWindow::TavProgressWindow() : QWidget(nullptr)
{
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // The window's own sheet before its children exist: set afterwards, it
    // would polish every child a second time.
    m_sStyleKey = StyleKey();
    setStyleSheet(Expand(kWindowSheet));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto *row1 = new QHBoxLayout();
    row1->setContentsMargins(0, 0, 0, 0);
    auto *row2 = new QHBoxLayout();
    row2->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row1);
    layout->addLayout(row2);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->hide();
    m_pLog->setStyleSheet(Expand(kLogSheet));
    row1->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(Expand(kBarSheet));
    row2->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(TavIcons::Icon("ProgressWait").pixmap(32, 32));
    m_pWaitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(34, 34);
    row2->addWidget(m_pWaitLabel);

    // The two buttons say what they do: a bare icon (or a letter tile where
    // the theme lacks it) would leave the user guessing.
    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setFixedHeight(34);
    m_pContinueButton->setStyleSheet(Expand(kButtonSheet));
    m_pContinueButton->hide();
    row2->addWidget(m_pContinueButton);

    m_pStopButton = new QPushButton(this);
    m_pStopButton->setFixedHeight(34);
    m_pStopButton->setStyleSheet(Expand(kButtonSheet));
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();
    row2->addWidget(m_pStopButton);
    TranslateButtons();

    MoveToScreenPosition();
    setFixedSize(size());
}

QString TavProgressWindow::StyleKey() { return Expand(kStyleCodes); }

bool TavProgressWindow::MatchesStyle() const { return m_sStyleKey == StyleKey(); }

void TavProgressWindow::TranslateButtons()
{
    m_pContinueButton->setText(tr("Fortfahren"));
    m_pContinueButton->setMinimumWidth(m_pContinueButton->sizeHint().width() + 16);
    m_pContinueButton->setToolTip(TavIcons::ToolTip(tr("Fortfahren")));
    m_pStopButton->setText(tr("Abbrechen"));
    m_pStopButton->setMinimumWidth(m_pStopButton->sizeHint().width() + 16);
    m_pStopButton->setToolTip(TavIcons::ToolTip(tr("Abbrechen")));
}

void TavProgressWindow::Reset(const QString &title)
{
    // A caller's connection to a button served its own operation only.
    QObject::disconnect(m_pContinueButton, &QPushButton::clicked, nullptr, nullptr);
    QObject::disconnect(m_pStopButton, &QPushButton::clicked, nullptr, nullptr);
    if (windowModality() != Qt::ApplicationModal)
        setWindowModality(Qt::ApplicationModal);
    if (!m_pLog->document()->isEmpty())
        m_pLog->clear();
    m_pProgressBar->setValue(0);
    m_uiHighestType = 0;
    SetWindowTitle(title);
    if (!m_bRearranged)
        return;
    m_bRearranged = false;
    m_pLog->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();
    m_pWaitLabel->show();
    RefixSize();
}

void TavProgressWindow::SetWindowTitle(const QString &title)
{
    m_sBaseTitle = title;
    setWindowTitle(title);
}

void TavProgressWindow::updateWindowTitle(QString WindowTitle) { setWindowTitle(m_sBaseTitle + " " + WindowTitle); }

void TavProgressWindow::AppendLine(const QString &text, unsigned int type)
{
    m_pLog->setTextColor(TypeColour(type));
    m_pLog->append(text);
}

void TavProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty())
        AppendLine(sMessage.text, sMessage.type);
    if (fOverallProgress > 0.0f) {
        // A bar with its text repaints itself at once for every new percent,
        // and the reports queued since the last turn of the event loop come
        // in one after the other: the bar is drawn once, with the last of
        // them, when the window is drawn.
        const bool updates = m_pProgressBar->updatesEnabled();
        if (updates)
            m_pProgressBar->setUpdatesEnabled(false);
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
        if (updates)
            m_pProgressBar->setUpdatesEnabled(true);
    }
    m_uiHighestType = std::max(m_uiHighestType, sMessage.type);
}

void TavProgressWindow::RefixSize()
{
    // The window's size is fixed; revealing the log needs room, so the size
    // is freed, adjusted to the contents and fixed again. Children shown or
    // hidden while the window is hidden leave the layouts' sizes stale.
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    MoveToScreenPosition();
    setFixedSize(size());
}

QPushButton *TavProgressWindow::EnableCancelButton(bool showLog)
{
    m_bRearranged = true;
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pLog->show();
    RefixSize();
    return m_pStopButton;
}

void TavProgressWindow::EnableContinueButton()
{
    m_bRearranged = true;
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    AppendLine(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    m_pLog->show();
    RefixSize();
}

void TavProgressWindow::MoveToScreenPosition()
{
    adjustSize();
    QRect frame = frameGeometry();
    if (ProgressScreenPosition.width() > 0) {
        move(ProgressScreenPosition.topLeft());
        return;
    }
    // Over the program's window, wherever that is, so every road that opens
    // the window (a hand-over from a second start among them) brings it up
    // where the user looks; without a shown window, on the default screen.
    QRect over;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (const QWidget *main = ProgramWindow()) {
        over = main->frameGeometry();
        if (QScreen *own = QGuiApplication::screenAt(over.center()))
            screen = own;
    }
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    if (!over.isValid())
        over = area;
    frame.moveCenter(QPoint((over.left() + over.right()) / 2, (over.top() + over.bottom()) / 2));
    // Whole on the screen, also over a window that hangs over its edge.
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    }
    m_PlacedAt = frame.topLeft();
    move(frame.topLeft());
}

const QWidget *TavProgressWindow::ProgramWindow()
{
    const QWidget *found = nullptr;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMainWindow *>(w) == nullptr || !w->isVisible() || w->isMinimized())
            continue;
        if (w->isActiveWindow())
            return w;
        if (found == nullptr)
            found = w;
    }
    return found;
}

void TavProgressWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Kept from one operation to the next, the window follows a change of
    // language as a new one would.
    if (event->type() == QEvent::LanguageChange)
        TranslateButtons();
}

void TavProgressWindow::closeEvent(QCloseEvent *event) { event->ignore(); }

void TavProgressWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    // Where the program itself placed the window is no place the user chose.
    if (frame.topLeft() == m_PlacedAt)
        return;
    if (frame != ProgressInitialPosition)
        ProgressScreenPosition = frame;
}
