#pragma once
// Shared pieces of the series tests: library start-up, a recording progress
// sink, a recording kernel hook on the dispatcher and small series built in
// memory.
#include "mp_test_guard.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace seriestest {

void InitLibrary();

struct SMessage {
    int category;
    QString text;
    int type;
};

class CRecordingSink : public Helper::IProgressSink {
public:
    std::vector<SMessage> messages;
    std::vector<std::pair<int, float>> progress;
    std::vector<QString> titles;
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &t) override { titles.push_back(t); }
    void AddMessage(int c, const QString &t, int type) override { messages.push_back({c, t, type}); }
    void AddMessage(int c, const QString &t, int type, float p) override
    {
        messages.push_back({c, t, type});
        progress.push_back({c, p});
    }
    void AddProgress(int c, float p) override { progress.push_back({c, p}); }
    bool Has(const QString &text, int type = -1) const
    {
        for (const SMessage &m : messages)
            if (m.text.contains(text) && (type < 0 || m.type == type))
                return true;
        return false;
    }
    int Count(int type) const
    {
        int n = 0;
        for (const SMessage &m : messages)
            n += m.type == type ? 1 : 0;
        return n;
    }
};

struct SSinkScope {
    CRecordingSink sink;
    mptest::SettingGuard<Helper::ProgressSink, Helper::SetProgressSink> installed{&sink};
};

// One recorded kernel call.
struct SCall {
    std::string name;
    int width, height;
    float p[MP_MAX_PARAMETER][16]; // the first 16 cells of every row
    float previewscalingfactor;
    float progressStart, progressSpan;
    int category;
    int panorama;
};

// Installs a dispatcher hook that records every kernel call (and runs no
// kernel) for the lifetime of the scope. `action` may change the picture
// and choose the result.
struct SKernelRecorder {
    std::vector<SCall> calls;
    std::function<int(const SCall &, uint16_t *dst, int w, int h)> action;
    SKernelRecorder();
    ~SKernelRecorder();
    std::vector<std::string> Names() const;
};

// An exposure of w x h with every picture value set to `value`.
CExposure *MakeExposure(unsigned w, unsigned h, unsigned pw, unsigned ph, unsigned short value);

} // namespace seriestest
