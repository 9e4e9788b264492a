#pragma once

#include <QString>

// Where the sequencer records the evening: the journal that rebuilds a crashed run and the
// "Played Earlier" list that becomes the day's program log. The history keeps both.
class PlaybackRecorder {
public:
    virtual ~PlaybackRecorder() = default;
    // The journal's header, when the first dance of a run starts (not while a run is restored).
    virtual void AppendJournalHeader() = 0;
    // One line: the display name of a dance now counted as played.
    virtual void appendJournalLine(const QString& line) = 0;
    // A text for the "Played Earlier" list; blank texts are ignored.
    virtual void recordPlayed(const QString& text) = 0;
};
