// Hide capsules: several alternative controls share one place; switching
// between them, or showing none, never moves the surrounding layout. Page 0
// is an empty placeholder of the first object's size, object i is page i + 1.
#ifndef GUI_HIDECAPSULEBASE_H
#define GUI_HIDECAPSULEBASE_H

#include <QStackedWidget>
#include <QVector>

#include "gui_kitprivate.h"

namespace GUI {

template <class T>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget *parent) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    // Adds an object as the next page; returns its index, -1 for null.
    int AddObject(T *object)
    {
        if (!object)
            return -1;
        const int existing = m_vObjects.indexOf(object);
        if (existing >= 0)
            return existing;
        if (count() == 0) {
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            QWidget *placeholder = new QWidget(this);
            placeholder->setAttribute(Qt::WA_NoSystemBackground);
            placeholder->setAttribute(Qt::WA_TranslucentBackground);
            placeholder->setSizePolicy(object->sizePolicy());
            placeholder->setMinimumSize(object->minimumSize());
            placeholder->setMaximumSize(object->maximumSize());
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_vObjects.append(object);
        object->setVisible(true);
        addWidget(object);
        return m_vObjects.size() - 1;
    }

    // Shows object index (and makes only it active); any other index shows
    // the empty placeholder.
    void ShowObject(int index)
    {
        for (int i = 0; i < m_vObjects.size(); ++i)
            if ((i == index) != IsObjectActive(i))
                ActivateObject(i, i == index);
        const int page = Helper::MathIsIndexValid(index, m_vObjects.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

    // The object at index; null (with a log line) when the index is out of range.
    T *GetObject(int index) const
    {
        if (!Helper::MathIsIndexValid(index, m_vObjects.size())) {
            Kit::Log("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
            return nullptr;
        }
        return m_vObjects[index];
    }

protected:
    QVector<T *> m_vObjects;
};

} // namespace GUI

#endif
