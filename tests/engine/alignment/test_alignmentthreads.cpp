#include "alignment/alignmentthreads.h"
#include "exposure/exposure.h"
#include "helper/helper_buffers.h"
#include "helper/helper_services.h"

#include "MP_calc.h"
#include "buffer_job_services.h"
#include "mp_scene.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Records when each job ran and how many ran at once.
struct SProbe {
    std::mutex m;
    std::vector<int> startOrder;
    std::vector<int> endOrder;
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    // Per job: how many jobs ran at once while it waited for its batch.
    std::vector<int> together = std::vector<int>(128, 0);
    // Per job: the batch size it waits for (0: no waiting).
    std::vector<int> expect = std::vector<int>(128, 0);
    // Per batch of 32 ids: how many of its jobs have started. It never falls,
    // so a job that sleeps through the moment its whole batch runs still sees it.
    std::atomic<int> arrived[4] = {};
};

class CProbeJob : public CAlignmentThread {
public:
    CProbeJob(SProbe *p, int id) : CAlignmentThread(EAlignmentType(0)), m_pProbe(p), m_iId(id) {}

protected:
    void run() override
    {
        const int now = ++m_pProbe->running;
        int peak = m_pProbe->peak.load();
        while (now > peak && !m_pProbe->peak.compare_exchange_weak(peak, now)) {
        }
        {
            std::lock_guard<std::mutex> g(m_pProbe->m);
            m_pProbe->startOrder.push_back(m_iId);
        }
        // Wait (bounded) until the whole expected batch has started. No job of
        // the batch ends before that, so they all ran at once; the count is
        // exact rather than dependent on thread timing.
        const int want = m_pProbe->expect[m_iId];
        std::atomic<int> &arrived = m_pProbe->arrived[(m_iId / 32) & 3];
        int seen = ++arrived;
        for (int t = 0; seen < want && t < 5000; ++t) {
            QThread::msleep(1);
            seen = arrived.load();
        }
        m_pProbe->together[m_iId] = seen;
        QThread::msleep(2);
        {
            std::lock_guard<std::mutex> g(m_pProbe->m);
            m_pProbe->endOrder.push_back(m_iId);
        }
        --m_pProbe->running;
    }

private:
    SProbe *m_pProbe;
    int m_iId;
};

using SMultithreadingScope = mptest::SettingGuard<MP_UI_GetUseMultithreadingMode, MP_UI_SetUseMultithreadingMode>;

void SetExposureSize(CExposure &e, unsigned w, unsigned h, unsigned pw, unsigned ph)
{
    e.m_uiWidth = w;
    e.m_uiHeight = h;
    e.m_uiPreviewWidth = pw;
    e.m_uiPreviewHeight = ph;
}

// Runs one eSaveExposureData / eLoadExposureData job on e with the project's
// two file names in dir; returns the job's result.
int RunExposureDataJob(EAlignmentType type, CExposure *e, const QTemporaryDir &dir)
{
    CAlignmentScheduler s(1);
    CAlignmentThread *j = s.Enqueue(type);
    j->m_pExposure = e;
    j->m_sPath1 = dir.filePath("CMap0000.dat");
    j->m_sPath2 = dir.filePath("MWMap0000.dat");
    s.Process();
    return j->m_iResult;
}

} // namespace

TEST(AlignmentScheduler, LimitIs32OrOneWithoutMultithreading)
{
    {
        SMultithreadingScope on(1);
        for (int count : {1, 4, 40})
            EXPECT_EQ(CAlignmentScheduler(count).GetLimit(), 32) << count;
    }
    SMultithreadingScope off(0);
    EXPECT_EQ(CAlignmentScheduler(32).GetLimit(), 1);
}

TEST(AlignmentScheduler, EmptySchedulerReturnsAtOnce)
{
    CAlignmentScheduler s(32);
    EXPECT_TRUE(s.AllFinished());
    s.Process();
    EXPECT_TRUE(s.GetJobs().isEmpty());
}

namespace {
std::atomic<int> g_threadCreationFailures{0};
void CountThreadCreationFailures(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (msg.contains(QLatin1String("Thread creation error")))
        ++g_threadCreationFailures;
}
} // namespace

