#ifndef SSEPA_BUFFERPARAM_H
#define SSEPA_BUFFERPARAM_H

#include <QPair>

#include "ssepa_parambase.h"

// The record that travels with every buffer of the selective painting
// window: whether the buffer holds pixels worth saving.
struct SSePa_BufferParam : public SSePa_ParamBase {
    SSePa_BufferParam(EType type, unsigned int index, bool flag);
    virtual ~SSePa_BufferParam() = default;

    virtual void Reset();
    virtual void SaveData(QSettings &settings) const;
    // group: the record's own group as a key prefix (GroupPrefix());
    // version = (major, minor) of the file.
    virtual void LoadData(const QSettings &settings, const QString &group, QPair<int, int> &version);

    bool Save(QSettings &settings) const;
    bool Load(const QSettings &settings, QPair<int, int> &version);

    bool bOccupied;
};

#endif
