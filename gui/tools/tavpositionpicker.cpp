/*
 * Lets the user set a point, a line, a triangle, a colour or a six-point tone curve on a small
 * drawing, or stores quad corners without one. The state is one float array, m_pfValues, with x, y
 * pairs relative to the picture or box. Mouse and spin box input goes through setPos or setColor,
 * which limit the value, store it through SetPos or SetColor and redraw; the capitalised setters
 * only store and update the spin boxes. valueUpdated tells listeners about a user's change.
 * Position and colour can also be taken from the preview while CGlobalState captures events, by
 * one picker at a time.
 */
#include "gui_style.h"
#include "mp_log.h"
#include "tavpositionpicker.h"

#include "MP_calc.h"
#include "ctoolicons.h"
#include "exposureseries/exposureseries.h"
#include "globalstate/globalstate.h"
#include "gui_combobox.h"
#include "gui_kit.h"
#include "mainwindow/tavcursor.h"
#include "mainwindow/tavfiledialogs.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "postprocessing/inifile.h"
#include "services/tavpixmapcreator.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

// The preview's picture label, whose clicks the picker takes while it picks.
extern QLabel *g_pPreviewImage;

namespace {

// Points 0..5 of the eleven presets of each family, as x, y; every further
// point of a preset is (0, 0).
const float kPresetTable[2][TavPositionPicker::kPresets][12] = {
    {
        // gradation curves: output tone over input tone
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},
        {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},
        {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},
        {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},
    },
    {
        // effect curves: how much of the effect each tone receives
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},
        {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},
    }};

// The list entries; the translations give the visible words.
const char *const kPresetNames[2][TavPositionPicker::kPresets + 1] = {
    {QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation custom"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation linear"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation over exposed"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation under exposed"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation compress"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation expand"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation compress intense"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation overexpand"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation bright light"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation deep shadow"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation Artwork"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplGradation inverted")},
    {QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect custom"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect flat"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect lights"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect midtones"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect shadows"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect extremes"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect constant low"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect cut extremes"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect protect light"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect protect shadow"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect protect light&shadow"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "eSplEffect centered")}};

// Serves two purposes: the smallest gap ClampMinDist leaves between neighbouring points, and the
// tolerance within which RefreshComboBox still recognises a preset. Changing it for one changes
// the other.
constexpr float kMinDistance = 0.05f;
// Appended again wherever a box gets its own style, because setStyleSheet replaces the widget's
// former sheet instead of adding to it.
const char *const kHideSpinButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

} // namespace

// The picker whose pick is running, or null. eventActivate sets it, eventDeactivate and the
// destructor clear it, and eventFilter handles events only for the picker named here.
TavPositionPicker *TavPositionPicker::s_pPickingPicker = nullptr;

// The preset index counts from 0 here, while the list entries count from 1 because entry 0 is
// "custom"; LoadPreset subtracts the one. The reference points into the constant table, so it
// stays valid and nothing is to be freed.
const float (&TavPositionPicker::SplinePresetPoints(int family, int preset))[12]
{
    // Both indices are limited, not refused: family 7 reads the effect curves and preset -1 reads
    // the first one.
    return kPresetTable[std::clamp(family, 0, 1)][std::clamp(preset, 0, kPresets - 1)];
}

// The parent owns the button through Qt's object tree, so the picker never deletes it.
QPushButton *TavPositionPicker::CreateButton(QWidget *parent, const QString &icon, const QString &tooltip,
                                             bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setIcon(CToolIcons::Icon(icon));
    button->setToolTip(GUI::TooltipFrame(tooltip));
    button->setCheckable(checkable);
    return button;
}

