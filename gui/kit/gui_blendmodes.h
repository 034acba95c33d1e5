#pragma once
// The layer blend modes as the user picks them: one list for every combo box
// that offers them (the filter's layer page, the selective painter's masks).

namespace GUI {

class CComboBox;

// Appends the blend modes to `box` (the mode as each entry's user data, with
// separators between the groups); a null box is left alone.
void FillBlendModeComboBox(CComboBox *box);

} // namespace GUI
