/*
 * Builds a section whose first row is a clickable header and whose listed widgets disappear when
 * it closes. A press on the header travels through clicked() and collapseClicked() to Collapse(),
 * which switches widgets, layout margins, arrow and group margins together and then emits
 * collapse(). The arrow picture depends on the opened and modified flags, while the
 * collapse-enabled flag decides whether Collapse() does anything.
 */
#include "tavcollapsible.h"

#include "gui_kitprivate.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QPixmap ArrowPixmap(const QString &name) { return QIcon::fromTheme(name).pixmap(16, 16); }

} // namespace

void TavCollapsibleHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Any mouse button counts, and already on the press.
    emit clicked();
}

TavCollapsible::TavCollapsible(QWidget *parent, Qt::WindowFlags) : QGroupBox(parent)
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(3);
    updateContentsMargins();

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHeader = new TavCollapsibleHeader(this);
    m_pHeader->setLayout(headerLayout);
    m_pMainLayout->addWidget(m_pHeader);
    connect(m_pHeader, &TavCollapsibleHeader::clicked, this, &TavCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setPixmap(ArrowPixmap("CollapsableArrowUp"));
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);

    m_pTitleLabel = new QLabel(QString(), m_pHeader);
    // 200 pixels at least; a longer title (a count after the name, a
    // translation) widens the label instead of being cut off.
    m_pTitleLabel->setMinimumWidth(200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet(TitleSheet(true));
    headerLayout->addWidget(m_pTitleLabel);
}

TavCollapsible::~TavCollapsible() = default;

QString TavCollapsible::TitleSheet(bool collapsible) const
{
    // A section that cannot collapse shows no hover highlight of its title.
    const QString hover = collapsible ? "#STYLE_TEXTCOLOR-4" : "#STYLE_TEXTCOLOR-1";
    return GUI::Kit::ExpandStyleCodes("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                      "QLabel:hover { color: " +
                                      hover + "; }");
}

// A closed section has a bottom margin of 2 instead of 11, so it ends just below its header.
void TavCollapsible::updateContentsMargins() { m_pMainLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2); }

void TavCollapsible::AddWidget(QWidget *widget, bool addToLayout, bool addToHideList)
{
    if (addToLayout)
        m_pMainLayout->addWidget(widget);
    if (addToHideList)
        AddWidgetToHideList(widget);
}

// The list keeps plain pointers, so a widget in it must live until the last Collapse() call.
void TavCollapsible::AddWidgetToHideList(QWidget *widget) { m_HideList.append(widget); }

void TavCollapsible::InsertLayout(QLayout *layout, bool remember)
{
    m_pMainLayout->addLayout(layout);
    if (remember) {
        // Both arrays grow together; Collapse() pairs a layout with its margins by index.
        m_RememberedLayouts.append(layout);
        m_RememberedMargins.append(layout->contentsMargins());
    }
}

void TavCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (QWidget *w : m_HideList)
        w->setVisible(open);
    // Opening gives back the margins a layout had just before it was closed.
    for (int i = 0; i < m_RememberedLayouts.size(); ++i) {
        QLayout *layout = m_RememberedLayouts[i];
        if (open) {
            layout->setContentsMargins(m_RememberedMargins[i]);
        } else {
            // Margins are recorded on the step from open to closed. Closing twice would otherwise
            // store the zeros set the first time, and a layout with margins of 9 would reopen with
            // 0.
            if (m_bOpened)
                m_RememberedMargins[i] = layout->contentsMargins();
            layout->setContentsMargins(0, 0, 0, 0);
        }
    }
    // Set after the loop, which needs the old state, and before the next two calls, which read the
    // new one.
    m_bOpened = open;
    SetIcon();
    updateContentsMargins();
    emit collapse();
}

void TavCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

bool TavCollapsible::IsOpened() const { return m_bOpened; }

void TavCollapsible::SetIcon()
{
    QString name = m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown";
    if (m_bModified)
        name += "_Changed";
    m_pArrowLabel->setPixmap(ArrowPixmap(name));
}

void TavCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void TavCollapsible::SetHeader(const QString &text) { m_pTitleLabel->setText(text); }

void TavCollapsible::TransferTooltipToTitle()
{
    // Call this after the section's tooltip is set. A second call without a new tooltip would copy
    // the emptied text and clear the title's.
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void TavCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled)
        return;
    if (!enable) {
        m_bRememberedOpened = m_bOpened;
        // Must run while collapsing is still enabled, because Collapse() returns at once
        // otherwise. A closed section is thereby opened for as long as it cannot collapse.
        Collapse(true);
        m_bCollapseEnabled = false;
        m_pArrowLabel->hide();
        m_pTitleLabel->setStyleSheet(TitleSheet(false));
    } else {
        // Enabled first for the same reason; the section then returns to the state it had before.
        m_bCollapseEnabled = true;
        Collapse(m_bRememberedOpened);
        m_pArrowLabel->show();
        m_pTitleLabel->setStyleSheet(TitleSheet(true));
    }
}
