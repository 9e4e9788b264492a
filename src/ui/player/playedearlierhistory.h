#pragma once

#include "history/historyrecorder.h"
#include "queue/playbackrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/playedentries.h"

#include <QObject>

// The sequencer's and the "Played Earlier" list's view of the evening's history: the journal
// and the played list of the HistoryRecorder. Kept to this header, so that only the composition
// root, which owns both sides, compiles it.
class PlayedEarlierHistory : public PlaybackRecorder, public PlayedEntries {
public:
    explicit PlayedEarlierHistory(HistoryRecorder& history) : history_(history) {}

    // The list's rows follow every change, and scroll to the newest entry as one arrives.
    void connectModel(PlayedEarlierModel& model) {
        PlayedList& list = history_.playedList();
        QObject::connect(&list, &PlayedList::entryAdded, &model,
                         [&model](const QString&) { model.entryAdded(); });
        QObject::connect(&list, &PlayedList::changed, &model, &PlayedEarlierModel::entriesChanged);
    }

    void AppendJournalHeader() override { history_.AppendJournalHeader(); }
    void appendJournalLine(const QString& line) override { history_.appendJournalLine(line); }
    void recordPlayed(const QString& text) override { history_.recordPlayed(text); }

    QStringList entries() const override { return history_.playedList().entries(); }
    void setEntry(int index, const QString& text) override {
        history_.playedList().setEntry(index, text);
    }
    bool insertEmptyAfter(int index) override {
        return history_.playedList().insertEmptyAfter(index);
    }
    void removeEntry(int index) override { history_.playedList().removeEntry(index); }

private:
    HistoryRecorder& history_;
};