TEST(AlignmentScheduler, RunsInBatchesOfTheLimitInEnqueueOrder)
{
    SMultithreadingScope on(1);
    SProbe probe;
    g_threadCreationFailures = 0;
    QtMessageHandler oldHandler = qInstallMessageHandler(CountThreadCreationFailures);
    for (int i = 0; i < 70; ++i)
        probe.expect[i] = i < 64 ? 32 : 6;
    {
        CAlignmentScheduler s(32);
        for (int i = 0; i < 70; ++i)
            s.Enqueue(new CProbeJob(&probe, i));
        s.Process();
        EXPECT_TRUE(s.AllFinished());
    }
    qInstallMessageHandler(oldHandler);
    ASSERT_EQ(probe.startOrder.size(), 70u);
    EXPECT_LE(probe.peak.load(), 32);
    // When the system refused a thread (a per-user thread limit on a busy
    // machine), the scheduler starts that job again in a later pass, so the
    // batches are no longer 32 / 32 / 6; only the limit can be checked then.
    if (g_threadCreationFailures.load() > 0)
        GTEST_SKIP() << g_threadCreationFailures.load() << " thread(s) could not be created";
    EXPECT_EQ(probe.peak.load(), 32);
    // Batches of 32, 32 and 6: every job saw exactly its batch running.
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(probe.together[i], i < 64 ? 32 : 6) << "job " << i;
    // A batch begins only when the previous one has ended completely:
    // every job of batch k ends before any job of batch k + 1 starts.
    auto batchOf = [](int id) { return id < 32 ? 0 : (id < 64 ? 1 : 2); };
    std::vector<int> seq;
    for (int id : probe.startOrder)
        seq.push_back(batchOf(id));
    EXPECT_TRUE(std::is_sorted(seq.begin(), seq.end()));
    int lastEndOfBatch0 = 0;
    for (size_t i = 0; i < probe.endOrder.size(); ++i)
        if (batchOf(probe.endOrder[i]) == 0)
            lastEndOfBatch0 = int(i);
    EXPECT_EQ(lastEndOfBatch0, 31);
}

