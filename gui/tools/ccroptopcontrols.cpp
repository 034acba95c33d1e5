/*
 * Builds the crop window's top row and carries choices between its widgets and the crop record,
 * which it reaches through CCropWindow. A ratio goes through CCropWindow::SetAspect, which resets
 * the frame and renders; the help line, centre and flip handlers write the record themselves and
 * then emit SigUpdate(3). In the other direction SyncData and UpdateControls bring the record back
 * into the widgets. SetUpAspectRatios fills the list late, because its content depends on the size
 * of the picture shown. On a showing the window calls Reset, SetUpAspectRatios and SyncData in
 * that order.
 */
#include "ccroptopcontrols.h"
#include "mp_log.h"

#include "ccropicons.h"
#include "ccroplabel.h"
#include "ccropselection.h"
#include "ccropwindow.h"
#include "gui_combobox.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "scropdata.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractItemView>
#include <QPushButton>
#include <QSpacerItem>

#include <cstdio>
#include <initializer_list>

namespace {

// The pieces of a list text, joined by the separator; each piece is
// translated again when the list is filled.
QString Desc(std::initializer_list<const char *> pieces)
{
    // The static description table calls this before main runs, when no translator is installed
    // yet, so translate hands back the source text and the table holds keys rather than finished
    // texts. That is why the pieces must stay separable until SetUpAspectRatios translates them.
    QString text;
    for (const char *piece : pieces) {
        // The separator goes between pieces, not in front of the first: "ItemDesc_Aspect_Foto" and
        // "(10 x 7)" become "ItemDesc_Aspect_Foto___SPACE___(10 x 7)". The literal must stay equal
        // to strDESC_SEPARATOR, which SetUpAspectRatios passes along with the text.
        if (!text.isEmpty())
            text += QStringLiteral("___SPACE___");
        text += QCoreApplication::translate("CCropTopControls", piece);
    }
    return text;
}

// The first ratio of each group that gets a separator line above it. The three free entries at the
// head of the list have none, so their combo indexes equal their table positions, and the fixed
// indexes 1 and 2 used further down depend on that.
const CAspectRatio::ERatios kGroupStarts[] = {CAspectRatio::eRATIO_FOTO_00,     CAspectRatio::eRATIO_MITTELFORMAT_00,
                                              CAspectRatio::eRATIO_MISC_00,     CAspectRatio::eRATIO_PORTRAIT_00,
                                              CAspectRatio::eRATIO_DIN_00,      CAspectRatio::eRATIO_GOLDEN_RATIO_00,
                                              CAspectRatio::eRATIO_POSTCARD_00, CAspectRatio::eRATIO_MONITOR_00};

bool StartsGroup(CAspectRatio::ERatios r)
{
    for (CAspectRatio::ERatios s : kGroupStarts)
        if (s == r)
            return true;
    return false;
}

// One row for each help line button. The row number is also the button's id in m_pHelperGroup, so
// OnHelperChanged can take the pressed id straight as an index.
struct SHelperChoice {
    const char *pszIcon;
    const char *pszTooltip;
    SCropData::EHelper eHelper;
    // Stored in the record together with eHelper. Two rows share eHELPER_LINES and differ by this
    // value alone, so SyncData needs it to find the right button; -1 goes with no help lines.
    float fRatio;
};

// The order is fixed: SyncData and Reset address the buttons by number, 0 for none, 1 for golden
// ratio lines, 2 for thirds and 3 for the spiral. Moving a row means changing those numbers too.
const SHelperChoice kHelpers[4] = {
    {"CropHelplines_None", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines None"),
     SCropData::eHELPER_NONE, -1.0f},
    {"CropHelplines_GoldenerSchnitt",
     QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenerSchnitt"), SCropData::eHELPER_LINES,
     CCropWindow::fGOLDEN_RATIO},
    {"CropHelplines_Drittel", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines Drittel"),
     SCropData::eHELPER_LINES, CCropWindow::fRULE_OF_THIRDS},
    {"CropHelplines_GoldenSpiral", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral"),
     SCropData::eHELPER_SPIRAL, CCropWindow::fGOLDEN_RATIO},
};

} // namespace

