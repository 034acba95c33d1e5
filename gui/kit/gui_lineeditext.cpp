#include "gui_lineeditext.h"
#include "gui_kitprivate.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace GUI {

QLineEditExt::QLineEditExt(EFlags flags, const QString &iconName, QWidget *parent)
    : QLineEdit(parent), m_eFlags(flags), m_sIconName(iconName)
{
    Construct();
}

void QLineEditExt::Construct()
{
    m_pClearButton = nullptr;
    m_pIconLabel = nullptr;
    m_bFocusLost = false;

    const bool wantsClear = (m_eFlags & eCLEAR_BUTTON) != 0;
    if (!m_sIconName.isEmpty() || wantsClear) {
        QHBoxLayout *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!m_sIconName.isEmpty()) {
            layout->setSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(QIcon::fromTheme(m_sIconName).pixmap(20, 20, QIcon::Normal));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (wantsClear) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet("QToolButton { border: none; }");
            m_pClearButton->setIcon(QIcon::fromTheme("LineeditClear"));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(
                Kit::TooltipFrame(QCoreApplication::translate("QLineEditExt", "tooltip LineEdit Clear Button")));
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &QLineEditExt::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &QLineEditExt::OnUpdateClearBtn, Qt::DirectConnection);
            layout->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

void QLineEditExt::UpdateMetric()
{
    const int s = height() - 2;
    QString left, right;
    if (!m_sIconName.isEmpty() && m_pIconLabel) {
        left = QString("padding-left: %1px;").arg(s + 8);
        if (m_pIconLabel->size() != QSize(s, s)) {
            Kit::Log(QString("GUI::QLineEditExt::UpdateMetric() -> Set image size: %1/%2").arg(s).arg(s));
            m_pIconLabel->setFixedSize(s, s);
        }
    }
    if ((m_eFlags & eCLEAR_BUTTON) && m_pClearButton) {
        right = QString("padding-right: %1px;").arg(s + 4);
        if (m_pClearButton->size() != QSize(s, s)) {
            Kit::Log(QString("GUI::QLineEditExt::UpdateMetric() -> Set button size: %1/%2").arg(s).arg(s));
            m_pClearButton->setFixedSize(s, s);
        }
    }
    if (!left.isEmpty() || !right.isEmpty()) {
        const QString sheet = "QLineEdit {" + left + right + "}";
        if (sheet != styleSheet()) {
            Kit::Log("GUI::QLineEditExt::UpdateMetric() -> Set style sheet.");
            setStyleSheet(sheet);
        }
    }
}

void QLineEditExt::OnEditingFinished()
{
    // Return or Enter report; losing the focus does not.
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void QLineEditExt::OnClearBtn()
{
    Kit::Log("GUI::QLineEditExt::OnClearBtn()");
    clear();
}

void QLineEditExt::OnUpdateClearBtn(QString rStr)
{
    if (!m_pClearButton)
        return;
    const bool on = !rStr.isEmpty();
    m_pClearButton->setEnabled(on);
    m_pClearButton->setVisible(on);
}

bool QLineEditExt::event(QEvent *e)
{
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            e->accept(); // no default button of the enclosing dialog fires
    }
    return result;
}

void QLineEditExt::focusInEvent(QFocusEvent *event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void QLineEditExt::focusOutEvent(QFocusEvent *event)
{
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void QLineEditExt::resizeEvent(QResizeEvent *event)
{
    Kit::Log("GUI::QLineEditExt::resizeEvent()");
    UpdateMetric();
    QLineEdit::resizeEvent(event);
}

void QLineEditExt::showEvent(QShowEvent *event)
{
    Kit::Log("GUI::QLineEditExt::showEvent()");
    UpdateMetric();
    QLineEdit::showEvent(event);
}

} // namespace GUI
