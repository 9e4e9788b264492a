#pragma once

#include "core/settings.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Clock;
class Timer;

// The "Customize" box in the band: a click opens it for a number of dances (0 to 5) to show
// above and below the band, with instructions above the band; eight seconds later it closes
// again.
class CustomizeBox : public QObject {
    Q_OBJECT
public:
    static const QString caption;
    static const QString tooltip;
    static const QString instructions;
    static constexpr Colour kWhite = 0xFFFFFF;
    static constexpr Colour kYellow = 0x00FFFF; // red 255, green 255

    explicit CustomizeBox(Clock& clock, QObject* parent = nullptr);
    ~CustomizeBox() override;

    QString text() const { return text_; }
    bool typing() const { return typing_; }
    // The notice above the band; empty while it is hidden.
    QString notice() const { return noticeShown_ ? notice_ : QString(); }
    Colour noticeColour() const { return noticeColour_; }

    void click();
    // The text of the box after a key; the number of dances when it picks one.
    std::optional<int> type(const QString& text);

Q_SIGNALS:
    void changed();

private:
    void close();

    std::unique_ptr<Timer> timer_;
    QString text_ = caption;
    bool typing_ = false;
    bool noticeShown_ = false;
    QString notice_ = instructions;
    Colour noticeColour_ = kWhite;
};
