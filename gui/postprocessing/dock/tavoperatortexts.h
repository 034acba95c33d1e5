// The display texts of the compiled-in operator catalogue (operator and
// control names), marked for the translator in the context "PPOperators.xml"
// in which the dock translates catalogue texts.
#ifndef TAVOPERATORTEXTS_H
#define TAVOPERATORTEXTS_H

#include <QStringList>

class TavOperatorTexts {
public:
    static QStringList Sources();
};

#endif