// Builds only the widgets that eMode needs and leaves the other pointers null, which is why later
// code tests them or the mode first. m_eMode stays -1 until SetMode runs at the end, so a slot
// reached during the build finds no mode to act on.
TavPositionPicker::TavPositionPicker(EMode eMode, const QString &name, QWidget *parent, ESplineMode eSplineMode,
                                     IMainWindowAccess *window)
    : QWidget(parent), m_pMainWindow(window), m_eMode(static_cast<EMode>(-1)), m_eSplineMode(eSplineMode)
{
    auto *main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    main->addLayout(row);

    // Geometry mode gets neither a name nor a display label and ends with its control stack
    // hidden: it only stores points.
    if (eMode != eMODE_GEOMETRY) {
        m_pNameLabel = new QLabel(name, this);
        m_pNameLabel->setStyleSheet("font-size: 11px;");
        row->addWidget(m_pNameLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pControlStack = new QStackedWidget(this);
    m_pControlStack->setMaximumWidth(160);
    row->addWidget(m_pControlStack, 2);
    m_pButtonPage = new QWidget(m_pControlStack);
    auto *buttons = new QHBoxLayout(m_pButtonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    m_pControlStack->addWidget(m_pButtonPage);

    // Line and triangle pickers get these buttons too, but they stay hidden; SetMode shows the
    // position button in position mode and the pipette in colour mode.
    if (eMode != eMODE_SPLINE && eMode != eMODE_GEOMETRY) {
        m_pPipetteButton = CreateButton(m_pButtonPage, "Pipette", tr("Pipette"), true);
        m_pPositionButton =
            CreateButton(m_pButtonPage, "PositionPicker", tr("tooltip Position Picker Position Pick Button"), true);
        for (QPushButton *b : {m_pPipetteButton, m_pPositionButton}) {
            b->hide();
            b->setFixedSize(22, 22);
            buttons->addWidget(b);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &TavPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &TavPositionPicker::OnPositionButtonClicked);
    }
    if (eMode == eMODE_POSITION || eMode == eMODE_COLOR) {
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxLabel[i] = new QLabel("#:", m_pButtonPage);
            m_ppSpinBoxLabel[i]->setFixedWidth(20);
            m_ppSpinBoxLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            buttons->addWidget(m_ppSpinBoxLabel[i]);
            m_ppSpinBox[i] = new QSpinBox(m_pButtonPage);
            m_ppSpinBox[i]->setFixedWidth(45);
            m_ppSpinBox[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // This range is right for colour channels as it stands. In position mode
            // UpdateExposureSeries replaces the upper end with the size of the picture.
            m_ppSpinBox[i]->setRange(0, 255);
            m_ppSpinBox[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking, valueChanged comes when the entry is finished and not
            // after each digit. Typing 128 would otherwise store 1, then 12, then 128, and
            // announce each of them.
            m_ppSpinBox[i]->setKeyboardTracking(false);
            connect(m_ppSpinBox[i], &QSpinBox::valueChanged, this, &TavPositionPicker::spinboxEditingFinished);
            buttons->addWidget(m_ppSpinBox[i]);
        }
    }
    // Only a known family has a preset list; a catalogue may name any other.
    if (eMode == eMODE_SPLINE && (eSplineMode == eSPLINE_GRADATION || eSplineMode == eSPLINE_EFFECT)) {
        auto *combo = new GUI::CComboBox(m_pControlStack);
        // The family's enumerator is used directly as an index into the names, the preset table
        // and m_ppPresetComboBox, and SetSplineMode finds the other list as 1 - eFamily. The two
        // families therefore have to keep the values 0 and 1.
        for (const char *key : kPresetNames[eSplineMode])
            combo->addItem(tr(key));
        combo->setMaxVisibleItems(kPresets + 1);
        // Connected after the entries are in: adding the first entry to an empty combo box already
        // moves its index from -1 to 0 and would call the slot.
        connect(combo, &QComboBox::currentIndexChanged, this, &TavPositionPicker::comboBoxIndexChanged);
        m_ppPresetComboBox[eSplineMode] = combo;
        m_pControlStack->addWidget(combo);
    }
    if (eMode != eMODE_GEOMETRY) {
        m_pDisplayLabel = new TavPositionPickerLabel(this);
        m_pDisplayLabel->setMouseTracking(true);
        m_pDisplayLabel->setFixedSize(kDisplaySize, kDisplaySize);
        m_pDisplayLabel->setScaledContents(false);
        main->addWidget(m_pDisplayLabel);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseMove, this, &TavPositionPicker::mouseMove);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseDrag, this, &TavPositionPicker::mouseDrag);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mousePress, this, &TavPositionPicker::mousePress);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseRelease, this, &TavPositionPicker::mouseRelease);
    }
    if (eMode == eMODE_SPLINE) {
        auto *fileRow = new QHBoxLayout;
        fileRow->setSpacing(0);
        fileRow->setContentsMargins(0, 0, 0, 0);
        auto *left = new QHBoxLayout;
        left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *right = new QHBoxLayout;
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pToClipboardButton = CreateButton(this, "Spline_toClipboard", tr("tooltip SplineToClipboard"), false);
        m_pFromClipboardButton = CreateButton(this, "Spline_fromClipboard", tr("tooltip SplineFromClipboard"), false);
        m_pSaveButton = CreateButton(this, "Spline_save", tr("tooltip SaveSpline"), false);
        m_pLoadButton = CreateButton(this, "Spline_load", tr("tooltip LoadSpline"), false);
        for (QPushButton *b : {m_pToClipboardButton, m_pFromClipboardButton, m_pSaveButton, m_pLoadButton})
            b->setFixedSize(32, 24);
        left->addWidget(m_pToClipboardButton);
        left->addSpacing(8);
        left->addWidget(m_pFromClipboardButton);
        right->addWidget(m_pSaveButton);
        right->addSpacing(8);
        right->addWidget(m_pLoadButton);
        fileRow->addLayout(left);
        fileRow->addLayout(right);
        main->addLayout(fileRow);
        connect(m_pToClipboardButton, &QPushButton::clicked, this, &TavPositionPicker::toClipboardButtonClicked);
        connect(m_pFromClipboardButton, &QPushButton::clicked, this, &TavPositionPicker::fromClipboardButtonClicked);
        connect(m_pSaveButton, &QPushButton::clicked, this, &TavPositionPicker::saveButtonClicked);
        connect(m_pLoadButton, &QPushButton::clicked, this, &TavPositionPicker::loadButtonClicked);
    }
    // Has to come after all widgets are built, because SetMode uses the mode's buttons and spin
    // boxes without testing them.
    SetMode(eMode);
    m_bShown = false;
}

TavPositionPicker::~TavPositionPicker()
{
    // The capture keeps a pointer to its receiver: end it and remove it
    // before this picker is gone, so no later event reaches freed memory.
    if (s_pPickingPicker == this) {
        CGlobalState::Deactivate();
        CGlobalState::DeleteInstance();
        s_pPickingPicker = nullptr;
    }
}

// Arranges the widgets the constructor built for this same mode. It can't turn a finished picker
// into another kind, since the spin boxes, for example, exist only in position and colour pickers.
void TavPositionPicker::SetMode(EMode eMode)
{
    switch (eMode) {
    case eMODE_POSITION:
        m_pControlStack->setCurrentIndex(0);
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBox[i]->setStyleSheet(kHideSpinButtons);
            m_ppSpinBoxLabel[i]->setStyleSheet("font-size: 11px;");
        }
        m_ppSpinBoxLabel[0]->setText(" X:");
        m_ppSpinBoxLabel[1]->setText(" Y:");
        m_ppSpinBoxLabel[2]->hide();
        m_ppSpinBox[2]->hide();
        m_pPositionButton->show();
        break;
    // Page 0 holds the buttons, page 1 the preset list. A curve of an unknown family has no list,
    // so the stack has one page and stays on it.
    case eMODE_SPLINE: m_pControlStack->setCurrentIndex(m_pControlStack->count() > 1 ? 1 : 0); break;
    case eMODE_COLOR: {
        m_pControlStack->setCurrentIndex(0);
        m_pControlStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_ppSpinBoxLabel[0]->setText(" ");
        m_ppSpinBoxLabel[1]->hide();
        m_ppSpinBoxLabel[2]->hide();
        m_ppSpinBoxLabel[0]->setStyleSheet("font-size: 11px;");
        const char *colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_ppSpinBox[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(colours[i]) +
                kHideSpinButtons);
        break;
    }
    default: m_pControlStack->hide(); break;
    }
    m_eMode = eMode;
}

