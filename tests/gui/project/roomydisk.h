#pragma once
// The disk a project test assumes: 100 GiB, half of it free, so the undo
// settings' minimum of free space (a tenth of the disk by default) is met and
// no undo point is cleaned up for want of space, whatever the machine's own
// disk holds. The tests of a short disk set their own figures.
#include "options/tavoptionswindow.h"
#include "views/tavtimelinedockwidget.h"

struct SRoomyDisk {
    static constexpr double kTotalGB = 100.0;
    static constexpr double kFreeGB = 50.0;
    SRoomyDisk()
    {
        TavOptionsWindow::SetDiskSizeForTesting(kTotalGB);
        TavTimelineDockWidget::SetDiskSpaceQuery([](const QByteArray &, double *total, double *free) {
            *total = kTotalGB;
            *free = kFreeGB;
        });
    }
    ~SRoomyDisk()
    {
        TavTimelineDockWidget::SetDiskSpaceQuery({});
        TavOptionsWindow::SetDiskSizeForTesting(0.0);
    }
    SRoomyDisk(const SRoomyDisk &) = delete;
    SRoomyDisk &operator=(const SRoomyDisk &) = delete;
};
