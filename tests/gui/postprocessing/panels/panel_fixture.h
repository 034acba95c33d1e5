// A post-processing dock with an empty stack, so every recalculation the
// panels ask for is counted as an update request of the dock; message boxes
// are answered by a hook that records them.
#pragma once

#include "postprocessing/postprocessing.h"
#include "open_window_document.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"

#include <QSignalSpy>
#include <QStringList>

#include <memory>

struct PanelFixture {
    std::unique_ptr<TavPostProcessingDockWidget> dock;
    CPostProcessing stack;
    std::unique_ptr<QSignalSpy> updates;
    QStringList messages; // titles of the boxes shown
    bool answerYes = false;
    TavMessageBox::AnswerHook previousHook;

    PanelFixture()
    {
        previousHook = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            messages << box.windowTitle();
            return answerYes;
        });
        dock = std::make_unique<TavPostProcessingDockWidget>("Nachbearbeitung", nullptr, OpenWindowDocument());
        dock->SetCurrentPostProcessing(&stack);
        updates = std::make_unique<QSignalSpy>(dock.get(), &TavPostProcessingDockWidget::updateCurrentPostProcessing);
    }
    ~PanelFixture()
    {
        updates.reset();
        dock.reset();
        TavMessageBox::SetAnswerHook(previousHook);
    }
    int Updates() const { return updates->count(); }
    void ClearUpdates() { updates->clear(); }
    // A user's move of a slider: a new position, then the slider's signal.
    static void Move(TavSlider *s, int value)
    {
        s->SetValueInt(value);
        emit s->valueUpdated();
    }
};