// Visibility follows the mode's own layout: colour uses three boxes with one caption, position two
// boxes with two captions. Other modes have no boxes, so the call returns before touching the null
// pointers.
void TavPositionPicker::SetSpinBoxesVisible(bool visible)
{
    if (m_eMode != eMODE_POSITION && m_eMode != eMODE_COLOR)
        return;
    for (int i = 0; i < 3; ++i) {
        // The boxes the mode hides stay hidden.
        const bool used = m_eMode == eMODE_COLOR ? true : i < 2;
        m_ppSpinBox[i]->setVisible(visible && used);
        const bool captioned = m_eMode == eMODE_COLOR ? i == 0 : i < 2;
        m_ppSpinBoxLabel[i]->setVisible(visible && captioned);
    }
}

// ------------------------------------------------------------------ values

void TavPositionPicker::SetDefaultValue(float x, float y, unsigned i)
{
    if (i >= kPoints)
        return;
    // Changes the default only; the current value follows when ResetToDefaultValues is called.
    m_pfDefaultValues[2 * i] = x;
    m_pfDefaultValues[2 * i + 1] = y;
}

void TavPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    // StoreColor writes the place on the disc and the channels together, so the default colour
    // keeps both forms in step.
    StoreColor(m_pfDefaultValues, r, g, b);
}

namespace {
// Colours come from catalogues and files: a value that is no number reads as 0.
int Channel(float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f) : 0; }
} // namespace

void TavPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(Channel(r), Channel(g), Channel(b));
}

// The target needs room for kValues floats, whatever the mode uses of them.
void TavPositionPicker::GetValues(float *dst) const
{
    if (dst)
        std::copy(m_pfValues, m_pfValues + kValues, dst);
}

void TavPositionPicker::GetDefaultValues(float *dst) const
{
    if (dst)
        std::copy(m_pfDefaultValues, m_pfDefaultValues + kValues, dst);
}

// Either pointer may be null when only one coordinate is wanted. An index past the table leaves
// the targets as they were, so callers set them beforehand.
void TavPositionPicker::GetPos(float *x, float *y, unsigned i) const
{
    if (i >= kPoints)
        return;
    if (x)
        *x = m_pfValues[2 * i];
    if (y)
        *y = m_pfValues[2 * i + 1];
}

// Signals are blocked because the box would otherwise report the value as a user's entry:
// spinboxEditingFinished would overwrite the exact stored fraction with one rounded to whole
// pixels and emit valueUpdated.
void TavPositionPicker::SetSpinBoxValue(QSpinBox *box, int value)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->setValue(value);
}

// Stores a point as given, with no limit to 0..1, no distance check, no redraw and no signal;
// setPos adds the check and the drawing. In colour mode the index is ignored: the place on the
// disc is stored with the colour found there.
void TavPositionPicker::SetPos(float x, float y, unsigned i)
{
    if (m_eMode == eMODE_COLOR) {
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        m_pfValues[0] = x;
        m_pfValues[1] = y;
        StoreChannels(m_pfValues, r, g, b);
        SetColorSpinBoxes(r, g, b);
        return;
    }
    // Point indices come from callers that count: one past the table is refused.
    if (i >= kPoints)
        return;
    m_pfValues[2 * i] = x;
    m_pfValues[2 * i + 1] = y;
    if (m_eMode == eMODE_POSITION && i == 0) {
        // The factor is maximum + 1 so that cutting off the fraction gives back the number that
        // was typed. With a maximum of 4000, an entry of 1000 is stored as 0.25 and returns as
        // 4001 * 0.25 = 1000.25, hence 1000. At 1.0 the result is 4001 and the box limits it to
        // 4000. The clamp keeps the conversion to int defined for huge values, and values that are
        // not finite become 0.
        auto pixels = [](const QSpinBox *box, float f) {
            const float v = static_cast<float>(box->maximum() + 1) * f;
            return std::isfinite(v) ? static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f)) : 0;
        };
        SetSpinBoxValue(m_ppSpinBox[0], pixels(m_ppSpinBox[0], x));
        SetSpinBoxValue(m_ppSpinBox[1], pixels(m_ppSpinBox[1], y));
    }
}

