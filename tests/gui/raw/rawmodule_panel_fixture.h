// A RAW adjustment window (as far as it is built) on a fresh registry, a
// kit host that answers the yes/no questions, and optionally a main window
// holding a series of a given size.
#ifndef RAWMODULE_PANEL_FIXTURE_H
#define RAWMODULE_PANEL_FIXTURE_H

#include "raw/crawmodule.h"
#include "open_window_document.h"
#include "raw/crawmodulecontrols.h"
#include "ikithost.h"
#include "rawmodule_registry_guard.h"

#include <QStringList>

#include <memory>

class CAnsweringKitHost : public IKitHost {
public:
    CAnsweringKitHost() { Install(this); }
    ~CAnsweringKitHost() override { Uninstall(this); }
    QString ExpandStyleCodes(const QString &text) override { return text; }
    void SetPreviewRadiusText(const QString &) override {}
    bool AlwaysAskSafetyQuestions() const override { return true; }
    bool AskYesNo(QWidget *, const QString &title, const QString &text, const QString &yes, const QString &no) override
    {
        asked << title + "|" + text + "|" + yes + "|" + no;
        return answer;
    }
    bool answer = true;
    QStringList asked;
};

struct RawPanelTest : RawRegistryTest {
    std::unique_ptr<CRawModule> window;
    CAnsweringKitHost host;
    CRawModuleControls *Panel() const { return window->GetControls(); }
    void Build() { window = std::make_unique<CRawModule>(nullptr, OpenWindowDocument()); }
    void TearDown() override
    {
        window.reset();
        g_pRawModule = nullptr;
        RawRegistryTest::TearDown();
    }
};

#endif