const QString CCropTopControls::strDESC_SEPARATOR = QStringLiteral("___SPACE___");

// The ratios in the order the list shows them. Entry i belongs to entry i of pstrASPECT_ITEM_DESC,
// so the two tables must be changed together. OnAspectSelected also uses this table as the set of
// ratios it accepts.
const CAspectRatio::ERatios CCropTopControls::peASPECT_ITEM_RATIO[CAspectRatio::iRATIO_COUNT] = {
#define R(i) CAspectRatio::ERatios(i)
    R(0),  R(1),  R(2),  R(3),  R(4),  R(5),  R(6),  R(7),  R(8),  R(9),  R(10), R(11), R(12), R(13), R(14),
    R(15), R(16), R(17), R(18), R(19), R(20), R(21), R(22), R(23), R(24), R(25), R(26), R(27), R(28), R(29),
    R(30), R(31), R(32), R(33), R(34), R(35), R(36), R(37), R(38), R(39), R(40), R(41), R(42), R(43), R(44),
    R(45), R(46), R(47), R(48), R(49), R(50), R(51), R(52), R(53), R(54), R(55), R(56), R(57), R(58), R(59),
    R(60), R(61), R(62), R(63), R(64), R(65), R(66), R(67), R(68), R(69), R(70), R(71)
#undef R
};

// Pieces inside QT_TRANSLATE_NOOP are picked up for the translation files, whereas plain sizes
// such as "(10 x 7)" or "16:9" are not marked. The marking must use the context
// "CCropTopControls", the same one Desc and SetUpAspectRatios look the texts up in.
const QString CCropTopControls::pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT] = {
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 7)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(7 x 10)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 9)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(9 x 13)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 10)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 13)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(15 x 10)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(10 x 15)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(18 x 13)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 18)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(19 x 13)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(13 x 19)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(24 x 18)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(18 x 24)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(30 x 20)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), "(20 x 30)"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "2:1"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "1:2"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "3:2"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "2:3"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "4:3"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), "3:4"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"),
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:2"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "2:3",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "4:3"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:4",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "5:3"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "3:5",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "5:4"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "4:5",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:9"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "9:16",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:10"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "10:16",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "17:10"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "10:17",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "25:16"}),
    Desc({QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), "16:25",
          QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}),
};

CCropTopControls::CCropTopControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window), m_pAspectResetButton(nullptr), m_pCenterButton(nullptr),
      m_pFlipXButton(nullptr), m_pFlipYButton(nullptr), m_pAspectCombo(nullptr), m_pAspectColonLabel(nullptr),
      m_pHelperGroup(nullptr), m_ppAspectValue{nullptr, nullptr}, m_ppHelperButton{nullptr, nullptr, nullptr, nullptr},
      m_bAspectRatiosSetUp(false)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
    m_bAspectRatiosSetUp = false;
}

