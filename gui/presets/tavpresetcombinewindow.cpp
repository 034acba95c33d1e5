/*
 * Joins two presets of the dock into a new user preset. Prepare refills both combo boxes from the
 * dock's tiles on each opening. A choice of two readable presets writes both stacks to temporary
 * files, reads them in turn into a fresh stack, writes that to the result path and renders the
 * three tiles from those files. Confirming asks for a name, saves the result, closes through
 * done() and then hands the path to the dock. The m_bWrote flags record which files came from this
 * window; RemoveOwnFiles deletes by them.
 */
#include "gui_style.h"
#include "tavpresetcombinewindow.h"
#include "gui_drawnpicture.h"

#include "services/_qtextbrowser.h"
#include "gui_combobox.h"
#include "postprocessing/postprocessing.h"
#include "tavexposurelabel.h"
#include "services/tavicons.h"
#include "services/tavinfodockwidget.h"
#include "mainwindow/tavinputdialog.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavpresetgroupbox.h"
#include "tavpresetsdockwidget.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

QString ToolTipFrame(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// The sign between A and B: the theme's icon, or a plus drawn for it.
QPixmap PlusPixmap()
{
    if (QIcon::hasThemeIcon(QStringLiteral("PresetCombineAdd")))
        return QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32);
    GUI::CDrawnPicture canvas(32);
    QPainter &painter = canvas.Painter();
    // The strokes run from 6 to 26 around the centre 16; the round caps of the 5 wide pen add 2.5
    // at each end, so the sign covers 3.5 to 28.5 of the 32 wide canvas.
    painter.setPen(QPen(QColor(200, 200, 200), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 6), QPointF(16, 26));
    painter.drawLine(QPointF(6, 16), QPointF(26, 16));
    return canvas.Take();
}

TavInfoDockWidget *InfoDock(IMainWindowAccess *window) { return window ? window->Parts().pInfoDock : nullptr; }

} // namespace

TavPresetCombineWindow::TavPresetCombineWindow(QWidget *parent, TavPresetsDockWidget *dock)
    : TavInfoDialog(parent), m_pPresetsDock(dock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine"), TavIcons::Icon("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    auto *column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);

    auto *page = new QWidget(this);
    page->setObjectName("combine_addition");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    // The leading dot limits the rule to plain QWidget objects, so combo boxes, labels and tiles
    // on the page keep their own background.
    const QString sheet = QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }");
    page->setStyleSheet(IKitHost::Current() ? GUI::CStyle::ReplaceStyleSheetCodes(sheet) : QString());

    // Fills the member pointers through its references. The tips arrive marked by QT_TR_NOOP and
    // are translated here at run time.
    auto makeColumn = [&](GUI::CComboBox *&combo, TavPresetGroupBox *&tile, const char *comboTip, const char *tileTip) {
        auto *col = new QVBoxLayout();
        auto *row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        combo = new GUI::CComboBox(page);
        combo->setToolTip(ToolTipFrame(tr(comboTip)));
        combo->setMaxVisibleItems(15);
        row->addWidget(combo);
        col->addLayout(row);
        tile = new TavPresetGroupBox(page, true);
        tile->setToolTip(ToolTipFrame(tr(tileTip)));
        col->addWidget(tile);
        return col;
    };
    auto *first = new QHBoxLayout();
    first->addLayout(makeColumn(m_pComboBoxA, m_pPresetA, QT_TR_NOOP("PostProcessing Preset A"),
                                QT_TR_NOOP("tooltip Preset Groupbox A")));
    first->addSpacing(10);
    auto *plus = new QLabel(page);
    plus->setPixmap(PlusPixmap());
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    first->addWidget(plus);
    first->addSpacing(10);
    first->addLayout(makeColumn(m_pComboBoxB, m_pPresetB, QT_TR_NOOP("PostProcessing Preset B"),
                                QT_TR_NOOP("tooltip Preset Groupbox B")));
    pageLayout->addLayout(first);

    auto *second = new QHBoxLayout();
    m_pPresetResult = new TavPresetGroupBox(page, true);
    m_pPresetResult->setToolTip(ToolTipFrame(tr("tooltip Preset Groupbox Result")));
    // Replaces the 254 x 170 the tile's constructor gave its label.
    m_pPresetResult->m_pLabel->SetFixedSize(596, 320);
    second->addStretch();
    second->addWidget(m_pPresetResult);
    second->addStretch();
    pageLayout->addLayout(second);

    for (TavPresetGroupBox *tile : {m_pPresetA, m_pPresetB, m_pPresetResult}) {
        tile->m_pLabel->m_bCheckable = false;
        tile->HideAllButtons();
    }

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("combine_presets_tab");
    m_pTabWidget->addTab(page, tr("Addieren"));
    // Adding the first tab makes it current and emits currentChanged. Connected after addTab,
    // tabChanged does not run before the info area exists.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &TavPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(new QWidget(this), 1);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setToolTip(ToolTipFrame(tr("Kombinieren ausführen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(ToolTipFrame(tr("Kombinieren abbrechen")));
    if (IKitHost::Current()) {
        GUI::CStyle::SetButtonStyleApply(m_pConfirmButton);
        GUI::CStyle::SetButtonStyleCancel(m_pCancelButton);
    }
    for (QPushButton *b : {m_pConfirmButton, m_pCancelButton}) {
        b->setFixedSize(106, 34);
        buttons->addWidget(b);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &TavPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &TavPresetCombineWindow::cancelClicked);
    column->addLayout(buttons);
    m_pConfirmButton->setFocus();
    CreateInfoArea();

    connect(m_pComboBoxA, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavPresetCombineWindow::presetSelected);
    connect(m_pComboBoxB, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavPresetCombineWindow::presetSelected);
}

