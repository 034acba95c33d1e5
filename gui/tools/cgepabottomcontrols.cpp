/*
 * Builds the button bar below the canvas and turns its clicks and shortcuts into calls on the
 * canvas. A handler changes the canvas through the painter and then emits SigUpdateGeometry if
 * geometry data may have changed, so that the painter writes it to the picker, or SigUpdate if a
 * redraw is enough. Update derives the enabled state of the buttons from the canvas, so it has to
 * run after a change there. The shortcuts are created with blocked signals and stay silent until
 * EnableShortcuts(true).
 */
#include "cgepabottomcontrols.h"

#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "cshortcuthelper.h"
#include "ctoolicons.h"
#include "gui_contextmenupushbutton.h"
#include "gui_kit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>

// The painter is both the parent widget and the way to the canvas. It may be null: the buttons
// then exist, but their handlers have no canvas to change.
CGePaBottomControls::CGePaBottomControls(CGeometryPainter *painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

// Returns null for a value that matches no case. The three display buttons cannot be reached this
// way; they are kept in m_ppDisplayButtons.
QPushButton *CGePaBottomControls::Button(EButton b) const
{
    switch (b) {
    case eRESET: return m_pResetButton;
    case eFINISH: return m_pFinishButton;
    case eADD_POS: return m_pAddPosButton;
    case eADD_NEG: return m_pAddNegButton;
    case eINVERT: return m_pInvertButton;
    case eDUPLICATE: return m_pDuplicateButton;
    case eDELETE: return m_pDeleteButton;
    case eINVERT_ALL: return m_pInvertAllButton;
    case eNEXT: return m_pNextButton;
    case ePREVIOUS: return m_pPreviousButton;
    }
    return nullptr;
}

// Lays out Reset on the left, the icon buttons in the middle and the finish button on the right.
// The outer two have the same stretch and width, which keeps the inner row centred.
void CGePaBottomControls::CreateControls(QHBoxLayout *layout)
{
    layout->addSpacing(9);
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(212, 34);
    m_pResetButton->setToolTip(GUI::TooltipFrame(tr("tooltip Geometry Window Reset")));
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    if (m_pPainter)
        connect(m_pResetButton, &QPushButton::clicked, m_pPainter, &CGeometryPainter::OnReset);

    auto *inner = new QHBoxLayout;
    GUI::AdjustLayout(inner);
    layout->addLayout(inner);
    // Gives a button the common size, icon and tooltip and appends it to the inner row, so the
    // order of the calls is the order on screen. The tooltip is translated here at run time;
    // QT_TR_NOOP at the call marks the literal so that the translation tools can find it.
    auto button = [&](QPushButton *b, const char *icon, const char *tooltip) {
        b->setFixedSize(34, 34);
        b->setIcon(CToolIcons::Icon(icon));
        b->setToolTip(GUI::TooltipFrame(tr(tooltip)));
        inner->addWidget(b, 0, Qt::AlignHCenter);
        return b;
    };
    m_pAddPosButton =
        button(new QPushButton(this), "GeometryAddPositive", QT_TR_NOOP("tooltip Geometry Window Add Positive"));
    m_pAddNegButton =
        button(new QPushButton(this), "GeometryAddNegative", QT_TR_NOOP("tooltip Geometry Window Add Negative"));
    inner->addSpacing(GUI::AdjustWidth(10));
    m_pInvertButton =
        button(new QPushButton(this), "GeometryInvert", QT_TR_NOOP("tooltip Geometry Window Invert Selected"));
    m_pDuplicateButton =
        button(new QPushButton(this), "GeometryDuplicate", QT_TR_NOOP("tooltip Geometry Window Duplicate Selected"));
    m_pDeleteButton =
        button(new QPushButton(this), "GeometrySingleDelete", QT_TR_NOOP("tooltip Geometry Window Delete Selected"));
    inner->addSpacing(GUI::AdjustWidth(10));
    m_pInvertAllButton =
        button(new QPushButton(this), "GeometryInvertAll", QT_TR_NOOP("tooltip Geometry Window Invert All"));
    inner->addSpacing(GUI::AdjustWidth(50));
    connect(m_pAddPosButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);

    // The group ids 0 to 2 are the display choices themselves, so a button id can be stored as the
    // mode without a table.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const char *icons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    const char *tooltips[3] = {QT_TR_NOOP("tooltip Geometry Window Display Geometries None"),
                               QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"),
                               QT_TR_NOOP("tooltip Geometry Window Display Geometries All")};
    const int menuIds[3] = {-1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto *b = new GUI::CContextMenuPushButton(this);
        b->setCheckable(true);
        b->SetContextMenuId(menuIds[i]);
        b->SetCheckedOnly(true);
        button(b, icons[i], tooltips[i]);
        group->addButton(b, i);
        m_ppDisplayButtons[i] = b;
    }
    // idPressed fires when the button goes down, and also for click() from a shortcut, which emits
    // pressed too. A plain setChecked does not fire it, so code that checks a button has to set
    // m_iDisplayGeometries itself.
    connect(group, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    inner->addSpacing(GUI::AdjustWidth(50));

    m_pNextButton =
        button(new QPushButton(this), "GeometrySelectNext", QT_TR_NOOP("tooltip Geometry Window Select Next Geometry"));
    m_pPreviousButton = button(new QPushButton(this), "GeometrySelectPrevious",
                               QT_TR_NOOP("tooltip Geometry Window Select Previous Geometry"));
    // One slot serves both buttons: the mapper sends 1 for next and 0 for previous, which
    // OnSelectOther turns into a bool.
    auto *mapper = new QSignalMapper(this);
    connect(m_pNextButton, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(m_pPreviousButton, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    mapper->setMapping(m_pNextButton, 1);
    mapper->setMapping(m_pPreviousButton, 0);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);

    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(212, 34);
    m_pFinishButton->setToolTip(GUI::TooltipFrame(tr("tooltip Geometry Window Beenden")));
    layout->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    if (m_pPainter)
        connect(m_pFinishButton, &QPushButton::clicked, m_pPainter, &CGeometryPainter::OnFinish);
    layout->addSpacing(9);
}

// Without a painter or canvas all four conditions are false and the buttons set here are disabled.
// With all 32 slots in use, adding and duplicating are off; with a single geometry there is
// nothing to step to, so next and previous are off.
void CGePaBottomControls::Update()
{
    const CGeometryLabel *canvas = m_pPainter ? m_pPainter->Canvas() : nullptr;
    const bool inUse = canvas && canvas->IsGeometryInUse();
    const bool free = canvas && canvas->IsGeometryUnused();
    const bool selected = canvas && canvas->IsGeometrySelected();
    const bool several = canvas && canvas->GetNumGeometries() > 1;
    m_pResetButton->setEnabled(inUse);
    m_pAddPosButton->setEnabled(free);
    m_pAddNegButton->setEnabled(free);
    m_pInvertButton->setEnabled(selected);
    // A duplicate needs a source and also an empty slot to go into.
    m_pDuplicateButton->setEnabled(selected && free);
    m_pDeleteButton->setEnabled(selected);
    m_pInvertAllButton->setEnabled(inUse);
    m_pNextButton->setEnabled(several);
    m_pPreviousButton->setEnabled(several);
    update();
}

// Goes back to showing no geometries. The blocker holds back the button's own signals, and no
// SigUpdate is emitted, so the caller has to refresh the window if it is visible.
void CGePaBottomControls::ResetsDialogControls()
{
    m_iDisplayGeometries = 0;
    const QSignalBlocker block(m_ppDisplayButtons[0]);
    m_ppDisplayButtons[0]->setChecked(true);
}

// The signal follows even if no slot was free. The painter then writes unchanged geometries back,
// and its Update sets the buttons anew.
void CGePaBottomControls::OnAddPos()
{
    if (m_pPainter)
        m_pPainter->Canvas()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    if (m_pPainter)
        m_pPainter->Canvas()->AddGeometry(false);
    emit SigUpdateGeometry();
}

// Stepping changes which geometry is selected, not its data, so SigUpdate is enough and the picker
// is left alone.
void CGePaBottomControls::OnSelectOther(int iMode)
{
    if (m_pPainter)
        m_pPainter->Canvas()->SelectOther(iMode != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    if (m_pPainter)
        m_pPainter->Canvas()->InvertSelectedGeometry();
    emit SigUpdateGeometry();
}

// The canvas selects the copy, so a further edit applies to the copy and not to the source.
void CGePaBottomControls::OnDuplicateSelected()
{
    if (m_pPainter)
        m_pPainter->Canvas()->DuplicateSelectedGeometry();
    emit SigUpdateGeometry();
}

// Afterwards the canvas has selected the highest slot still in use, so repeated calls remove one
// geometry after another until none is left.
void CGePaBottomControls::OnDeleteSelected()
{
    if (m_pPainter)
        m_pPainter->Canvas()->DeleteSelectedGeometry();
    emit SigUpdateGeometry();
}

// Works on the slots in use, whether selected or not; the selection is not needed.
void CGePaBottomControls::OnInvertAll()
{
    if (m_pPainter)
        m_pPainter->Canvas()->InvertAll();
    emit SigUpdateGeometry();
}

// Ids 1 and 2 are taken over as they are, and any other id counts as 0. The mode is stored before
// the signal, because the redraw it starts reads it through GetDisplayGeometries.
void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    m_iDisplayGeometries = (iButtonId == 1 || iButtonId == 2) ? iButtonId : 0;
    emit SigUpdate();
}

// Delete and the display choices go through click() on their button, which does nothing while the
// button is disabled, so a delete key with no selection has no effect. Previous and next call
// OnSelectOther directly, past the button state; SelectOther copes with an empty canvas itself.
void CGePaBottomControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    helper->SetCategory("GeometryPainter");
    // Creates one shortcut without a modifier and blocks it at once. The helper may return null,
    // so the result is tested before each connect.
    auto make = [&](const char *name) {
        QShortcut *s = helper->CreateShortcut(this, name, CShortcutHelper::eNONE);
        if (s)
            s->blockSignals(true);
        return s;
    };
    m_pDeleteShortcut = make("deleteSelected");
    if (m_pDeleteShortcut)
        connect(m_pDeleteShortcut, &QShortcut::activated, m_pDeleteButton, &QPushButton::click);
    // A separate mapper from the one for the buttons, with the same values: 0 for previous and 1
    // for next.
    auto *mapper = new QSignalMapper(this);
    m_pPreviousShortcut = make("selectPrevious");
    m_pNextShortcut = make("selectNext");
    const std::pair<QShortcut *, int> steps[2] = {{m_pPreviousShortcut, 0}, {m_pNextShortcut, 1}};
    for (const auto &step : steps)
        if (step.first) {
            connect(step.first, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            mapper->setMapping(step.first, step.second);
        }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    const char *display[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int i = 0; i < 3; ++i) {
        m_pDisplayShortcuts[i] = make(display[i]);
        if (m_pDisplayShortcuts[i])
            connect(m_pDisplayShortcuts[i], &QShortcut::activated, m_ppDisplayButtons[i], &QPushButton::click);
    }
    // From here on EnableShortcuts may use the shortcut pointers.
    m_bShortcutsCreated = true;
}

// The painter calls this whenever the pointer enters or leaves, even if no shortcuts were created,
// hence the early return. Null entries are skipped, and blocking leaves the shortcuts registered.
void CGePaBottomControls::EnableShortcuts(bool enable)
{
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut *s : {m_pDeleteShortcut, m_pPreviousShortcut, m_pNextShortcut, m_pDisplayShortcuts[0],
                         m_pDisplayShortcuts[1], m_pDisplayShortcuts[2]})
        if (s)
            s->blockSignals(!enable);
}
