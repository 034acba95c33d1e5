/*
 * Fills the table with three spin boxes, for the red, green and blue white-balance factors, each
 * with the range 0..255 and the default at its upper end.
 */
#include "crawmodulespinboxdesccontainer.h"

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    using D = SRawModuleData;
    using G = CRawModuleGroupData;
    using V = SRawModuleValueDesc<D::EValueFloat>;
    const QString tooltip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
    // arg() puts each box's own colour in place of %1, so the first box gets "border-color: red".
    const char *const border = "QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }";
    Append(SRawModuleSpinBoxDesc(V(G::eITEM_WHITEBALANCE_RED, -1, D::eWHITEBALANCE_RED), 0, 255, 255,
                                 QString::fromLatin1(border).arg("red"), tooltip));
    Append(SRawModuleSpinBoxDesc(V(G::eITEM_WHITEBALANCE_GREEN, -1, D::eWHITEBALANCE_GREEN), 0, 255, 255,
                                 QString::fromLatin1(border).arg("green"), tooltip));
    Append(SRawModuleSpinBoxDesc(V(G::eITEM_WHITEBALANCE_BLUE, -1, D::eWHITEBALANCE_BLUE), 0, 255, 255,
                                 QString::fromLatin1(border).arg("blue"), tooltip));
}
