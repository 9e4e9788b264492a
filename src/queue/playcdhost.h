#pragma once

#include <QString>

// What the Play CD window asks of the main window.
class PlayCdHost {
public:
    virtual ~PlayCdHost() = default;
    // The pop-up notice window, for its six seconds.
    virtual void showPopupNotice(const QString& text) = 0;
};
