// Mixin that paints a widget with an adjustable opacity.
#ifndef GUI_OPACITYBASE_H
#define GUI_OPACITYBASE_H

namespace GUI {

template <class T>
class COpacityBase : public T {
public:
    using T::T;
    virtual ~COpacityBase() {}

    // Stores a changed opacity and repaints at once; an equal value does nothing.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

} // namespace GUI

#endif
