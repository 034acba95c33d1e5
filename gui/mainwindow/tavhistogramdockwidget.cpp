#include "tavhistogramdockwidget.h"

#include "_qlabel.h"
#include "services/tavicons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TavHistogramDockWidget::TavHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : TavClosableDockWidget(title, parent, flags)
{
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The channel boxes in one row and "kumulativ" in its own: in one row
    // the five labels outgrow the dock's width in several languages and the
    // last one was cut off.
    auto *channels = new QHBoxLayout();
    auto *options = new QHBoxLayout();
    QHBoxLayout *row = channels;
    auto box = [&](const QString &label, const QString &tip, bool checked, const char *sheet) {
        auto *b = new QCheckBox(label, m_pContentWidget);
        b->setToolTip(TavIcons::ToolTip(tip));
        b->setChecked(checked);
        if (sheet)
            b->setStyleSheet(sheet);
        connect(b, &QCheckBox::toggled, this, &TavHistogramDockWidget::checkBoxToggled);
        row->addWidget(b);
        return b;
    };
    m_pLuminanceCheckBox = box(tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, nullptr);
    m_pRedCheckBox = box(tr("R"), tr("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; }");
    m_pGreenCheckBox = box(tr("G"), tr("tooltip Histogramm Grünanteil"), true, "QCheckBox { color: green; }");
    m_pBlueCheckBox = box(tr("B"), tr("tooltip Histogramm Blauanteil"), true, "QCheckBox { color: blue; }");
    channels->addStretch();
    row = options;
    m_pCumulativeCheckBox = box(tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, nullptr);
    options->addStretch();
    m_pContentLayout->addLayout(channels);
    m_pContentLayout->addLayout(options);

    m_pHistogramLabel = new _QLabel(this);
    m_pHistogramLabel->setFixedSize(270, 160);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &TavHistogramDockWidget::labelClicked);
    m_pContentLayout->addWidget(m_pHistogramLabel);

    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 25);
}

void TavHistogramDockWidget::SetPixmap(const QPixmap &pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void TavHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void TavHistogramDockWidget::labelClicked() { emit showHistogram(); }