// Stores the four corners of quad g in points 4g to 4g + 3, so quad 1 takes points 4 to 7.
void TavPositionPicker::SetGeometry(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                    unsigned g)
{
    const float xy[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (unsigned k = 0; k < 4; ++k) {
        const unsigned i = 4 * g + k;
        // g is tested by itself because 4 * g is unsigned and wraps: g = 2^30 would give index 0
        // and overwrite the first quad.
        if (g < kPoints / 4 && i < kPoints)
            SetPos(xy[2 * k], xy[2 * k + 1], i);
    }
}

// Reads the same block of four points that SetGeometry writes. Null targets are skipped by GetPos,
// and a quad past the table changes nothing.
void TavPositionPicker::GetGeometry(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4,
                                    float *y4, unsigned g) const
{
    if (g >= kPoints / 4)
        return;
    float *xs[4] = {x1, x2, x3, x4};
    float *ys[4] = {y1, y2, y3, y4};
    for (unsigned k = 0; k < 4; ++k)
        GetPos(xs[k], ys[k], 4 * g + k);
}

// Adjusts a wanted place for point i to what the mode permits, measured against the stored points.
// It has to run before SetPos, since a refused move falls back to the old coordinates still in
// m_pfValues. Position and geometry points pass unchanged.
void TavPositionPicker::ClampMinDist(float &x, float &y, unsigned i) const
{
    auto distance = [this](float x0, float y0, unsigned j) {
        return std::hypot(x0 - m_pfValues[2 * j], y0 - m_pfValues[2 * j + 1]);
    };
    switch (m_eMode) {
    // The colour disc has its centre at (0.5, 0.5) and radius 0.5. A place outside is pulled back
    // along the line to the centre, so the direction is kept: (1, 1) lies 0.707 away and becomes
    // about (0.854, 0.854).
    case eMODE_COLOR: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::hypot(dx, dy);
        if (d > 0.5f) {
            x = 0.5f + dx * 0.5f / d;
            y = 0.5f + dy * 0.5f / d;
        }
        break;
    }
    // A move that would bring the ends too close together is refused as a whole, so the end stays
    // where it was and does not slide along the limit.
    case eMODE_LINE:
        if (i < 2 && distance(x, y, i == 0 ? 1 : 0) <= kMinDistance) {
            x = m_pfValues[2 * i];
            y = m_pfValues[2 * i + 1];
        }
        break;
    case eMODE_TRIANGLE:
        if (i < 3) {
            for (unsigned j = 0; j < 3; ++j)
                if (j != i && distance(x, y, j) <= kMinDistance) {
                    x = m_pfValues[2 * i];
                    y = m_pfValues[2 * i + 1];
                    break;
                }
        }
        break;
    // Keeps the curve's x values in rising order with a gap to both neighbours; y is not limited
    // here. A refused x keeps its old value while y still follows. On the linear curve, dragging
    // point 1 from 0.2 to 0.38 passes the limit 0.4 - 0.05 = 0.35, so x stays 0.2. The two end
    // points are pinned to 0 and 1.
    case eMODE_SPLINE:
        if (i < 6) {
            if (i > 0 && x < m_pfValues[2 * (i - 1)] + kMinDistance)
                x = m_pfValues[2 * i];
            if (i < 5 && x > m_pfValues[2 * (i + 1)] - kMinDistance)
                x = m_pfValues[2 * i];
            if (i == 0)
                x = 0.0f;
            if (i == 5)
                x = 1.0f;
        }
        break;
    default: break;
    }
}

// The route for user input, differing from SetPos only in the first letter: it limits the point,
// stores it and redraws. It emits nothing, so the caller decides when a change is announced; a
// drag does so once, on release.
void TavPositionPicker::setPos(float x, float y, unsigned i)
{
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void TavPositionPicker::PosToColor(float x, float y, int &r, int &g, int &b) const
{
    float fr = 0.0f, fg = 0.0f, fb = 0.0f;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = Channel(fr);
    g = Channel(fg);
    b = Channel(fb);
}

void TavPositionPicker::ColorToPos(int r, int g, int b, float &x, float &y) const
{
    MP_UI_RGBtoPos(&x, &y, static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                   static_cast<float>(b) / 255.0f);
}

// Limits the channels in place, so the caller goes on with the limited numbers; SetColor passes
// them to the spin boxes. The values array may be the current one or the defaults, as both have
// the same layout.
void TavPositionPicker::StoreColor(float *values, int &r, int &g, int &b) const
{
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    ColorToPos(r, g, b, values[0], values[1]);
    StoreChannels(values, r, g, b);
}

// In colour mode the array holds the place on the disc in elements 0 and 1 and red, green and blue
// as 0..1 in elements 2 to 4.
void TavPositionPicker::StoreChannels(float *values, int r, int g, int b)
{
    values[2] = static_cast<float>(r) / 255.0f;
    values[3] = static_cast<float>(g) / 255.0f;
    values[4] = static_cast<float>(b) / 255.0f;
}

void TavPositionPicker::SetColorSpinBoxes(int r, int g, int b)
{
    SetSpinBoxValue(m_ppSpinBox[0], r);
    SetSpinBoxValue(m_ppSpinBox[1], g);
    SetSpinBoxValue(m_ppSpinBox[2], b);
}

// Stores the colour and fills the boxes, without drawing or emitting. setColor with a small first
// letter also redraws.
void TavPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    StoreColor(m_pfValues, r, g, b);
    SetColorSpinBoxes(r, g, b);
}

// The argument type decides the scale: SetColor(1, 1, 1) takes the 0..255 version and is nearly
// black, while SetColor(1.0f, 1.0f, 1.0f) is white.
void TavPositionPicker::SetColor(float r, float g, float b) { SetColor(Channel(r), Channel(g), Channel(b)); }

void TavPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

// Brings back the defaults of the points the mode uses and emits nothing itself. A curve takes
// another way, through SetSplineMode, and leaves before the redraw at the end.
void TavPositionPicker::ResetToDefaultValues(bool bUpdate)
{
    switch (m_eMode) {
    case eMODE_POSITION: SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0); break;
    case eMODE_LINE:
    case eMODE_TRIANGLE:
        for (unsigned i = 0; i < (m_eMode == eMODE_LINE ? 2u : 3u); ++i)
            SetPos(m_pfDefaultValues[2 * i], m_pfDefaultValues[2 * i + 1], i);
        break;
    case eMODE_COLOR:
        // The colour itself, not only its nearest place on the disc.
        SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0);
        std::copy(m_pfDefaultValues + 2, m_pfDefaultValues + 5, m_pfValues + 2);
        // Half a step is added because Channel cuts off the fraction: a channel stored as 100 /
        // 255 may come back as 99.999 and would show 99. With the half step it is about 100.5 and
        // shows 100; white is limited to 1 and stays 255.
        for (int i = 0; i < 3; ++i)
            SetSpinBoxValue(m_ppSpinBox[i], Channel(m_pfDefaultValues[2 + i] + 0.5f / 255.0f));
        break;
    case eMODE_GEOMETRY:
        for (unsigned i = 0; i < kPoints; ++i)
            SetPos(m_pfDefaultValues[2 * i], m_pfDefaultValues[2 * i + 1], i);
        break;
    // Selecting the entry reloads its preset only if the list shows another one. A drag sets the
    // list to "custom", so a dragged curve does return to its preset, and the list's slot then
    // does the drawing.
    case eMODE_SPLINE: SetSplineMode(m_eSplineMode, m_uiSplinePreset); return;
    default: return;
    }
    if (bUpdate)
        UpdateDisplay();
}

