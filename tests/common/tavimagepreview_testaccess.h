// The tests' way into the image preview's private controls and state: each function
// gives the member of the same name (or calls the handler of that name), for
// reading and for setting up a case. The program itself goes through the
// class's public methods.
#ifndef TAVIMAGEPREVIEW_TESTACCESS_H
#define TAVIMAGEPREVIEW_TESTACCESS_H

#include "views/tavimagepreview.h"

#include "testaccess_member.h"

struct TavImagePreviewTestAccess {
    TAV_TEST_MEMBER(m_PixmapSize)
    TAV_TEST_MEMBER(m_bAmbient)
    TAV_TEST_MEMBER(m_bIsHistogram)
    TAV_TEST_MEMBER(m_bNextRefreshIgnore)
    TAV_TEST_MEMBER(m_pAdditionalActions)
    TAV_TEST_MEMBER(m_pAdditionalButton)
    TAV_TEST_MEMBER(m_pAdditionalPlaceholderAction)
    TAV_TEST_MEMBER(m_pBorderPixelAction)
    TAV_TEST_MEMBER(m_pBorderPixelButton)
    TAV_TEST_MEMBER(m_pDisplayQualityButton)
    TAV_TEST_MEMBER(m_pFitToScreenButton)
    TAV_TEST_MEMBER(m_pFlipButton)
    TAV_TEST_MEMBER(m_pMirrorButton)
    TAV_TEST_MEMBER(m_pPreviewLabel)
    TAV_TEST_MEMBER(m_pPreviewModeAction)
    TAV_TEST_MEMBER(m_pPreviewModeButton)
    TAV_TEST_MEMBER(m_pRotateLeftButton)
    TAV_TEST_MEMBER(m_pRotateRightButton)
    TAV_TEST_MEMBER(m_pScrollArea)
    TAV_TEST_MEMBER(m_pStatusBlueLabel)
    TAV_TEST_MEMBER(m_pStatusCameraLabel)
    TAV_TEST_MEMBER(m_pStatusColorLabel)
    TAV_TEST_MEMBER(m_pStatusFileLabel)
    TAV_TEST_MEMBER(m_pStatusGreenLabel)
    TAV_TEST_MEMBER(m_pStatusPositionLabel)
    TAV_TEST_MEMBER(m_pStatusPositionTitleLabel)
    TAV_TEST_MEMBER(m_pStatusRedLabel)
    TAV_TEST_MEMBER(m_pZoom1to1Button)
    TAV_TEST_MEMBER(m_pZoomSlider)
    TAV_TEST_CALL(clearStatusBar)
    TAV_TEST_CALL(cursorDrag)
    TAV_TEST_CALL(doubleClick)
    TAV_TEST_CALL(updateStatusBar)
    TAV_TEST_CALL(wheelZoom)
    TAV_TEST_CALL(zoomInClicked)
    TAV_TEST_CALL(zoomOutClicked)
};

#endif
