// Stand-in until the position picker is built: the class-wide picking mode
// that the main preview reads to decide on its colour magnifier.
#ifndef TAVPOSITIONPICKER_H
#define TAVPOSITIONPICKER_H

class TavPositionPicker
{
public:
    // -1 while no pick runs, 0 during a position pick, 4 during a colour pick.
    static inline int s_ePickingMode = -1;
};

#endif
