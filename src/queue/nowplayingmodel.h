#pragma once

#include <QObject>
#include <QString>

// The "Now Playing:" line of the main window: what plays or is about to play, its heading, and
// the information line under it ("From:" a country or "By:" a choreographer). A show message
// stands here as its text followed by five spaces and a period, and is also the show message
// the display for the dancers puts up.
class NowPlayingModel : public QObject {
    Q_OBJECT
public:
    static const QString nowPlayingHeading; // "Now Playing:"
    static const QString queuingUpHeading;  // "Queuing up:"
    static const QString fromLabel;         // "From:"
    static const QString byLabel;           // "By:"
    static const QString queuingDanceInfo;  // "Queuing Dance"
    static const QString compactDiskInfo;   // "Compact Disk"

    explicit NowPlayingModel(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return text_; }
    const QString& heading() const { return heading_; }
    const QString& infoLabel() const { return infoLabel_; }
    const QString& infoLine() const { return infoLine_; }
    // The show message on the display; empty when none.
    const QString& showMessage() const { return showMessage_; }
    bool queuingUp() const { return heading_ == queuingUpHeading; }

    // Plain setters; the sequencer applies the rules that go with a new text.
    void setText(const QString& text) { set(text_, text); }
    void setHeading(const QString& heading) { set(heading_, heading); }
    void setInfoLabel(const QString& label) { set(infoLabel_, label); }
    void setInfoLine(const QString& line) { set(infoLine_, line); }
    void setShowMessage(const QString& message) { set(showMessage_, message); }

Q_SIGNALS:
    void changed();

private:
    void set(QString& field, const QString& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QString text_;
    QString heading_ = nowPlayingHeading;
    QString infoLabel_ = fromLabel;
    QString infoLine_;
    QString showMessage_;
};