// ------------------------------------------------------------------ curves

GUI::CComboBox *TavPositionPicker::PresetComboBox() const
{
    return m_ppPresetComboBox[0] ? m_ppPresetComboBox[0] : m_ppPresetComboBox[1];
}

// Takes a list entry, 1 to kPresets, and sets the points after the sixth to 0, which
// RefreshComboBox expects when it compares. It uses SetPos because setPos would measure each new
// point against neighbours that still belong to the old curve and could refuse it.
void TavPositionPicker::LoadPreset(int family, int entry)
{
    const float(&points)[12] = SplinePresetPoints(family, entry - 1);
    for (unsigned i = 0; i < kPoints; ++i)
        SetPos(i < 6 ? points[2 * i] : 0.0f, i < 6 ? points[2 * i + 1] : 0.0f, i);
}

// Moving to entry 0 does call comboBoxIndexChanged, but that returns at once for "custom", so the
// curve stays and no valueUpdated is emitted.
void TavPositionPicker::SetPresetListsCustom()
{
    for (GUI::CComboBox *combo : m_ppPresetComboBox)
        if (combo)
            combo->setCurrentIndex(0);
}

// Selects a family and a preset and makes the resulting curve the default. Entry 0, "custom", is
// valid and loads nothing. A change of entry goes through the list's signal, so the drawing and
// valueUpdated come from comboBoxIndexChanged.
void TavPositionPicker::SetSplineMode(ESplineMode eFamily, unsigned uiPreset)
{
    // The entry comes from a catalogue: one beyond the list takes the
    // family's first preset rather than an empty selection.
    if (uiPreset > static_cast<unsigned>(kPresets))
        uiPreset = 1;
    if (m_eMode == eMODE_SPLINE && (eFamily == eSPLINE_GRADATION || eFamily == eSPLINE_EFFECT)) {
        GUI::CComboBox *own = m_ppPresetComboBox[eFamily];
        GUI::CComboBox *other = m_ppPresetComboBox[1 - eFamily];
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
        if (own) {
            m_pControlStack->setCurrentWidget(own);
            // A new entry loads its preset; the entry already shown keeps
            // the curve (a curve the list matched stays as it is).
            own->setCurrentIndex(static_cast<int>(uiPreset));
        }
    }
    m_eSplineMode = eFamily;
    m_uiSplinePreset = uiPreset;
    // Copied last: the list's slot has run inside setCurrentIndex by now, so m_pfValues already
    // holds the new preset.
    std::copy(m_pfValues, m_pfValues + kValues, m_pfDefaultValues);
}

// Finds the list entry that fits the current curve, for curves that did not come from the list.
// The first preset whose points all lie within the tolerance wins; without one the list shows
// "custom". On the linear curve, moving the second point from y 0.2 to 0.24 is a difference of
// 0.04 and still shows "linear".
void TavPositionPicker::RefreshComboBox()
{
    if (m_eMode != eMODE_SPLINE || (m_eSplineMode != eSPLINE_GRADATION && m_eSplineMode != eSPLINE_EFFECT))
        return;
    int entry = 0;
    for (int p = 0; p < kPresets && entry == 0; ++p) {
        const float(&points)[12] = SplinePresetPoints(m_eSplineMode, p);
        bool match = true;
        for (unsigned j = 0; j < kPoints && match; ++j) {
            const float tx = j < 6 ? points[2 * j] : 0.0f;
            const float ty = j < 6 ? points[2 * j + 1] : 0.0f;
            match = std::fabs(tx - m_pfValues[2 * j]) <= kMinDistance &&
                    std::fabs(ty - m_pfValues[2 * j + 1]) <= kMinDistance;
        }
        if (match)
            entry = p + 1;
    }
    if (GUI::CComboBox *combo = m_ppPresetComboBox[m_eSplineMode]) {
        // The list only has to show the match. Unblocked, the change would load the exact preset
        // over a curve that merely resembles it.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(entry);
    }
}

// Handles a choice by the user as well as a change made by SetSplineMode. sender() tells which
// family's list moved, so the method relies on being called through the signal.
void TavPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eMODE_SPLINE)
        return;
    int family = -1;
    if (sender() == m_ppPresetComboBox[0])
        family = 0;
    else if (sender() == m_ppPresetComboBox[1])
        family = 1;
    if (family >= 0) {
        if (index <= 0 || index > kPresets)
            return; // "custom" keeps the curve as it is
        LoadPreset(family, index);
    }
    UpdateDisplay();
    emit valueUpdated();
}

// The curve "clipboard" is a file and not the system clipboard, so a curve copied in one picker
// can be pasted in another that uses the same folder. The name is joined without a separator, so
// the folder path has to end in one. Without a main window the file is relative to the working
// directory.
QString TavPositionPicker::ClipboardFilePath() const
{
    const QString folder = m_pMainWindow ? m_pMainWindow->Parts().sAppDataPath : QString();
    return folder + QStringLiteral("spline.ini");
}

