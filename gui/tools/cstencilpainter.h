// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the stencil records a project
// carries.
#ifndef CSTENCILPAINTER_H
#define CSTENCILPAINTER_H

#include "sstencildata.h"

#include <QDialog>
#include <QString>

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    static constexpr unsigned kMaxStencils = 200;

    explicit CStencilPainter(QWidget* parent);

    // Slots in use are always 0..n-1.
    unsigned GetNumStencils() const { return m_uNumStencils; }
    // A reset record for a slot not in use.
    SStencilData GetStencilData(unsigned i) const;
    // Slots from kMaxStencils on are ignored; a slot past the last one in
    // use also fills the slots before it with reset records.
    void SetStencilData(unsigned i, const SStencilData& data);
    void Clear();

private:
    SStencilData m_aStencils[kMaxStencils];
    unsigned m_uNumStencils = 0;
};

#endif
