/*
 * Stands in for everything the filter stack talks to and keeps what it is handed, so a test runs
 * the stack first and reads the records afterwards. The dock state and the source buffer go in;
 * kernel requests come out as copied SCall entries, host calls as names and progress as messages.
 * Host and sink append under a mutex, while the executor and the dock do not lock. ProcessTest
 * owns all the fakes, and the library holds plain pointers to them between SetUp and TearDown.
 */
#pragma once
// Fakes for running a filter stack without kernels and without windows: a
// recording kernel executor, a dock that hands out a fixed snapshot, a main
// window that notes the thread of every call, and a recording progress sink.
#include "helper/helper_services.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstring>
#include <string>
#include <vector>

namespace process_test {

// One kernel request, copied by value, so it stays readable after the caller reuses or changes its
// MP_Params.
struct SCall {
    std::string name;
    unsigned w = 0, h = 0;
    bool srcIsDst = true;
    float p[MP_MAX_PARAMETER][16] = {}; // the first 16 values of every row
    float lummin = 0, lummax = 0, scaling = 0;
    int depthW = 0, depthH = 0;
    // Only the address is kept, not the depth data, so compare it and do not read through it.
    const void *depth = nullptr;
    bool lxTouched = false; // something wrote past the parameter rows
    int category = 0;
    float start = 0, span = 0;
    bool upload = false, download = false;
};

class CRecordingExecutor : public IKernelExecutor {
public:
    // Computes nothing: src and dst are compared as pointers but their pixels are neither read nor
    // changed, so the work buffer passes through a recorded kernel unaltered.
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        SCall c;
        c.name = name;
        c.w = w;
        c.h = h;
        c.srcIsDst = src == dst;
        // The size is that of the destination row, 16 floats, so values from index 16 on are not
        // recorded.
        for (int r = 0; r < MP_MAX_PARAMETER; ++r)
            std::memcpy(c.p[r], params->p[r], sizeof(c.p[r]));
        c.lummin = params->lummin;
        c.lummax = params->lummax;
        c.scaling = params->previewscalingfactor;
        c.depthW = params->depthmapwidth;
        c.depthH = params->depthmapheight;
        c.depth = params->depthmap;
        // The flag collects over all of lx and then lx_max: one nonzero value anywhere sets it for
        // this call.
        for (short v : params->lx)
            c.lxTouched |= v != 0;
        c.lxTouched |= params->lx_max != 0;
        c.category = category;
        c.start = progressStart;
        c.span = progressDelta;
        c.upload = upload;
        c.download = download;
        calls.push_back(c);
        // The same value answers every call; a test sets it beforehand to let kernels return
        // something other than 0.
        return result;
    }
    // Names in call order with repeats kept, so comparing with an expected list checks order and
    // count together.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const SCall &c : calls)
            n.push_back(c.name);
        return n;
    }
    // Grows until a test clears it. Clearing or appending can invalidate pointers to its entries.
    std::vector<SCall> calls;
    int result = 0;
};

class CFakeDock : public IPostProcessingDock {
public:
    // The thread check is an EXPECT, so a call from the wrong thread marks the test as failed but
    // still gets its state.
    SPostProcessingDockState Snapshot() const override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "dock read off the GUI thread";
        return state;
    }
    void SetMeasuredBlurValue(float v) override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++blurWrites;
        blur = v;
    }
    void StackDeleted(const CPostProcessing *) override {}
    void SetPercentileValues(float a, float b, float c) override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++percentileWrites;
        q[0] = a;
        q[1] = b;
        q[2] = c;
    }
    SPostProcessingDockState state;
    // The counters tell a value that was written from one that was never set, whatever the value
    // is.
    int blurWrites = 0, percentileWrites = 0;
    float blur = -1.0f;
    float q[3] = {-1, -1, -1};
};

// Every main-window call must come on the GUI thread.
class CFakeHost : public IPostProcessingHost, public Helper::IMainWindowServices {
public:
    // May run on any thread, hence the lock. A call off the GUI thread does not fail here; its
    // name goes into both lists, and a test has to look at offThread itself.
    void Note(const char *what)
    {
        QMutexLocker lock(&mutex);
        calls << QString::fromLatin1(what);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offThread << QString::fromLatin1(what);
    }
    void OnResultChanged() override { Note("OnResultChanged"); }
    void OnCalculationCancelled() override { Note("OnCalculationCancelled"); }
    // Hands out a pointer the test owns, with the size the test states; by default a null buffer
    // of 0 x 0.
    unsigned short *GetActualHDRBuffer(int *w, int *h) override
    {
        Note("GetActualHDRBuffer");
        *w = baseW;
        *h = baseH;
        return base;
    }
    // Paints nothing: it keeps the arguments for the test to compare and answers with paintResult.
    int CalcSelectivePainting(unsigned short *b, unsigned short *buffer, int w, int h) override
    {
        Note("CalcSelectivePainting");
        paintedBase = b;
        paintedBuffer = buffer;
        paintedW = w;
        paintedH = h;
        return paintResult;
    }
    // Succeeds with no stencils. It is const and so cannot call Note, which means these calls do
    // not show up in the list.
    bool GetStencilData(SStencilRawData &data) const override
    {
        data.iCount = 0;
        return true;
    }
    // IMainWindowServices
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return 0; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return 0; }
    void FitToScreenOnFirstCalculation() override { Note("FitToScreenOnFirstCalculation"); }
    void SetLuminanceRGBBySliderValues() override { Note("SetLuminanceRGBBySliderValues"); }
    void CriticalMessage(const QString &, const QString &) override { Note("CriticalMessage"); }

    // Guards calls and offThread only; the painted fields are written after Note has released it.
    QMutex mutex;
    QStringList calls, offThread;
    unsigned short *base = nullptr;
    int baseW = 0, baseH = 0;
    unsigned short *paintedBase = nullptr, *paintedBuffer = nullptr;
    int paintedW = 0, paintedH = 0;
    int paintResult = 0;
};

class CRecordingSink : public Helper::IProgressSink {
public:
    // A progress of -1 marks a message sent without one. hasText separates AddProgress from a
    // message whose text happens to be empty.
    struct SMsg {
        int category;
        QString text;
        int type;
        float progress;
        bool hasText;
    };
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int category, const QString &text, int type) override { Push({category, text, type, -1, true}); }
    void AddMessage(int category, const QString &text, int type, float progress) override
    {
        Push({category, text, type, progress, true});
    }
    void AddProgress(int category, float progress) override { Push({category, QString(), 0, progress, false}); }
    void Push(const SMsg &m)
    {
        QMutexLocker lock(&mutex);
        messages.push_back(m);
    }
    QMutex mutex;
    std::vector<SMsg> messages;
};

// Installs the fakes and puts the library's switches into a known state.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A w x h main (or preview) work buffer filled with mid grey.
    void MakeBuffer(int w, int h, bool preview);
    // A neutral dock: sharpening, structure, grain off.
    static SPostProcessingDockState NeutralDock();
    static SOperator Operator(const char *kernel, int parameters = 1, float value = 0.5f);

    CRecordingExecutor exec;
    CFakeDock dock;
    CFakeHost host;
    CRecordingSink sink;
    // A member rather than a local of MakeBuffer, so the pointer given to InitBuffer stays valid
    // until the next MakeBuffer or the end of the test.
    std::vector<unsigned short> source;
    // What SetKernelExecutor returned in SetUp; TearDown puts it back.
    IKernelExecutor *previousExecutor = nullptr;
};

} // namespace process_test
