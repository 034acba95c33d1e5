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
    // The settings are inside the record's own group; version = (major, minor)
    // of the file.
    virtual void LoadData(QSettings &settings, QPair<int, int> &version);

    bool Save(QSettings &settings) const;
    bool Load(QSettings &settings, QPair<int, int> &version);

    bool bOccupied;
};

#endif