TEST(AlignmentScheduler, OneAtATimeWithoutMultithreading)
{
    SMultithreadingScope off(0);
    SProbe probe;
    CAlignmentScheduler s(32);
    for (int i = 0; i < 6; ++i)
        s.Enqueue(new CProbeJob(&probe, i));
    s.Process();
    EXPECT_EQ(probe.peak.load(), 1);
    EXPECT_EQ(probe.startOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(AlignmentScheduler, UnknownTypesAndDefaults)
{
    CAlignmentScheduler s(1);
    CAlignmentThread *zero = s.Enqueue(EAlignmentType(0));
    CAlignmentThread *big = s.Enqueue(EAlignmentType(33));
    CAlignmentThread *unused = s.Enqueue(EAlignmentType(7));
    s.Process();
    for (CAlignmentThread *j : {zero, big, unused}) {
        EXPECT_EQ(j->m_iResult, 0);
        EXPECT_FLOAT_EQ(j->m_fCongruenceAfter, 1.0f);
        EXPECT_EQ(j->m_iIndex, -1);
        EXPECT_FLOAT_EQ(j->m_fStrength, 0.5f);
    }
}

TEST(AlignmentScheduler, SearchJobsResetTheRectangleAndReportTheResult)
{
    std::vector<unsigned short> pic(8 * 6 * 3, 100);
    CAlignmentScheduler s(32);
    CAlignmentThread *shift = s.Enqueue(eShift);
    CAlignmentThread *stack = s.Enqueue(eStackAlign);
    for (CAlignmentThread *j : {shift, stack}) {
        j->m_pSource = pic.data();
        j->m_pTarget = pic.data();
        j->m_iWidth = 8;
        j->m_iHeight = 6;
        j->m_iLeft = 3;
        j->m_iRight = 1;
    }
    CAlignmentThread *nullPicture = s.Enqueue(eRotation);
    s.Process();
    EXPECT_EQ(shift->m_iLeft, 0);
    EXPECT_EQ(shift->m_iRight, 8);
    EXPECT_EQ(shift->m_iBottom, 6);
    EXPECT_EQ(stack->m_iRight, 8);
    EXPECT_LE(shift->m_iResult, 0);
    EXPECT_EQ(nullPicture->m_iResult, -2) << "a null picture is the searches' -2";
}

TEST(AlignmentScheduler, ExposureJobsTurnEachExposure)
{
    CExposure a, b;
    for (CExposure *e : {&a, &b}) {
        SetExposureSize(*e, 3, 2, 3, 2);
        ASSERT_TRUE(e->CreateBuffer());
        for (int i = 0; i < 18; ++i)
            e->m_pusBuffer[i] = (unsigned short)(i / 3);
    }
    CAlignmentScheduler s(32);
    s.Enqueue(eRotateRight)->m_pExposure = &a;
    s.Enqueue(eMirror)->m_pExposure = &b;
    s.Process();
    EXPECT_EQ(a.m_uiWidth, 2u);
    EXPECT_EQ(a.m_pusBuffer[0], 3);
    EXPECT_EQ(b.m_pusBuffer[0], 2);
}

TEST(AlignmentScheduler, BufferJobsRoundTripThroughTheIOLists)
{
    MP_UI_SetBufferCompressionMode(1);
    SSchedulingMainWindow mw;
    Helper::SetMainWindowServices(&mw);
    QTemporaryDir tmp;

    Helper::CRGB48Buffer layer;
    layer.tCreate(Helper::CSize(17, 9));
    for (uint32_t i = 0; i < layer.GetCount(); ++i)
        layer.GetData()[i] = (unsigned short)(i * 977);
    Helper::CRGB48Buffer unused; // no block: skipped by save and load

    Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
    io.AddIOParam(tmp.filePath("layer.dat"), &layer);
    io.AddIOParam(tmp.filePath("unused.dat"), &unused);
    testing::internal::CaptureStdout();
    io.tSetUpIOBuffer();
    testing::internal::GetCapturedStdout();
    io.tSaveIOBuffer();
    EXPECT_FALSE(QFile::exists(tmp.filePath("unused.dat")));

    Helper::CRGB48Buffer copy;
    copy.tCreate(Helper::CSize(17, 9));
    Helper::CImageBufferIO<Helper::CRGB48Buffer> in;
    in.AddIOParam(tmp.filePath("layer.dat"), &copy);
    testing::internal::CaptureStdout();
    in.tSetUpIOBuffer();
    testing::internal::GetCapturedStdout();
    in.tLoadIOBuffer();
    EXPECT_EQ(0, std::memcmp(copy.GetData(), layer.GetData(), layer.GetCount() * 2));

    // A missing file is a failed read: reported, the buffer zeroed.
    Helper::CImageBufferIO<Helper::CRGB48Buffer> missing;
    missing.AddIOParam(tmp.filePath("gone.dat"), &copy);
    testing::internal::CaptureStdout();
    missing.tSetUpIOBuffer();
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(missing.tLoadIOBuffer(), Helper::CExceptionIOFailure);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(copy.GetData()[5], 0);

    // A folder that cannot take the file: the save fails.
    Helper::CImageBufferIO<Helper::CRGB48Buffer> bad;
    bad.AddIOParam(tmp.filePath("nofolder/layer.dat"), &layer);
    testing::internal::CaptureStdout();
    bad.tSetUpIOBuffer();
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(bad.tSaveIOBuffer(), Helper::CExceptionIOFailure);
    testing::internal::GetCapturedStderr();

    Helper::SetMainWindowServices(nullptr);
}

TEST(AlignmentScheduler, ExposureDataJobsSaveAndLoadPictureAndManualMap)
{
    MP_UI_SetBufferCompressionMode(1);
    QTemporaryDir tmp;
    CExposure src;
    SetExposureSize(src, 5, 4, 5, 4);
    ASSERT_TRUE(src.CreateBuffer());
    for (int i = 0; i < 60; ++i)
        src.m_pusBuffer[i] = (unsigned short)(i * 1000);
    for (int i = 0; i < 20; ++i)
        src.m_pusMWeight[i] = (unsigned short)(i + 1);
    std::vector<unsigned short> before(src.m_pusBuffer, src.m_pusBuffer + 60);
    EXPECT_EQ(RunExposureDataJob(eSaveExposureData, &src, tmp), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), src.m_pusBuffer)) << "the picture is restored after saving";

    CExposure dst;
    SetExposureSize(dst, 5, 4, 5, 4);
    ASSERT_TRUE(dst.CreateBuffer());
    EXPECT_EQ(RunExposureDataJob(eLoadExposureData, &dst, tmp), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), dst.m_pusBuffer));
    EXPECT_EQ(dst.m_pusMWeight[19], 20);
}

namespace {

struct SSaveModeWindow : Helper::IMainWindowServices {
    int mode = 8;
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int GetProjectSaveMode() const override { return mode; }
};

} // namespace