// The temporary names do not match the dock's pattern for user presets, so a file left behind does
// not turn up as a tile.
QString TavPresetCombineWindow::TempPathA() { return TavPresetsDockWidget::UserPresetFolder() + "_tempA.ini"; }

QString TavPresetCombineWindow::TempPathB() { return TavPresetsDockWidget::UserPresetFolder() + "_tempB.ini"; }

void TavPresetCombineWindow::showEvent(QShowEvent *event)
{
    Prepare();
    TavInfoDialog::showEvent(event);
}

void TavPresetCombineWindow::Prepare()
{
    // Must come first: tabChanged below replaces the info dock's text, and done() puts this one
    // back.
    if (TavInfoDockWidget *info = InfoDock(MainWindow()))
        m_sRememberedInfoText = info->Text();
    // Setting the index a tab widget already has emits nothing, so tabChanged is then called
    // directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // Chosen once per opening and used for each trial combination. Without a dock it stays empty,
    // which keeps the confirm button disabled.
    m_sResultPath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath() : QString();
    m_bConfirmed = false;
    m_bWroteResult = false;
    int selectedRow = 0;
    {
        // Clearing, adding the first item and setting the index would each emit
        // currentIndexChanged, and presetSelected would write files from half-filled lists.
        const QSignalBlocker blockA(m_pComboBoxA);
        const QSignalBlocker blockB(m_pComboBoxB);
        m_pComboBoxA->clear();
        m_pComboBoxB->clear();
        for (int i = 0; m_pPresetsDock && i < m_pPresetsDock->TileCount(); ++i) {
            const TavPresetGroupBox *tile = m_pPresetsDock->GetPresetGroupBox(unsigned(i));
            if (tile->m_bFaulty)
                continue;
            // The count before adding is the row this tile will get. Rows and tile indexes differ
            // once a faulty tile was skipped: with tile 1 faulty, highlighted tile 2 becomes row 1
            // and keeps 2 as its item data.
            if (tile->IsLabelHighlighted())
                selectedRow = m_pComboBoxA->count();
            m_pComboBoxA->addItem(QIcon(), tile->PresetName(), i);
            m_pComboBoxB->addItem(QIcon(), tile->PresetName(), i);
        }
        m_pComboBoxA->setCurrentIndex(selectedRow < m_pComboBoxA->count() ? selectedRow : 0);
        m_pComboBoxB->setCurrentIndex(0);
    }
    // The signals were blocked, so the first combination is made here. The argument is ignored;
    // both combo boxes are read afresh.
    presetSelected(-1);
    m_pComboBoxA->setFixedWidth(m_pPresetA->sizeHint().width());
    m_pComboBoxB->setFixedWidth(m_pPresetB->sizeHint().width());
}