void CCropTopControls::CreateControls(QHBoxLayout *layout)
{
    // This spacer and its twin at the end of the row both expand, so spare width is taken on
    // either side of the controls instead of at one end.
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pAspectResetButton = new QPushButton(this);
    m_pAspectResetButton->setFixedSize(26, 26);
    m_pAspectResetButton->setIcon(CCropIcons::Icon("CropFormatReset"));
    m_pAspectResetButton->setToolTip(GUI::TooltipFrame(tr("tooltip Crop Window Reset Aspect Ratio")));
    connect(m_pAspectResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pAspectResetButton, 0);

    m_pAspectCombo = new GUI::CComboBox(this);
    m_pAspectCombo->setToolTip(GUI::TooltipFrame(tr("tooltip Crop Window Aspect Ratio")));
    m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectCombo->setMaxVisibleItems(30);
    connect(m_pAspectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectCombo, 0);

    const QString tips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"),
                             tr("tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox *box = new QDoubleSpinBox(this);
        box->setFixedHeight(26);
        box->setDecimals(2);
        // Range and decimals are set before the connect below. Setting a range can move the box's
        // value and emit valueChanged, and OnAspectValueChanged would then read the second box and
        // the crop label before they exist.
        box->setRange(double(CAspectRatio::fASPECT_VALUE_MIN), double(CAspectRatio::fASPECT_VALUE_MAX));
        // With tracking on, valueChanged comes with each accepted keystroke, so the frame follows
        // while a number is being typed.
        box->setKeyboardTracking(true);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setStyleSheet("QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { "
                           "width: 0px; height: 0px; }");
        box->setToolTip(GUI::TooltipFrame(tips[i]));
        // The lambda keeps i by value, which tells the shared handler which box was edited and
        // therefore which of the two values it may adjust.
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, i] { OnAspectValueChanged(i); });
        m_ppAspectValue[i] = box;
        if (i == 1) {
            m_pAspectColonLabel = new QLabel(":", this);
            layout->addWidget(m_pAspectColonLabel, 0);
        }
        layout->addWidget(box, 0);
    }
    layout->addSpacing(GUI::AdjustWidth(75));

    // The group makes the four buttons exclude one another and hands out their ids, which are the
    // row numbers of kHelpers.
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = new QPushButton(this);
        // The sizes round to 41 by 30 pixels.
        b->setFixedSize(Helper::MathRound(40.8f), Helper::MathRound(30.0f));
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(CCropIcons::Icon(kHelpers[i].pszIcon));
        b->setToolTip(GUI::TooltipFrame(tr(kHelpers[i].pszTooltip)));
        m_pHelperGroup->addButton(b, i);
        m_ppHelperButton[i] = b;
        layout->addWidget(b, 0, Qt::AlignHCenter);
    }
    // idPressed comes from a press of the button, not from setChecked. SyncData and Reset can
    // therefore check a help line button without OnHelperChanged writing to the record.
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    layout->addSpacing(GUI::AdjustWidth(20));

    // Ties each toggle to the member that receives its pointer and to its slot, so one loop can
    // build the three alike. The member's address is stored because the pointer itself is still
    // null when the table is made.
    struct SToggle {
        GUI::CPushButton **ppButton;
        const char *pszIcon;
        QString strTooltip;
        void (CCropTopControls::*pSlot)(bool);
    };
    const SToggle toggles[3] = {
        {&m_pCenterButton, "CropHelpLines_Center", tr("tooltip Crop Window Center Marking"),
         &CCropTopControls::OnEnableCenter},
        {&m_pFlipXButton, "CropHelplines_flipX", tr("tooltip Crop Window Helplines GoldenSpiral FlipX"),
         &CCropTopControls::OnHelperFlipX},
        {&m_pFlipYButton, "CropHelplines_flipY", tr("tooltip Crop Window Helplines GoldenSpiral FlipY"),
         &CCropTopControls::OnHelperFlipY},
    };
    for (const SToggle &t : toggles) {
        GUI::CPushButton *b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(CCropIcons::Icon(t.pszIcon));
        b->setToolTip(GUI::TooltipFrame(t.strTooltip));
        // Unlike idPressed above, toggled is also emitted when code changes the state. SyncData
        // and Reset therefore go through SetChecked of GUI::CPushButton with true as its second
        // argument rather than plain setChecked.
        connect(b, &QPushButton::toggled, this, t.pSlot);
        *t.ppButton = b;
        layout->addWidget(b, 0, Qt::AlignLeft);
    }
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CCropTopControls::SetUpAspectRatios()
{
    // The filled list is kept from one showing to the next until Reset(true) clears the flag. The
    // selection's m_bLargeEnough has to be set before the call, since it decides which items go
    // in.
    if (m_bAspectRatiosSetUp)
        return;
    qCDebug(lcTrace, "CCropTopControls::SetUpAspectRatios()");
    // Qt makes the first item put into an empty combo box the current one and reports it.
    // Unblocked, that would run OnAspectSelected and overwrite the record's ratio before it is
    // read into kept below.
    m_pAspectCombo->blockSignals(true);
    m_pAspectCombo->clear();
    // The lists describe the items of this filling only.
    m_vecItemRatio.clear();
    // Filled in step with m_vecItemRatio: the same position in both vectors gives a ratio and its
    // combo index. Two vectors are needed because separators take up combo indexes as well.
    m_vecItemIndex.clear();
    const bool large = m_pCropWindow->Label()->Selection()->m_bLargeEnough;
    for (int i = 0; i < CAspectRatio::iRATIO_COUNT; ++i) {
        const CAspectRatio::ERatios r = peASPECT_ITEM_RATIO[i];
        // A picture too small for a real choice gets the free ratio alone, which then stands at
        // combo index 0.
        if (!large && r != CAspectRatio::eRATIO_FREE)
            continue;
        if (StartsGroup(r))
            m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
        const QString text =
            GUI::TranslateString("CCropTopControls", pstrASPECT_ITEM_DESC[i], strDESC_SEPARATOR, QStringLiteral(" "));
        m_vecItemRatio.append(r);
        // Must be read after the separator is inserted and before the item is. The first photo
        // entry, for instance, has position 3 in the vectors but combo index 4, as its group's
        // separator sits at 3.
        m_vecItemIndex.append(m_pAspectCombo->count());
        m_pAspectCombo->insertItem(m_pAspectCombo->count(), QIcon(), text, QVariant::fromValue(r));
    }
    // The open list shows the longest text whole, however narrow the box.
    m_pAspectCombo->view()->setMinimumWidth(m_pAspectCombo->view()->sizeHintForColumn(0) + 24);
    // The closed box too: its own size hint leaves out the room the style
    // sheet's border, text margins and drop-down button take, which cut the
    // longer entries ("Seitenverhältnis des Bildes").
    m_pAspectCombo->ensurePolished();
    int widest = 0;
    for (int i = 0; i < m_pAspectCombo->count(); ++i)
        widest = std::max(widest, m_pAspectCombo->fontMetrics().horizontalAdvance(m_pAspectCombo->itemText(i)));
    m_pAspectCombo->setMinimumWidth(widest + 32);
    m_pAspectCombo->blockSignals(false);
    qCDebug(lcTrace, "%s",
            qPrintable(
                QString("CCropTopControls::SetUpAspectRatios(): %1 Item(s) available.").arg(m_pAspectCombo->count())));
    // Filling has left item 0 current, and Qt reports only a change of index. Going to -1 first
    // makes the choice below count as a change even when it is item 0.
    m_pAspectCombo->SetCurrentIndex(-1, true);
    // A ratio the crop settings hold already (opened with the picture's
    // project) stays, as the settings hold it, the free ratio of a crop
    // they hold too; otherwise the picture's own ratio is chosen.
    const CAspectRatio::ERatios kept = m_pCropWindow->Data().AspectRatio.m_eRatio;
    const bool keep = kept != CAspectRatio::eRATIO_FREE || m_pCropWindow->Data().bIsCropUsed;
    // indexOf gives a position in the vectors, not a combo index, hence the second lookup in
    // m_vecItemIndex. The result stays -1 for a small picture or a ratio that is not listed, and a
    // default is taken: index 1, the picture's own ratio, or index 0 where only the free ratio is
    // listed.
    const int p = large && keep ? int(m_vecItemRatio.indexOf(kept)) : -1;
    if (p >= 0)
        m_pAspectCombo->SetCurrentIndex(m_vecItemIndex[p], true);
    else
        m_pAspectCombo->SetCurrentIndex(large ? 1 : 0, false);
    m_bAspectRatiosSetUp = true;
}