TEST(AlignmentScheduler, SavingExposureDataNeverDegradesThePictureInMemory)
{
    // 16 x 16 holds whole 8 x 8 blocks (the DCT modes) and values of both
    // parities in every row (the delta coding keeps only the first value's
    // lowest bit): every round trip loses something.
    MP_UI_SetBufferCompressionMode(1);
    constexpr int W = 16, H = 16, N = W * H * 3;
    for (int mode : {8, 4, 3, 2}) {
        SCOPED_TRACE(mode);
        SSaveModeWindow window;
        window.mode = mode;
        Helper::SetMainWindowServices(&window);
        QTemporaryDir tmp;
        CExposure src;
        SetExposureSize(src, W, H, 4, 4);
        ASSERT_TRUE(src.CreateBuffer());
        unsigned seed = 12345u;
        for (int i = 0; i < N; ++i) {
            seed = seed * 1103515245u + 12345u;
            src.m_pusBuffer[i] = (unsigned short)(seed >> 8);
        }
        const std::vector<unsigned short> before(src.m_pusBuffer, src.m_pusBuffer + N);
        std::vector<unsigned short> lossy = before;
        ASSERT_EQ(MP_UI_ConvertToCompress(lossy.data(), W, H, mode), 0);
        ASSERT_EQ(MP_UI_ConvertFromCompress(lossy.data(), W, H, mode), 0);
        ASSERT_NE(lossy, before) << "the fixture must be one the transform cannot give back";

        EXPECT_EQ(RunExposureDataJob(eSaveExposureData, &src, tmp), 0);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), src.m_pusBuffer)) << "saving changed the picture";

        // What was stored is the transform of the picture: loading gives the
        // lossy round trip.
        CExposure dst;
        SetExposureSize(dst, W, H, 4, 4);
        ASSERT_TRUE(dst.CreateBuffer());
        EXPECT_EQ(RunExposureDataJob(eLoadExposureData, &dst, tmp), 0);
        EXPECT_TRUE(std::equal(lossy.begin(), lossy.end(), dst.m_pusBuffer));
        Helper::SetMainWindowServices(nullptr);
    }
}

TEST(AlignmentScheduler, ShiftJobsAlignAPlantedShift)
{
    // Several exposures of one scene, each shifted by a known offset, run as
    // shift jobs at once, each with its own part of one work block: every job
    // must find and apply its offset (result 0 only) and report the rectangle.
    MP_UI_SetAlignQualityValues(1);
    const int w = 320, h = 240;
    const mptest::Scene scene;
    std::vector<unsigned short> ref = scene.Render(w, h);
    std::vector<unsigned char> refMap(std::size_t(w) * h), scratch(refMap.size());
    MP_convertToMTB(ref.data(), refMap.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, refMap.data(), scratch.data());
    const int moves[][2] = {{4, -3}, {-6, 2}, {0, 5}, {7, 7}};
    std::vector<std::vector<unsigned short>> pictures;
    for (const auto &m : moves)
        pictures.push_back(scene.Render(w, h, 100.0f - float(m[0]), 100.0f - float(m[1])));
    std::vector<unsigned char> work(std::size_t(w) * h * 8 * 4);
    CAlignmentScheduler s(4);
    std::vector<CAlignmentThread *> jobs;
    for (int i = 0; i < 4; ++i) {
        CAlignmentThread *j = s.Enqueue(eShift);
        j->m_pSource = ref.data();
        j->m_pTarget = pictures[std::size_t(i)].data();
        j->m_iWidth = w;
        j->m_iHeight = h;
        j->m_fSearchRadius = 1.0f;
        j->m_pReferenceBitmap = refMap.data();
        j->m_pBuffer = work.data() + std::size_t(w) * h * 8 * std::size_t(i);
        jobs.push_back(j);
    }
    s.Process();
    for (int i = 0; i < 4; ++i) {
        const CAlignmentThread *j = jobs[std::size_t(i)];
        ASSERT_EQ(j->m_iResult, 0) << "job " << i;
        EXPECT_GT(j->m_fCongruenceAfter, j->m_fCongruenceBefore);
        EXPECT_EQ(j->m_iLeft, -moves[i][0]);
        EXPECT_EQ(j->m_iTop, -moves[i][1]);
        EXPECT_EQ(j->m_iRight, w - moves[i][0]);
        EXPECT_EQ(j->m_iBottom, h - moves[i][1]);
        const std::size_t centre = (std::size_t(h / 2) * w + w / 2) * 3;
        EXPECT_EQ(pictures[std::size_t(i)][centre], ref[centre]);
    }
}

TEST(AlignmentScheduler, LimitCanOnlyBeLowered)
{
    CAlignmentScheduler s(8);
    const int start = s.GetLimit();
    s.LimitTo(100);
    EXPECT_EQ(s.GetLimit(), start);
    s.LimitTo(3);
    EXPECT_EQ(s.GetLimit(), std::min(start, 3));
    s.LimitTo(0);
    EXPECT_EQ(s.GetLimit(), 1);
}
