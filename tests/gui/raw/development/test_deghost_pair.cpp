// The real pair in the program: the main window's RAW development window
// and operator dock hand their de-ghosting settings to each other, in both
// directions, and the dock keeps working once the window is gone.
#include "mainwindow/tavmainwindow.h"
#include "series/tavoperatordockwidget.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "services/tavmessagebox.h"

#include <QCheckBox>
#include <QGroupBox>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"
#include "tavrawdevelopmentwindow_testaccess.h"

TEST(DeGhostPair, WindowAndDockOfTheProgramExchangeTheirValues)
{
    TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    {
        TavMainWindow window(-1, QString(), "Linux");
        ASSERT_NE(TavMainWindowTestAccess::m_pRawDevelopmentWindow(window), nullptr);
        ASSERT_NE(window.Parts().pOperatorDock, nullptr);
        TavRAWDevelopmentWindow *raw = TavMainWindowTestAccess::m_pRawDevelopmentWindow(window);
        TavOperatorDockWidget *dock = window.Parts().pOperatorDock;
        EXPECT_EQ(TavOperatorDockWidget::DeGhostPeer(), raw);
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::DeGhostDockOrLog(raw), dock);

        // Window to dock.
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(raw).pGroupBox->setChecked(true);
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(raw).pLocalCheckBox->setChecked(true);
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(raw).pPanoramaCheckBox->setChecked(true);
        dock->SetDeGhostValuesFromRAWDevelopment();
        SDeGhostValues v = dock->GetDeGhostValues();
        EXPECT_TRUE(v.bGroup);
        EXPECT_TRUE(v.bLocal);
        EXPECT_TRUE(v.bPanorama);

        // Dock to window.
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(raw).pGroupBox->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(raw).pPanoramaCheckBox->setChecked(false);
        raw->SetDeGhostValuesFromHDROperator();
        v = raw->GetDeGhostValues();
        EXPECT_TRUE(v.bGroup);
        EXPECT_TRUE(v.bPanorama);
    }
    // The window went with the main window: the dock's peer is cleared.
    EXPECT_EQ(TavOperatorDockWidget::DeGhostPeer(), nullptr);
    TavMessageBox::SetAnswerHook(previous);
}
