// The variants browser: which presets it renders, its question, the 8-bit
// images it lends, the choice it returns and cancelling.
#include "presets_fixture.h"
#include "open_window_document.h"

#include "MP_calc.h"
#include "gui_lineeditext.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "presets/tavpresetgroupbox.h"

#include <QCheckBox>

#include <memory>
#include <vector>

namespace {

using Dock = TavPresetsDockWidget;

// Stands in for what would need a user or an image: hooks supply the render result, play the
// browser window and answer message boxes. The tests steer them through m_iChoice, m_bYes and
// m_iEscapeAt and read back what was recorded.
class BrowserFixture : public PresetsFixture {
protected:
    void MakePresets(int n)
    {
        // Zero-padded numbers keep name order equal to number order: i = 7 gives
        // torvalepp_v1_0007.ini with the name P0007.
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(WritePreset(SystemFile(QString::asprintf("torvalepp_v1_%04d.ini", i)),
                                    {QString::asprintf("P%04d", i), "natural", ""}));
        // The dock is built after the files are written, so that it finds them when it loads.
        m_pDock = std::make_unique<Dock>("Voreinstellungen", nullptr, OpenWindowDocument());
    }
    void SetUp() override
    {
        PresetsFixture::SetUp();
        // A 2 x 1 result whose channels show the 16 to 8 bit step.
        m_Result = {0x0000, 0x00ff, 0x0100, 0xfeff, 0xff00, 0xffff};
        // The counter rises before it is compared, so m_iEscapeAt = 2 presses the key during the
        // second render; -1 never matches.
        Dock::SetResultBufferHook([this](int *w, int *h) {
            ++m_iRendered;
            if (m_iEscapeAt == m_iRendered)
                MP_UI_SetKeyPressedMode(1);
            *w = 2;
            *h = 1;
            return m_Result.data();
        });
        // Buffers are only lent for the duration of the run, so the first image is copied here: 2
        // x 1 pixels of three channels are 6 bytes.
        Dock::SetBrowserHook([this](const QVector<unsigned char *> &buffers, const QVector<QSize> &sizes,
                                    const QStringList &captions, int highlighted) {
            ++m_iBrowserRuns;
            m_Captions = captions;
            m_iHighlighted = highlighted;
            if (!buffers.isEmpty() && buffers[0] && sizes[0] == QSize(2, 1))
                m_FirstImage.assign(buffers[0], buffers[0] + 6);
            return m_iChoice;
        });
        TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            m_Asked << box.windowTitle();
            return m_bYes;
        });
    }
    void TearDown() override
    {
        // The hooks are static and capture this fixture, so they must be emptied before it goes
        // away. The key state is global too and would otherwise reach the next test.
        m_pDock.reset();
        Dock::SetResultBufferHook({});
        Dock::SetBrowserHook({});
        TavMessageBox::SetAnswerHook({});
        MP_UI_SetKeyPressedMode(0);
        PresetsFixture::TearDown();
    }
    std::unique_ptr<Dock> m_pDock;
    std::vector<unsigned short> m_Result;
    std::vector<unsigned char> m_FirstImage;
    QStringList m_Captions;
    QStringList m_Asked;
    // No test expects -5, so a browser that never ran cannot pass for one without a highlighted
    // preset.
    int m_iHighlighted = -5;
    int m_iRendered = 0;
    int m_iBrowserRuns = 0;
    // An index into the shown presets, -1 for closing without a choice, -2 for closing by the
    // program.
    int m_iChoice = -1;
    int m_iEscapeAt = -1;
    bool m_bYes = true;
};

} // namespace

TEST_F(BrowserFixture, AtMost512ShownPresetsInDockOrder)
{
    MakePresets(600);
    const QVector<int> list = m_pDock->BrowserList();
    ASSERT_EQ(list.size(), 512);
    EXPECT_EQ(list.first(), 0);
    EXPECT_EQ(list.last(), 511);
    // 512 images are more than a hundred, so the question comes up and needs a yes.
    m_bYes = true;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_iRendered, 512);
    ASSERT_EQ(m_Captions.size(), 512);
    EXPECT_EQ(m_Captions.last(), "P0511");
}

TEST_F(BrowserFixture, MoreThanAHundredAskFirstAndNoStopsEverything)
{
    // 101 is the smallest number that triggers the question.
    MakePresets(101);
    m_bYes = false;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_Asked, QStringList{"Viele Bilder zur Berechnung"});
    EXPECT_EQ(m_iRendered, 0);
    EXPECT_EQ(m_iBrowserRuns, 0);

    // A hundred are rendered without a question.
    m_pDock->SearchLine()->setText("P00");
    // The search text matches P0000 to P0099, while P0100 drops out.
    ASSERT_EQ(m_pDock->BrowserList().size(), 100);
    m_Asked.clear();
    m_pDock->presetBrowserButtonClicked();
    EXPECT_TRUE(m_Asked.isEmpty());
    EXPECT_EQ(m_iBrowserRuns, 1);
}

TEST_F(BrowserFixture, WithoutSafetyQuestionsThereIsNeverAQuestion)
{
    MakePresets(101);
    TavOptionsWindow options;
    TavOptionsWindow *old = g_pOptionsWindow;
    // The global points to a local window only for this call and is put back before that window is
    // destroyed.
    g_pOptionsWindow = &options;
    TavOptionsWindowTestAccess::m_pAutoSafeBoxCheckBox(options)->setChecked(false);
    m_pDock->presetBrowserButtonClicked();
    g_pOptionsWindow = old;
    EXPECT_TRUE(m_Asked.isEmpty());
    EXPECT_EQ(m_iRendered, 101);
}

TEST_F(BrowserFixture, NoShownPresetGivesTheEmptySelectionMessage)
{
    MakePresets(3);
    m_pDock->SearchLine()->setText("nichts passt");
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_Asked, QStringList{"Leere Auswahl"});
    EXPECT_EQ(m_iRendered, 0);
}

TEST_F(BrowserFixture, ImagesAreTheHighBytesAndAChoiceAppliesItsPreset)
{
    MakePresets(4);
    m_pDock->LabelClicked(m_pDock->GetPresetGroupBox(1));
    m_iChoice = 2;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_iHighlighted, 1);
    // The low byte is cut off, not rounded: 0x00ff becomes 0x00 and 0xfeff becomes 0xfe.
    EXPECT_EQ(m_FirstImage, (std::vector<unsigned char>{0x00, 0x00, 0x01, 0xfe, 0xff, 0xff}));
    EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), m_pDock->GetPresetGroupBox(2));

    // Closed without a choice: the preset selected before comes back.
    m_iChoice = -1;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_iHighlighted, 2);
    EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), m_pDock->GetPresetGroupBox(2));

    // Closed by the program: the preset rendered last stays.
    m_iChoice = -2;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), m_pDock->GetPresetGroupBox(3));
}

TEST_F(BrowserFixture, EscapeAnsweredYesCancelsTheRunAndRestoresTheSelection)
{
    MakePresets(5);
    m_pDock->LabelClicked(m_pDock->GetPresetGroupBox(0));
    m_iEscapeAt = 2;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_Asked, QStringList{"Berechnung abbrechen?"});
    // The key comes during the second of five renders, and the yes stops the run before the third.
    EXPECT_EQ(m_iRendered, 2);
    EXPECT_EQ(m_iBrowserRuns, 0);
    EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), m_pDock->GetPresetGroupBox(0));
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);

    // Answered no, the run goes on to the end.
    m_iRendered = 0;
    m_bYes = false;
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_iRendered, 5);
    EXPECT_EQ(m_iBrowserRuns, 1);
}
