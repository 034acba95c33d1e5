#pragma once
// The series crop window answered with a rectangle for as long as the hook
// lives: the tool-bar crop's road without a window to click.
#include "mainwindow/tavmainwindow.h"
#include "tools/scropresult.h"

#include <functional>

struct SCropHook {
    explicit SCropHook(float l, float t, float r, float b) : previous(TavMainWindow::s_RunSeriesCropWindow)
    {
        TavMainWindow::s_RunSeriesCropWindow = [=](TavMainWindow *, SCropResult *result) {
            result->bCancelled = false;
            result->CropData.RRectCropRel.Set(l, t, r, b);
            return true;
        };
    }
    ~SCropHook() { TavMainWindow::s_RunSeriesCropWindow = previous; }
    std::function<bool(TavMainWindow *, SCropResult *)> previous;
};
