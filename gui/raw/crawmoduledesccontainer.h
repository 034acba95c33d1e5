#ifndef CRAWMODULEDESCCONTAINER_H
#define CRAWMODULEDESCCONTAINER_H

// One table of control descriptions, filled once by a derived class's
// constructor. An index outside the table gives the fallback description (a
// default-constructed one that matches no panel item), never a read past
// the end.

#include "srawmodulevaluedesc.h"

#include "helper/helper_types.h"

#include <QObject>
#include <QVarLengthArray>

template <typename T>
class CRawModuleDescContainer : public QObject {
public:
    explicit CRawModuleDescContainer(QObject *parent = nullptr) : QObject(parent) {}

    int GetCount() const { return int(m_vDescs.size()); }
    const T &GetDesc(int i) const
    {
        if (!Helper::MathIsIndexValid(i, GetCount()))
            return m_sFallback;
        return m_vDescs[i];
    }
    // The first description that occupies the item; null when none does.
    const T *FindDesc(CRawModuleGroupData::EItem item) const
    {
        for (const T &d : m_vDescs) {
            if (d.m_eItem == item)
                return &d;
        }
        return nullptr;
    }
    void Append(const T &desc) { m_vDescs.append(desc); }

protected:
    T m_sFallback;
    QVarLengthArray<T, 256> m_vDescs;
};

#endif