void CCropTopControls::UpdateControls(bool bMoveFocus)
{
    // Expects the frame and the record to be settled already, because it only reads them.
    // CCropWindow::Update calls it after rendering when flag 1 is set; flag 2 arrives as
    // bMoveFocus.
    const bool large = m_pCropWindow->Label()->Selection()->m_bLargeEnough;
    m_pAspectCombo->setEnabled(large);
    m_pAspectResetButton->setEnabled(large && !m_pCropWindow->Label()->HasDefaultSelection());
    const CAspectRatio &ratio = m_pCropWindow->Data().AspectRatio;
    const bool input = ratio.InputAvailable();
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox *box = m_ppAspectValue[i];
        // setValue would otherwise run OnAspectValueChanged, which calls SetAspect, which updates
        // the controls again. Blocking also lets a partner value adjusted there be shown without
        // counting as a new input.
        box->blockSignals(true);
        if (input) {
            box->setAlignment(Qt::AlignLeft);
            // A spin box shows its special text in place of its minimum. Clearing it here lets a
            // ratio value equal to the minimum appear as a number.
            box->setSpecialValueText(QString());
            box->setValue(double(ratio.GetValue(unsigned(i))));
            box->setEnabled(true);
        } else {
            box->setAlignment(Qt::AlignCenter);
            box->setSpecialValueText(QStringLiteral("----"));
            // The dashes appear only while the value is exactly the minimum, so the box has to be
            // moved there as well as given the text.
            box->setValue(double(CAspectRatio::fASPECT_VALUE_MIN));
            box->setEnabled(false);
        }
        box->blockSignals(false);
    }
    m_pAspectColonLabel->setEnabled(input);
    const bool spiral = m_pCropWindow->Data().eHelper == SCropData::eHELPER_SPIRAL;
    m_pFlipXButton->setEnabled(spiral);
    m_pFlipYButton->setEnabled(spiral);
    // Choosing a ratio from the list ends in Update(3) and may hand the focus to the list. Typing
    // a value ends in Update(1), which leaves bMoveFocus false, so the cursor stays in the box
    // between keystrokes.
    if (bMoveFocus && large && (m_ppAspectValue[0]->hasFocus() || m_ppAspectValue[1]->hasFocus()))
        m_pAspectCombo->setFocus(Qt::OtherFocusReason);
}

