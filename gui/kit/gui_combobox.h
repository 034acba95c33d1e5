// Combo box that takes the mouse wheel only while it has the keyboard focus
// and reports when its list closes.
#ifndef GUI_COMBOBOX_H
#define GUI_COMBOBOX_H

#include <QComboBox>
#include <QVariant>

namespace GUI {

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent);

    void SetCurrentIndex(int index, bool silent);
    void SetCurrentIndexByData(const QVariant &value, bool silent);
    int NumSelectableItems() const;
    void EnableEntry(int index, bool enable);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void FitListToEntries();
    // The width the open list needs for its widest entry to read whole.
    int ListWidthNeeded() const;
    bool m_bListOpen;
};

} // namespace GUI

#endif