// Writes the six curve points under the keys x1, y1 to x6, y6, counting from 1 while the points
// count from 0. A failed write is shown to the user before false is returned, so callers need no
// message of their own.
bool TavPositionPicker::SplineToSettings(QString path)
{
    IniFile::Entries entries;
    for (unsigned k = 0; k < 6; ++k) {
        float x = 0.0f, y = 0.0f;
        GetPos(&x, &y, k);
        entries.append({QString("x%1").arg(k + 1), QVariant::fromValue(x)});
        entries.append({QString("y%1").arg(k + 1), QVariant::fromValue(y)});
        std::ostringstream line;
        line << "x" << (k + 1) << ": " << x << " - y" << (k + 1) << ": " << y;
        qCDebug(lcTrace, "%s", qPrintable(QString::fromStdString(line.str())));
    }
    if (IniFile::Write(path, entries, true))
        return true;
    TavMessageBox box(this, QMessageBox::Warning, tr("Kurve speichern"),
                      tr("Die Kurve konnte nicht gespeichert werden:") + "\n" + QDir::toNativeSeparators(path),
                      QString(), tr("Ok"));
    box.exec();
    return false;
}

void TavPositionPicker::SplineFromSettings(QString path)
{
    // A curve file is outside input: values outside 0..1 are limited, values
    // that are no finite number are refused, and the x values keep their
    // order from 0 to 1, so a filter never gets a curve it cannot trace.
    QSettings settings(path, QSettings::IniFormat);
    bool read = false;
    for (unsigned k = 0; k < 6; ++k) {
        const QString kx = QString("x%1").arg(k + 1), ky = QString("y%1").arg(k + 1);
        if (!settings.contains(kx) || !settings.contains(ky))
            continue;
        const float x = settings.value(kx).toFloat();
        const float y = settings.value(ky).toFloat();
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        SetPos(std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f), k);
        read = true;
    }
    // The order is repaired only after all points are read, because a file may supply just some of
    // them and the rest keep their old places. Each x is raised to at least the corrected one
    // before it: 0, 0.5, 0.3 becomes 0, 0.5, 0.5. It uses SetPos, since setPos would refuse such
    // points and keep their old x.
    if (read) {
        for (unsigned k = 0; k < 6; ++k) {
            float x = 0.0f, y = 0.0f;
            GetPos(&x, &y, k);
            float before = 0.0f;
            if (k > 0)
                GetPos(&before, nullptr, k - 1);
            x = k == 0 ? 0.0f : k == 5 ? 1.0f : std::clamp(x, before, 1.0f);
            SetPos(x, y, k);
        }
    }
    // A loaded curve counts as custom even if it equals a preset.
    SetPresetListsCustom();
}

void TavPositionPicker::saveButtonClicked()
{
    const QString path = m_pMainWindow ? m_pMainWindow->FileDialogs()->SplineSaveFileDialog() : QString();
    if (!path.isEmpty())
        SplineToSettings(path);
}

void TavPositionPicker::loadButtonClicked()
{
    const QString path = m_pMainWindow ? m_pMainWindow->FileDialogs()->SplineLoadFileDialog() : QString();
    if (path.isEmpty())
        return;
    // Reading stores the points without drawing or emitting, so both follow here. A cancelled
    // dialog gives an empty path and has already returned.
    SplineFromSettings(path);
    UpdateDisplay();
    ForceValueUpdate();
}

void TavPositionPicker::toClipboardButtonClicked() { SplineToSettings(ClipboardFilePath()); }

void TavPositionPicker::fromClipboardButtonClicked()
{
    SplineFromSettings(ClipboardFilePath());
    UpdateDisplay();
    ForceValueUpdate();
}

// ------------------------------------------------------------ spin boxes

void TavPositionPicker::spinboxEditingFinished()
{
    QObject *box = sender();
    // Only the edited coordinate is recalculated. The other keeps its exact stored fraction, as
    // taking it from its box would round it to a whole pixel.
    if (m_eMode == eMODE_POSITION) {
        // A series without a size leaves the range 0..0: nothing to divide by.
        auto fraction = [](const QSpinBox *b) {
            return b->maximum() > 0 ? static_cast<float>(b->value()) / static_cast<float>(b->maximum()) : 0.0f;
        };
        if (box == m_ppSpinBox[0])
            setPos(fraction(m_ppSpinBox[0]), m_pfValues[1], 0);
        else if (box == m_ppSpinBox[1])
            setPos(m_pfValues[0], fraction(m_ppSpinBox[1]), 0);
        emit valueUpdated();
    } else if (m_eMode == eMODE_COLOR) {
        // The three channels form one colour, so all boxes are read whichever was edited.
        if (box == m_ppSpinBox[0] || box == m_ppSpinBox[1] || box == m_ppSpinBox[2])
            setColor(m_ppSpinBox[0]->value(), m_ppSpinBox[1]->value(), m_ppSpinBox[2]->value());
        emit valueUpdated();
    }
}

// ----------------------------------------------------------------- mouse

