/*
 * Plugs the fixture's fakes into the static hooks of CPostProcessing and Helper before a test and
 * takes them out after it. The hooks and the MP_UI switches are shared by the whole process, so
 * SetUp sets each one it needs again for every test. The other helpers build what a test feeds in:
 * a work buffer, a dock state and operators with recognisable parameters.
 */
#include "process_fixture.h"

#include "pipeline_test_util.h"

namespace process_test {

void ProcessTest::SetUp()
{
    pipeline_test::EnsureApplication();
    static bool initialised = false;
    // GoogleTest builds a new fixture object for each test, so only a static keeps MP_UI_Init to
    // one call per process.
    if (!initialised) {
        MP_UI_Init("", 4);
        initialised = true;
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetPPStencilCopyMode(0);
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetIsCalculatingCancelRequest(0);

    dock.state = NeutralDock();
    CPostProcessing::SetDock(&dock);
    CPostProcessing::SetHost(&host);
    Helper::SetMainWindowServices(&host);
    Helper::SetProgressSink(&sink);
    previousExecutor = CPostProcessing::SetKernelExecutor(&exec);
}

void ProcessTest::TearDown()
{
    // Delivers queued calls while the fakes are still installed; the fakes are members and die
    // with the fixture.
    QCoreApplication::processEvents();
    CPostProcessing::SetKernelExecutor(previousExecutor);
    CPostProcessing::SetDock(nullptr);
    CPostProcessing::SetHost(nullptr);
    CPostProcessing::PublishDockState();
    Helper::SetMainWindowServices(nullptr);
    Helper::SetProgressSink(nullptr);
    CPostProcessing::DeleteBuffer();
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(0);
    MP_UI_SetPanoramaMode(0);
}

void ProcessTest::MakeBuffer(int w, int h, bool preview)
{
    // Three values per pixel, so 16 x 16 gives 768. The cast comes first so that the whole product
    // is computed in size_t.
    source.assign(std::size_t(w) * h * 3, 0x8000);
    CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), preview);
}

SPostProcessingDockState ProcessTest::NeutralDock()
{
    SPostProcessingDockState s;
    s.bValid = true;
    s.fBrightness = 0.5f;
    s.fColor = 0.5f;
    s.fDetail = 0.0f;
    return s;
}

SOperator ProcessTest::Operator(const char *kernel, int parameters, float value)
{
    SOperator op(QString::fromLatin1(kernel));
    op.strDisplayName = QStringLiteral("Op ") + QString::fromLatin1(kernel);
    // With two parameters and value 0.5 the rows start with {0.5, 1} and {0.5, 2}.
    for (int i = 0; i < parameters; ++i) {
        SParameter p(eSLIDER);
        p.pfValues[0] = value;
        p.pfValues[1] = float(i + 1); // marks the row it came from
        op.vaParameters.append(p);
    }
    return op;
}

} // namespace process_test