void CCropTopControls::OnAspectSelected(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropTopControls::OnAspectSelected(): %1").arg(iIdx)));
    // An index of -1 means that nothing is selected, and the record is left as it is.
    if (iIdx < 0 || iIdx >= m_pAspectCombo->count())
        return;
    const QVariant data = m_pAspectCombo->itemData(iIdx, Qt::UserRole);
    // The type is checked before the value is taken: an item that carries no ratio, such as a
    // separator, counts as free instead of giving an arbitrary enum value.
    const CAspectRatio::ERatios r = data.metaType() == QMetaType::fromType<CAspectRatio::ERatios>()
                                        ? data.value<CAspectRatio::ERatios>()
                                        : CAspectRatio::eRATIO_FREE;
    for (CAspectRatio::ERatios known : peASPECT_ITEM_RATIO)
        if (known == r) {
            m_pCropWindow->SetAspect(r);
            return;
        }
}

void CCropTopControls::OnAspectValueChanged(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropTopControls::OnAspectValueChanged(): %1").arg(iIdx)));
    const CCropSelection *selection = m_pCropWindow->Label()->Selection();
    const float lo = selection->m_fAspectMin, hi = selection->m_fAspectMax;
    // The limits are divisors below, so nothing happens until both are positive. The negated form
    // also turns away a NaN.
    if (!(lo > 0.0f && hi > 0.0f))
        return;
    // The edited value stands and the other one gives way, so that a / b stays between lo and hi.
    // With lo 0.5 and hi 2, entering a = 6 beside b = 2 allows b from 3 to 12 and raises it to 3;
    // entering b = 1 beside a = 6 allows a from 0.5 to 2 and lowers it to 2. The result is rounded
    // to the two decimals the boxes show.
    float a = float(m_ppAspectValue[0]->value()), b = float(m_ppAspectValue[1]->value());
    if (iIdx == 0)
        b = Helper::MathRound(Helper::MathClamp(b, a / hi, a / lo), 2);
    else if (iIdx == 1)
        a = Helper::MathRound(Helper::MathClamp(a, b * lo, b * hi), 2);
    else
        return;
    // Index 2 is the entry for a ratio of one's own. The list has to show it before SetAspect
    // stores the two values.
    if (m_pAspectCombo->currentIndex() != 2)
        m_pAspectCombo->SetCurrentIndex(2, true);
    m_pCropWindow->SetAspect(a, b);
}

