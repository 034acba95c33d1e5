/*
 * Builds a column with the weight-preset box and one exposure group box, and keeps both in step
 * with the exposure series. A preset choice runs comboBoxIndexChanged, which has the series
 * recompute its weights, sends the first exposure's weight through the group box's slider and
 * signal, and then redraws. UpdateDisplay has two paths: a full one that binds the group box to
 * the first exposure, and a refresh that redraws its thumbnails. Project loading and the clearing
 * of a document both enter through ResetPresetToIndex. The preset handler works on the global
 * g_pExposureSeries, while the documentOpened handler takes the series from the document.
 */
#include "tavexposuredockwidget.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "gui_combobox.h"
#include "tavexposuregroupbox.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavslider.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>


TavExposureDockWidget::TavExposureDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                             Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
    QVBoxLayout *content = ContentLayout();
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->setSpacing(14);
    content->setContentsMargins(9, 11, 7, 11);
    content->addSpacing(15);

    double t = MP_UI_GetActualTime();
    m_pWeightPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), this);
    m_pWeightPresetGroupBox->setToolTip(TavIcons::ToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    m_pWeightPresetGroupBox->setFixedHeight(60);
    // The width is read once, here. The 20 pixels taken off cover the layout's side margins of 9
    // and 7 and leave 4 to spare.
    m_pWeightPresetGroupBox->setFixedWidth(ContentWidget()->width() - 20);
    auto *presetLayout = new QVBoxLayout(m_pWeightPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pWeightPresetComboBox = new GUI::CComboBox(this);
    m_pWeightPresetComboBox->setMaximumWidth(270);
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    for (const char *text : {QT_TR_NOOP("HDR WeightPreset custom"), QT_TR_NOOP("HDR WeightPreset equal"),
                             QT_TR_NOOP("HDR WeightPreset Luminance"), QT_TR_NOOP("HDR WeightPreset Congruence"),
                             QT_TR_NOOP("HDR WeightPreset LuminanceCongruence")})
        m_pWeightPresetComboBox->addItem(tr(text));
    // Index 1 is the equal preset, the same one OnDocumentCleared returns to. It is chosen before
    // the connect below, so building the dock does not run comboBoxIndexChanged.
    m_pWeightPresetComboBox->setCurrentIndex(1);
    presetLayout->addWidget(m_pWeightPresetComboBox);
    connect(m_pWeightPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavExposureDockWidget::comboBoxIndexChanged);
    content->addWidget(m_pWeightPresetGroupBox);
    m_pWeightPresetGroupBox->hide();
    qCDebug(lcTiming, " %.0f%s", MP_UI_CalcTimeDifference(t), " ms - HDRWeightPresets");

    t = MP_UI_GetActualTime();
    m_pExposureGroupBox = new TavExposureGroupBox(this, document);
    m_pExposureGroupBox->setFixedWidth(ContentWidget()->width() - 20);
    m_pExposureGroupBox->setToolTip(TavIcons::ToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    content->addWidget(m_pExposureGroupBox);
    TavMainWindowAccess::ConnectExposureGroupBox(parent, m_pExposureGroupBox);
    // labelClicked has already read the old check marks into m_bSelected when it emits, so
    // clearing both highlights here does not disturb its toggle.
    connect(m_pExposureGroupBox, &TavExposureGroupBox::displayExposureColour, this,
            &TavExposureDockWidget::resetLabelHighlights);
    connect(m_pExposureGroupBox, &TavExposureGroupBox::displayExposureWeightmap, this,
            &TavExposureDockWidget::resetLabelHighlights);
    connect(m_pExposureGroupBox, &TavExposureGroupBox::selectWeightColor, this,
            &TavExposureDockWidget::selectWeightColor);
    qCDebug(lcTiming, " %.0f%s", MP_UI_CalcTimeDifference(t), " ms - HDRGroupBoxes");

    t = MP_UI_GetActualTime();
    auto *spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    content->addWidget(spacer);
    qCDebug(lcTiming, " %.0f%s", MP_UI_CalcTimeDifference(t), " ms - spacerItem");
    // A dock without a document is complete at this point; it just does not follow any document's
    // clearing or opening.
    if (document == nullptr)
        return;
    // A new, empty document starts the dock afresh. Content that became the
    // document was merged after the dock drew its thumbnail: the merge wrote
    // the exposures' weight maps, and the thumbnail is drawn again.
    connect(document, &TavDocument::documentCleared, this, &TavExposureDockWidget::OnDocumentCleared);
    connect(document, &TavDocument::documentOpened, this,
            [this, document] { UpdateDisplay(document->ExposureSeries(), true); });
}

void TavExposureDockWidget::GetInfoText(QString &text) { text = tr("TavExposureDockWidget torvale"); }

void TavExposureDockWidget::UpdateDisplay(CExposureSeries *series, bool refreshOnly)
{
    const bool hasExposure = series && !series->GetExposures().isEmpty();
    // A refresh leaves the title, the box count and the bound exposure alone. With a null or empty
    // series it does nothing, so the old pictures stay.
    if (refreshOnly) {
        if (hasExposure)
            m_pExposureGroupBox->SetExposure(series->GetExposures().first(), true);
        return;
    }
    if (hasExposure) {
        // The height is taken before SetExposure changes which parts of the box show. A box 300
        // high gives a content height of (300 + 20) * 1 = 320.
        const int height = m_pExposureGroupBox->height();
        m_iGroupBoxCount = 0;
        m_pExposureGroupBox->SetExposure(series->GetExposures().first(), false);
        ++m_iGroupBoxCount;
        // The title counts the whole series, although the box shows just its first exposure.
        m_sTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->GetExposures().size());
        ContentWidget()->setFixedHeight((height + 20) * m_iGroupBoxCount);
    } else {
        m_pExposureGroupBox->SetExposure(nullptr, false);
        m_sTitle = tr("Belichtungsreihe");
    }
}

void TavExposureDockWidget::ClearAllSelectedStates(CExposureSeries *series)
{
    // There is one box, so the series serves as a gate: null or empty, it leaves the mark as it
    // is.
    if (series && !series->GetExposures().isEmpty())
        m_pExposureGroupBox->m_bSelected = false;
}

void TavExposureDockWidget::ScrollToCenter()
{
    if (ScrollArea())
        ScrollArea()->verticalScrollBar()->setValue(0);
}

int TavExposureDockWidget::GetGroupboxIndexByPointer(TavExposureGroupBox *box) const
{
    // A null or foreign box gives -1, which the callers that move exposures must test before using
    // it as an index.
    return box == m_pExposureGroupBox ? 0 : -1;
}

TavExposureGroupBox *TavExposureDockWidget::GetGroupboxPointerByIndex(int index) const
{
    return index == 0 ? m_pExposureGroupBox : nullptr;
}

CExposure *TavExposureDockWidget::GetExposureByWeightColor(int colour) const
{
    // GetWeightColor() is fixed at -1, so -1 is the one colour that yields the exposure, and that
    // pointer is null after an empty display.
    return colour == m_pExposureGroupBox->GetWeightColor() ? m_pExposureGroupBox->m_pExposure : nullptr;
}

void TavExposureDockWidget::resetLabelHighlights() { m_pExposureGroupBox->SetLabelHighlights(false, false); }

void TavExposureDockWidget::ResetPresetToIndex(int index) { m_pWeightPresetComboBox->SetCurrentIndex(index, true); }

void TavExposureDockWidget::comboBoxIndexChanged(int index)
{
    if (g_pExposureSeries == nullptr)
        return;
    // The index goes on unchanged, so the order of the items added in the constructor is part of
    // the contract with CalcGlobalHDRWeights.
    g_pExposureSeries->CalcGlobalHDRWeights(index);
    if (!g_pExposureSeries->GetExposures().isEmpty()) {
        CExposure *first = g_pExposureSeries->GetExposures().first();
        // The slider takes the computed weight before the field is overwritten with the marker.
        // The signal sent below reads the slider, so it carries the real weight while the exposure
        // itself holds -1.
        m_pExposureGroupBox->m_pWeightSlider->SetValueF(first->m_fGlobalWeight);
        // The marker tells the main window that the weight comes from a
        // preset: it keeps the preset box and merges again.
        first->m_fGlobalWeight = -1.0f;
        m_pExposureGroupBox->sliderWeightValueChanged();
    }
    // The full redraw reads the weight from the exposure again, so it comes after the signal,
    // whose receiver may have replaced the marker.
    UpdateDisplay(g_pExposureSeries, false);
}

void TavExposureDockWidget::SaveProject(QSettings &settings, QString const &) const
{
    ToProjectState().Write(settings);
}

void TavExposureDockWidget::LoadProject(QSettings &settings, QString const &)
{
    ApplyProjectState(SExposureDockProject::Read(settings));
}

SExposureDockProject TavExposureDockWidget::ToProjectState() const
{
    SExposureDockProject r;
    r.iPreset = m_pWeightPresetComboBox->currentIndex();
    return r;
}

// With the five presets of the constructor the valid range is 0 to 4: a stored 7 becomes 4, and a
// stored -1, which is what a box without a selection reports, becomes 0.
void TavExposureDockWidget::ApplyProjectState(const SExposureDockProject &state)
{
    // The stored index is outside input: it selects only what the box holds.
    ResetPresetToIndex(qBound(0, state.iPreset, m_pWeightPresetComboBox->count() - 1));
}
