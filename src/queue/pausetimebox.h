#pragma once

#include <QObject>
#include <QString>
#include <optional>

class PlayerControlsModel;
struct Settings;

// The pause-time box ("Pause time between dances:" … "seconds"): its rules while typing and on
// leaving, its value as the pause of the open database, and the ".1" it holds while a show
// message is queued up.
class PauseTimeBox : public QObject {
    Q_OBJECT
public:
    static const QString showMessagePause; // ".1"

    PauseTimeBox(PlayerControlsModel& model, Settings& settings, QObject* parent = nullptr);

    // The open database's stored pause, when a database is opened.
    void loadFromSettings();
    // The user changed the text: 0 becomes ".001", above 50 becomes "50", and then the rule of
    // leaving the box. An emptied box waits for the next key.
    void textEdited(const QString& text);
    // Leaving the box: a value below 0.001 or a text that does not end in a digit gives 1.
    void editingFinished();

    // A show message is queued up: the pause becomes 0.1 second until putBack. The box's own
    // value stays the stored pause of the database meanwhile.
    void putAside();
    void putBack();
    bool putAsideActive() const { return savedText_.has_value(); }

    // The leading number of a text, as the box reads it ("3." is 3, "abc" is 0).
    static double leadingValue(const QString& text, bool* wholeTextIsNumber = nullptr);

Q_SIGNALS:
    // The pause between dances in force changed (the pause timer follows).
    void pauseChanged(double seconds);

private:
    void apply(const QString& text, bool store);

    PlayerControlsModel& model_;
    Settings& settings_;
    std::optional<QString> savedText_;
};
