// The default folders the options window keeps, in the order of its fields.
// Whoever starts a file dialog in one of them or remembers a folder for one
// (the file dialogs, the document) names it with these values, without the
// options window's class.
#ifndef OPTIONSPATHS_H
#define OPTIONSPATHS_H

namespace OptionsPaths {

enum EPaths { ePathProjects = 0, ePathSeries = 1, ePathImages = 2, ePathResults = 3, ePathPresets = 4 };

} // namespace OptionsPaths

#endif
