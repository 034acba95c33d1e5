#ifndef CSEPA_SELECTOR_H
#define CSEPA_SELECTOR_H

#include <QWidget>

// The texture selector of the central area. Nothing opens it yet (the mask
// panel that asks for it comes later); it keeps the selection it is given.
class CSePa_Selector : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_Selector(QWidget* parent);

    void Init(int selectedTextureIdx) { m_iSelected = selectedTextureIdx; }
    void Reset() { m_iSelected = -1; }
    int Selected() const { return m_iSelected; }

signals:
    void SigTextureSelect(int index);
    void SigClose();

private:
    int m_iSelected = -1;
};

#endif