// Rebuilds the whole trial combination from the current choice in both combo boxes. The same
// preset may be chosen on both sides.
void TavPresetCombineWindow::presetSelected(int)
{
    auto tileOf = [this](const GUI::CComboBox *combo) -> TavPresetGroupBox * {
        // An empty combo box has the index -1 and gives no tile.
        if (!m_pPresetsDock || combo->currentIndex() < 0)
            return nullptr;
        const QVariant data = combo->currentData();
        return data.isValid() ? m_pPresetsDock->GetPresetGroupBox(data.toUInt()) : nullptr;
    };
    TavPresetGroupBox *a = tileOf(m_pComboBoxA);
    TavPresetGroupBox *b = tileOf(m_pComboBoxB);
    // Without two readable presets there is nothing to combine.
    m_pConfirmButton->setEnabled(a != nullptr && b != nullptr && !m_sResultPath.isEmpty());
    if (a == nullptr || b == nullptr || m_sResultPath.isEmpty())
        return;
    // Writes the stack in memory, so unsaved edits of the dock's tile are included. The write
    // stands left of the || and therefore runs each time; the old flag on the right survives a
    // failed rewrite, because the earlier file is still there to be removed.
    m_bWroteA = a->m_pPostProcessing->ToSettings(TempPathA(), false) || m_bWroteA;
    m_bWroteB = b->m_pPostProcessing->ToSettings(TempPathB(), false) || m_bWroteB;
    // The tile is bound to the temporary file, not to the dock's preset file, so nothing here
    // touches the original.
    m_pPresetA->SetSettingsPath(TempPathA());
    m_pPresetA->HideAllButtons();
    m_pPresetA->UpdatePostProcessingInternal();
    m_pPresetB->SetSettingsPath(TempPathB());
    m_pPresetB->HideAllButtons();
    m_pPresetB->UpdatePostProcessingInternal();

    // The previous trial result goes first; otherwise the check below would take it for a file of
    // somebody else.
    if (m_bWroteResult)
        QFile::remove(m_sResultPath);
    m_bWroteResult = false;
    // The result path was free when the window opened; a file that appeared
    // there since is not ours and is left alone.
    if (QFileInfo::exists(m_sResultPath)) {
        // m_bWroteResult stays false on this path, so confirmClicked does nothing and
        // RemoveOwnFiles spares the file.
        m_pConfirmButton->setEnabled(false);
        return;
    }
    // The order of the two reads decides the order of the filters: A's first, then B's.
    auto result = std::make_unique<CPostProcessing>();
    result->FromSettings(TempPathA());
    result->FromSettings(TempPathB());
    result->SetDisplayName(a->m_pPostProcessing->GetDisplayName() + " + " + b->m_pPostProcessing->GetDisplayName());
    // This is the key of the dock's category 1, where the new preset will be counted.
    result->SetCategory(QStringLiteral("user"));
    m_bWroteResult = result->ToSettings(m_sResultPath, false);
    m_pConfirmButton->setEnabled(m_bWroteResult);
    m_pPresetResult->SetSettingsPath(m_sResultPath);
    m_pPresetResult->HideAllButtons();
    m_pPresetResult->UpdatePostProcessingInternal();
}

void TavPresetCombineWindow::tabChanged(int index)
{
    TavInfoDockWidget *info = InfoDock(MainWindow());
    if (index == 0 && info)
        info->UpdateText(tr("TavPresetCombineWindow Addition"));
    // With an info dock the browser shows what that dock holds after the update; without one it
    // gets the text directly.
    if (InfoBrowser())
        InfoBrowser()->setHtml(info ? info->Text() : tr("TavPresetCombineWindow Addition"));
}

void TavPresetCombineWindow::confirmClicked()
{
    if (!m_bWroteResult)
        return;
    TavInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          m_pPresetResult->m_pPostProcessing->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    // Cancelling the name dialog leaves the combine window open with its trial result intact.
    if (!dialog.exec())
        return;
    // The name goes into the result tile's stack, which saveClicked writes to m_sResultPath. A
    // failed write has already been reported there, and the window stays open.
    m_pPresetResult->m_pPostProcessing->SetDisplayName(dialog.textValue());
    if (!m_pPresetResult->saveClicked())
        return;
    // Has to be set before done(), which passes it on as the order to keep the result file.
    m_bConfirmed = true;
    const QString path = m_sResultPath;
    done(QDialog::Accepted);
    TavPresetsDockWidget::CountUsage("m_iPresetCreated");
    if (m_pPresetsDock)
        m_pPresetsDock->createNewPresetFromFilePath(path);
}

void TavPresetCombineWindow::cancelClicked() { done(QDialog::Rejected); }

void TavPresetCombineWindow::CloseControlled() { done(QDialog::Rejected); }

// Clears the flags along with the files, so a second call deletes nothing. A kept result also
// loses its flag, since the file then belongs to the dock.
void TavPresetCombineWindow::RemoveOwnFiles(bool keepResult)
{
    if (m_bWroteA)
        QFile::remove(TempPathA());
    if (m_bWroteB)
        QFile::remove(TempPathB());
    m_bWroteA = m_bWroteB = false;
    if (m_bWroteResult && !keepResult)
        QFile::remove(m_sResultPath);
    m_bWroteResult = false;
}

// Confirming, cancelling and CloseControlled all end here, so the info text and the files are put
// in order in one place.
void TavPresetCombineWindow::done(int r)
{
    if (TavInfoDockWidget *info = InfoDock(MainWindow()))
        info->UpdateText(m_sRememberedInfoText);
    RemoveOwnFiles(m_bConfirmed);
    TavInfoDialog::done(r);
}