void CCropTopControls::OnAspectReset()
{
    qCDebug(lcTrace, "CCropTopControls::OnAspectReset()");
    // Puts the frame back to the default for the current ratio; the ratio and the help lines are
    // kept. SyncData calls this as its last step too.
    m_pCropWindow->Label()->Reset();
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperChanged(int iButtonId)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropTopControls::OnHelperChanged(): %1").arg(iButtonId)));
    SCropData &data = m_pCropWindow->Data();
    // The group's ids run from 0 to 3. Any other id is treated as no help lines, so kHelpers is
    // not read out of bounds.
    if (iButtonId >= 0 && iButtonId < 4) {
        data.eHelper = kHelpers[iButtonId].eHelper;
        data.fHelperRatio = kHelpers[iButtonId].fRatio;
    } else {
        data.eHelper = SCropData::eHELPER_NONE;
        data.fHelperRatio = -1.0f;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool bState)
{
    m_pCropWindow->SetCropFlag("CCropTopControls::OnEnableCenter", &SCropData::bCenterEnabled, bState);
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool bState)
{
    m_pCropWindow->SetCropFlag("CCropTopControls::OnHelperFlipX", &SCropData::bFlipHelperX, bState);
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool bState)
{
    m_pCropWindow->SetCropFlag("CCropTopControls::OnHelperFlipY", &SCropData::bFlipHelperY, bState);
    emit SigUpdate(3);
}

void CCropTopControls::SyncData(const SCropData &data)
{
    // Before the first filling both vectors are empty and the list is left alone. A ratio that is
    // not listed, as with a small picture, leaves the selection unchanged too.
    if (m_vecItemRatio.size() == m_vecItemIndex.size() && !m_vecItemRatio.isEmpty()) {
        const int p = m_vecItemRatio.indexOf(data.AspectRatio.m_eRatio);
        if (p >= 0 && m_vecItemIndex[p] < m_pAspectCombo->count())
            m_pAspectCombo->SetCurrentIndex(m_vecItemIndex[p], true);
    }
    if (data.eHelper == SCropData::eHELPER_LINES) {
        // The exact float comparison works for choices made here, because OnHelperChanged copies
        // these same constants into the record. A line ratio that matches neither leaves the
        // checked button as it was.
        if (data.fHelperRatio == CCropWindow::fGOLDEN_RATIO)
            m_ppHelperButton[1]->setChecked(true);
        else if (data.fHelperRatio == CCropWindow::fRULE_OF_THIRDS)
            m_ppHelperButton[2]->setChecked(true);
    } else if (data.eHelper == SCropData::eHELPER_SPIRAL) {
        m_ppHelperButton[3]->setChecked(true);
    } else if (data.eHelper == SCropData::eHELPER_NONE) {
        m_ppHelperButton[0]->setChecked(true);
    }
    m_pCenterButton->SetChecked(data.bCenterEnabled, true);
    m_pFlipXButton->SetChecked(data.bFlipHelperX, true);
    m_pFlipYButton->SetChecked(data.bFlipHelperY, true);
    // Leaves the frame at its default, so a kept crop has to be restored after this call;
    // CCropWindow::SyncData does so.
    OnAspectReset();
}

void CCropTopControls::Reset(bool bResetAspectRatios)
{
    // Only marks the list as outdated. It is filled again by the next SetUpAspectRatios, which the
    // window calls when it is shown.
    if (bResetAspectRatios)
        m_bAspectRatiosSetUp = false;
    // The bar only shows the shared settings: a reset of the record itself
    // comes from the window, so the buttons change without writing into it
    // (a showing would otherwise clear the centre and flip choices).
    m_ppHelperButton[0]->setChecked(true);
    m_pCenterButton->SetChecked(false, true);
    m_pFlipXButton->SetChecked(false, true);
    m_pFlipYButton->SetChecked(false, true);
}
