#pragma once
// Library-wide settings (panorama mode, kernel-output switch, forced calc
// mode, ...) that a run changes for its own kernels and puts back afterwards.
// The guard remembers each setting's value the first time the run changes
// it and puts every one back, last changed first, when it goes out of scope:
// on the normal end, an early return or a failure alike.
#include <cstddef>
#include <vector>

class CLibrarySettingsGuard {
public:
    using Getter = int (*)();
    using Setter = void (*)(int);

    CLibrarySettingsGuard() = default;
    CLibrarySettingsGuard(const CLibrarySettingsGuard &) = delete;
    CLibrarySettingsGuard &operator=(const CLibrarySettingsGuard &) = delete;
    ~CLibrarySettingsGuard()
    {
        for (std::size_t i = m_saved.size(); i > 0; --i)
            m_saved[i - 1].set(m_saved[i - 1].value);
    }

    // Sets the setting to `value`; the value it had before comes back at the end.
    void Set(Getter get, Setter set, int value)
    {
        Remember(set, get());
        set(value);
    }

private:
    struct SSaved {
        Setter set;
        int value;
    };
    void Remember(Setter set, int value)
    {
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            if (m_saved[i].set == set)
                return; // the first value is the one to put back
        m_saved.push_back({set, value});
    }
    std::vector<SSaved> m_saved;
};