void TavPositionPicker::mouseMove(f32 fx, f32 fy)
{
    // Finds the point under the mouse and remembers it for mouseDrag and mouseRelease. The old
    // choice is dropped first, so a move over empty space leaves no point to drag.
    m_iActivePoint = -1;
    if (!m_pDisplayLabel)
        return;
    unsigned count = 0;
    switch (m_eMode) {
    case eMODE_POSITION:
    case eMODE_COLOR: count = 1; break;
    case eMODE_LINE: count = 2; break;
    case eMODE_TRIANGLE: count = 3; break;
    case eMODE_SPLINE: count = 6; break;
    case eMODE_GEOMETRY: count = kPoints; break;
    }
    // The catch area reaches 6 pixels to each side of a point, turned into the label's relative
    // units per axis because the label need not be square. On a label 200 pixels wide that is
    // 0.03. Where areas overlap, the lower index wins.
    const float rx = 6.0f / static_cast<float>(std::max(m_pDisplayLabel->width(), 1));
    const float ry = 6.0f / static_cast<float>(std::max(m_pDisplayLabel->height(), 1));
    for (unsigned i = 0; i < count; ++i) {
        const float x = m_pfValues[2 * i];
        // A curve's y grows upwards while the mouse's y grows downwards, so the curve is flipped
        // here, and mouseDrag flips the mouse back.
        const float y = m_eMode == eMODE_SPLINE ? 1.0f - m_pfValues[2 * i + 1] : m_pfValues[2 * i + 1];
        if (fx > x - rx && fx < x + rx && fy > y - ry && fy < y + ry) {
            m_iActivePoint = static_cast<int>(i);
            m_pDisplayLabel->unsetCursor();
            return;
        }
    }
}

void TavPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_eMode != eMODE_POSITION && m_eMode != eMODE_COLOR)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    // A press outside the disc is pulled to its rim, which can be more than 6 pixels from the
    // mouse, and mouseMove then finds no point. Setting it here lets the drag go on and the
    // release announce the colour.
    if (m_eMode == eMODE_COLOR)
        m_iActivePoint = 0;
}

void TavPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iActivePoint < 0 || m_iActivePoint >= static_cast<int>(kPoints))
        return;
    const unsigned i = static_cast<unsigned>(m_iActivePoint);
    const float px = m_pfValues[2 * i], py = m_pfValues[2 * i + 1];
    if (m_eMode == eMODE_SPLINE)
        fy = 1.0f - fy;
    setPos(fx, fy, i);
    // Compared with the place before the move, so a press that does not shift the point leaves the
    // preset's name in the list.
    if (m_eMode == eMODE_SPLINE && (fx != px || fy != py))
        SetPresetListsCustom();
}

void TavPositionPicker::mouseRelease(f32, f32)
{
    // A press or drag changes the value silently; this one signal at the end spares listeners an
    // update for each mouse step. A release with no point held says nothing.
    if (m_iActivePoint != -1)
        emit valueUpdated();
}

// ------------------------------------------------------------ pick state

void TavPositionPicker::PickButtonClicked(QPushButton *button, bool &underMouse)
{
    if (!button)
        return;
    if (underMouse) {
        // The click that ended a pick on this very button starts none.
        underMouse = false;
        button->setChecked(false);
    } else if (button->isChecked()) {
        // Only one picker may pick at a time, so a pick running in another is ended before this
        // one starts.
        if (s_pPickingPicker && s_pPickingPicker != this)
            CGlobalState::Deactivate();
        CGlobalState::Activate(this);
    }
}

void TavPositionPicker::pipetteButtonClicked() { PickButtonClicked(m_pPipetteButton, m_bPipetteUnderMouse); }

void TavPositionPicker::OnPositionButtonClicked() { PickButtonClicked(m_pPositionButton, m_bPositionUnderMouse); }

void TavPositionPicker::eventActivate()
{
    // Prepares a new pick: it forgets a press left over from the last one, registers this picker
    // and counts each override cursor it sets. Qt keeps those cursors on a stack for the whole
    // application, so eventDeactivate has to take off exactly as many.
    m_bPressConsumed = false;
    s_pPickingPicker = this;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(TavCursor::Pipette);
        ++m_iOverrideCursors;
        s_ePickingMode = 4;
    }
    if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(TavCursor::Cross);
        ++m_iOverrideCursors;
        s_ePickingMode = 0;
    }
}

void TavPositionPicker::eventDeactivate()
{
    // Notes whether the mouse is over the button when the pick ends. The click that ended it may
    // still reach that button and check it again; PickButtonClicked then sees the flag, clears it
    // and unchecks the button instead of starting a new pick.
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    for (QPushButton *b : {m_pPipetteButton, m_pPositionButton})
        if (b && b->isChecked())
            b->setChecked(false);
    s_ePickingMode = -1;
    // Restores exactly the cursors this pick set; a pick started without a
    // checked button set none.
    for (; m_iOverrideCursors > 0; --m_iOverrideCursors)
        QApplication::restoreOverrideCursor();
    if (s_pPickingPicker == this)
        s_pPickingPicker = nullptr;
}

// Takes events while this picker is picking. By Qt's rule for event filters true stops an event
// and false lets it go on, so apart from a left press on the preview and the release after it,
// everything is held back.
bool TavPositionPicker::eventFilter(QObject *object, QEvent *event)
{
    if (s_pPickingPicker != this)
        return QWidget::eventFilter(object, event);
    QLabel *preview = g_pPreviewImage;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!preview || object != preview || !(mouse->buttons() & Qt::LeftButton))
            return true;
        // Marks that a press was let through, so that its release is let through as well and the
        // receiver does not see half a click.
        m_bPressConsumed = true;
        const QPoint pos = mouse->position().toPoint();
        if (m_eMode == eMODE_COLOR) {
            const QPixmap pixmap = preview->pixmap();
            if (pixmap.isNull() || preview->width() <= 0)
                return false;
            // The pixmap may be larger or smaller than the label showing it, so the click is
            // scaled to its pixels. With a pixmap 800 wide in a label 400 wide the factor is 2,
            // and a click at (100, 50) reads pixel (200, 100). One factor serves both axes, and
            // places outside the image are skipped.
            const float s = static_cast<float>(pixmap.width()) / static_cast<float>(preview->width());
            const int px = static_cast<int>(static_cast<float>(pos.x()) * s);
            const int py = static_cast<int>(static_cast<float>(pos.y()) * s);
            const QImage image = pixmap.toImage();
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                return false;
            const QRgb c = image.pixel(px, py);
            setColor(qRed(c), qGreen(c), qBlue(c));
            emit valueUpdated();
        } else if (m_eMode == eMODE_POSITION) {
            const int w = preview->width(), h = preview->height();
            if (w <= 0 || h <= 0)
                return false;
            const QPointF exact = mouse->position();
            // Dividing by the label's size gives the relative position directly. The exact mouse
            // position is used instead of the rounded one, to keep fractions of a pixel.
            setPos(MP_clamp(static_cast<float>(exact.x()) / static_cast<float>(w), 0.0f, 1.0f),
                   MP_clamp(static_cast<float>(exact.y()) / static_cast<float>(h), 0.0f, 1.0f), 0);
            emit valueUpdated();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_bPressConsumed) {
            m_bPressConsumed = false;
            return false;
        }
        return true;
    default: return true;
    }
}

