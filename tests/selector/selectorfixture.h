/*
 * SelectorFixture wires a SelectorModel to a DanceDatabase in a temporary folder, a VirtualClock
 * at 20:00 on today(), scripted prompts, a recording notice board and FakeSelectorActions. Members
 * are built in declaration order, so folder, prompter, notice and clock exist before database, and
 * everything model uses exists before model. Tests fill the database through load or loadNumbered,
 * drive the model by typing keys, and read back names or row captions.
 */
#pragma once

#include "core/dancedatabase.h"
#include "core/settings.h"
#include "dances.h"
#include "fakeselectoractions.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QStringList>
#include <gtest/gtest.h>

// A Selector over an in-memory database with fake neighbours.
class SelectorFixture : public ::testing::Test {
protected:
    static QDate today() { return QDate(2025, 3, 20); }

    // Records go in as given; give them in sorted order.
    void load(const std::vector<DanceRecord>& records) {
        // The list is replaced as given, with no sorting; this is why callers must pass sorted
        // records.
        database.records() = records;
        for (const DanceRecord& d : records) {
            database.addCountry(d.country);
            database.addChoreographer(d.choreographer);
        }
        // The model is told about the opened database, then refreshed so the rows reflect the new
        // records.
        model.databaseOpened();
        model.RefreshSelector();
    }
    // n dances "Dance 000" ... in order.
    void loadNumbered(int n) {
        std::vector<DanceRecord> records;
        for (int i = 0; i < n; ++i)
            records.push_back(dance(QStringLiteral("Dance %1").arg(i, 3, 10, QLatin1Char('0'))));
        load(records);
    }
    QStringList shownNames() const { return model.selectorNames(); }
    QStringList rowCaptions() const {
        QStringList captions;
        for (const SelectorRow& row : model.rows())
            captions << (row.blank ? QString() : row.caption);
        return captions;
    }
    // Types a string key by key, as the search box passes keys on.
    void type(const QString& text) {
        for (QChar c : text) {
            // A key is added to the search text only when the model returns PassOn; any other
            // outcome means the model handled the key itself.
            if (model.searchKeyPressed(QString(c), false, false, false, false) ==
                SelectorModel::KeyOutcome::PassOn)
                model.setSearchText(model.searchText() + c);
        }
    }
    void pressEnter() { model.searchKeyPressed(QString(), false, true, false, false); }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock{QDateTime(today(), QTime(20, 0))};
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    FakeSelectorActions actions;
    SelectorModel model{database, settings, clock, actions, notice};
};
