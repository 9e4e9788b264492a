#pragma once

#include "core/settings.h"
#include "display/twips.h"

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

class DisplayTextMeasure;
struct DisplayContent;
struct DisplayLayout;

// The state of the two small boxes the user types into on the display, and of their notices.
struct DisplayBoxes {
    QString customizeText;
    bool customizeTyping = false;
    QString customizeNotice; // empty: hidden
    Colour customizeNoticeColour = 0xFFFFFF;
    bool correctionShown = false;
    bool correctionTyping = false;
    QString correctionText;
    QString correctionExplanation;
    bool operator==(const DisplayBoxes&) const = default;
};

// The display window as its controller drives it. Rectangles are in twips of the desktop: the
// position is the window frame's, the size the inner area's.
class DisplayWindowPort {
public:
    virtual ~DisplayWindowPort() = default;

    virtual bool isShown() const = 0;
    virtual bool isMaximized() const = 0;
    virtual bool isMinimized() const = 0;
    virtual TwipRect currentRect() const = 0;
    // Where the window stands when it is neither maximized nor minimized.
    virtual TwipRect normalRect() const = 0;
    // The screens of the desktop, the primary one first.
    virtual QList<TwipRect> screens() const = 0;

    virtual void place(const TwipRect& rect, bool maximized) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // Closes the window as the user would (the controller hears of it through windowClosed).
    virtual void closeWindow() = 0;
    virtual void showNormal() = 0;
    virtual void bringToFront() = 0;
    // In front, with the keyboard.
    virtual void takeFocus() = 0;

    virtual void setBackColour(Colour colour) = 0;
    virtual void showContent(const DisplayContent& content) = 0;
    virtual void applyLayout(const DisplayLayout& layout) = 0;
    virtual void showBoxes(const DisplayBoxes& boxes) = 0;
    virtual void setClockText(const QString& text) = 0;
    // The progress strip's length; the Customize box hides while the strip runs under it.
    virtual void setProgress(int widthTwips, bool customizeVisible) = 0;
    // The framed notice with its "OK" button; an empty text hides it.
    virtual void showNotice(const QString& text) = 0;
    // The natural size of the picture, or nothing when it cannot be loaded (the previous
    // picture then stays).
    virtual std::optional<QSize> loadPicture(const QString& path) = 0;
    // The picture the window shows before the pictures folder offers one, by its natural size.
    virtual std::optional<QSize> builtInPicture() const { return std::nullopt; }
    virtual const DisplayTextMeasure& measure() const = 0;
};
