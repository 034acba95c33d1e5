// One progress message as it travels from an operation (on any thread) to the
// progress window: category, log line, kind and the fraction reached.
#ifndef SMESSAGE_H
#define SMESSAGE_H

#include <QMetaType>
#include <QString>

// The program's name for a 32-bit float in the progress signals.
typedef float f32;

struct SMessage {
    unsigned int category = 0;
    QString text;           // empty for a pure progress report
    unsigned int type = 0;  // 0 normal, 1 warning, 2 error
    float progress = -1.0f; // negative: no progress value
};

Q_DECLARE_METATYPE(SMessage)

#endif
