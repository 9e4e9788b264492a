#pragma once

#include <QString>

// What the Past Programs window asks of the main window.
class PastProgramsHost {
public:
    virtual ~PastProgramsHost() = default;
    // The main window's Play button.
    virtual void startPlayback() = 0;
    // The pop-up notice beside the queue, for its 6 seconds.
    virtual void showQueueFullNotice(const QString& text) = 0;
    // The Selector's search box, its text selected.
    virtual void focusSearchBox() = 0;
};