// --------------------------------------------------------------- display

void TavPositionPicker::showEvent(QShowEvent *event)
{
    if (m_pButtonPage) {
        const QString sheet = QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }");
        if (IKitHost::Current())
            m_pButtonPage->setStyleSheet(GUI::CStyle::ReplaceStyleSheetCodes(sheet));
    }
    if (!m_bShown) {
        m_bShown = true;
        adjustSize();
    }
    // A page builds its pickers without drawing them, and a hidden picker
    // drops its drawing: a show draws.
    if (m_pDisplayLabel && m_pDisplayLabel->pixmap().isNull())
        UpdateDisplay();
    QWidget::showEvent(event);
}

// Draws the current values into the label. It does nothing in geometry mode, which has no label,
// and can be called at any time, since a hidden picker just drops its picture.
void TavPositionPicker::UpdateDisplay()
{
    if (!m_pDisplayLabel)
        return;
    // Qt marks a widget visible before it delivers the show event, so the call from showEvent
    // passes this test.
    if (!isVisible()) {
        // A picker nobody sees (its page or dock hidden) keeps no drawing:
        // the window holds dozens of them, and each drawing is a picture of
        // its own. The next show draws the values as they are then.
        if (!m_pDisplayLabel->pixmap().isNull())
            m_pDisplayLabel->setPixmap(QPixmap());
        return;
    }
    const int w = m_pDisplayLabel->width();
    const int h = m_pDisplayLabel->height();
    if (w <= 0 || h <= 0)
        return;
    int pw = 0, ph = 0;
    const unsigned short *picture = nullptr;
    // Depends on the order of the mode enumerators, as do the comparisons with 0 to 4 below, so
    // they can't be reordered freely. A series without a buffer or size is passed on as null with
    // 0 by 0.
    const bool withPicture = m_eMode <= eMODE_SPLINE && g_pExposureSeries != nullptr;
    if (withPicture) {
        pw = static_cast<int>(g_pExposureSeries->m_uiPreviewWidth);
        ph = static_cast<int>(g_pExposureSeries->m_uiPreviewHeight);
        picture = g_pExposureSeries->m_pusPreviewBuffer;
        if (!picture || pw <= 0 || ph <= 0) {
            pw = ph = 0;
            picture = nullptr;
        }
    }
    std::vector<uint32_t> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    const int mode = static_cast<int>(m_eMode);
    const int result = MP_UI_positionBox(
        pw, ph, picture, w, h, bitmap.data(), m_pfValues, 0x2E00, 0x2E00, 0x2E00, withPicture ? 0 : 1,
        withPicture ? 1 : 0, mode == 0, mode == 1, mode == 2, mode == 3, mode == 4, static_cast<int>(m_uiPositionType),
        static_cast<int>(m_uiDisplayColorMode), m_eSplineMode == eSPLINE_GRADATION ? 1 : 0);
    // On failure the label keeps its former drawing.
    if (result < 0)
        return;
    // The image uses the memory of bitmap without copying or owning it, so bitmap has to live
    // until the pixmap is made. Each pixel takes 4 bytes, hence 4 * w per line.
    QImage image(reinterpret_cast<const uchar *>(bitmap.data()), w, h, 4 * w, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    m_pDisplayLabel->setPixmap(creator.m_Pixmap);
}

// Adapts the picker to the loaded series: the position boxes get its size as their upper ends, and
// the display label its proportions. It has to be called again when the size changes; nothing is
// redrawn here.
void TavPositionPicker::UpdateExposureSeries()
{
    if (!g_pExposureSeries)
        return;
    // The sizes are unsigned; limiting them to 2^30 keeps them within int and leaves room for the
    // maximum + 1 in SetPos.
    const int W = static_cast<int>(std::min<uint32_t>(g_pExposureSeries->m_uiWidth, 1u << 30));
    const int H = static_cast<int>(std::min<uint32_t>(g_pExposureSeries->m_uiHeight, 1u << 30));
    if (m_eMode == eMODE_POSITION) {
        for (int i = 0; i < 2; ++i) {
            // Lowering the maximum can cut the box's value, which would reach
            // spinboxEditingFinished as a user's entry and move the stored point.
            const QSignalBlocker block(m_ppSpinBox[i]);
            m_ppSpinBox[i]->setMaximum(i == 0 ? W : H);
        }
    }
    if (m_pDisplayLabel && W > 0) {
        // The width stays kDisplaySize and the height follows the picture: 6000 by 4000 asks for
        // two thirds of it. Upright pictures stop at the full kDisplaySize, and very wide ones at
        // 196 pixels, the lower bound 196.5 after the cast to int.
        const float h = static_cast<float>(H) / static_cast<float>(W) * static_cast<float>(kDisplaySize);
        const float clamped = MP_clamp(static_cast<float>(static_cast<unsigned>(std::clamp(h, 0.0f, 1.0e6f))), 196.5f,
                                       static_cast<float>(kDisplaySize));
        m_pDisplayLabel->setFixedHeight(static_cast<int>(clamped));
    }
}
