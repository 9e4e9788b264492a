#pragma once

#include "core/dancedatabase.h"
#include "core/settings.h"
#include "editorfakes.h"
#include "fakeplayer.h"
#include "maintenance/danceeditormodel.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

// The dance editor over a database in a temporary program folder, with the fake player, a fake
// queue and Holder, and a virtual clock. Music files are real (tiny) files under "music", so
// that the editor's file checks see them; the fake player reports the lengths set here.
class EditorFixture : public ::testing::Test {
protected:
    static QDate today() { return QDate(2025, 6, 1); }

    EditorFixture() {
        settings.musicFolder[Database1] = music();
        QDir().mkpath(music());
        player.setDefaultDuration(200.5);
    }

    QString music(const QString& relative = QString()) const {
        const QString base = folder.file(QStringLiteral("music"));
        return relative.isEmpty() ? base : QDir(base).filePath(relative);
    }

    // A file under music/ with the length the player will report for it.
    QString musicFile(const QString& relative, double seconds, const QByteArray& bytes = "RIFF") {
        const QString path = music(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        player.setDuration(path, seconds);
        return path;
    }

    static DanceRecord dance(const QString& name, const QString& folderPath, double seconds = 200) {
        DanceRecord d;
        d.displayName = name;
        d.fileName = name + QStringLiteral(".mp3");
        d.folder = folderPath;
        d.durationSeconds = seconds;
        d.country = QStringLiteral("Romania");
        d.complexity = 2;
        d.danceType = 3;
        d.energy = 2;
        d.style = 1;
        d.volumeAdjust = -500;
        return d;
    }

    // Records go in as given; give them in sorted order.
    void load(const std::vector<DanceRecord>& records) {
        database.records() = records;
        for (const DanceRecord& d : records) {
            database.addCountry(d.country);
            database.addChoreographer(d.choreographer);
        }
        selector.databaseOpened();
        selector.RefreshSelector();
    }
    // Dances "Dance 00" ... in order, files under music/.
    void loadNumbered(int n) {
        std::vector<DanceRecord> records;
        for (int i = 0; i < n; ++i)
            records.push_back(
                dance(QStringLiteral("Dance %1").arg(i, 2, 10, QLatin1Char('0')), music()));
        load(records);
    }

    void openOn(const QString& name) {
        DanceEditorRequest request;
        request.databaseIndex = database.FindDance(name);
        request.selectorNames = selector.selectorNames();
        request.selectorPosition = int(request.selectorNames.indexOf(name));
        request.scrollPosition = selector.scrollPosition();
        request.foundCount = selector.foundCount();
        ASSERT_TRUE(editor.openUpdate(request));
    }

    // Typing into a box that has the focus.
    void typeName(const QString& text) {
        editor.setNameBoxFocused(true);
        editor.nameChanged(text);
        editor.nameKeyReleased();
        editor.setNameBoxFocused(false);
    }

    const DanceRecord& record(const QString& name) const {
        const int i = database.FindDance(name);
        EXPECT_LT(i, database.count()) << name.toStdString();
        return database[std::min(i, database.count() - 1)];
    }
    QStringList names() const {
        QStringList list;
        for (const DanceRecord& r : database.records())
            list << r.displayName;
        return list;
    }
    // What a fresh load of the database file holds.
    std::vector<DanceRecord> savedRecords() {
        ScriptedPrompter quiet;
        RecordingNoticeBoard board;
        DanceDatabase reread(folder.path(), quiet, board, clock);
        reread.LoadDatabase(true);
        return reread.records();
    }
    QString editedName() const { return editor.state().nameText; }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock{QDateTime(today(), QTime(20, 0))};
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    IdleSelectorActions actions;
    SelectorModel selector{database, settings, clock, actions, notice};
    FakePlayer player;
    FakeEditorHost host;
    DanceEditorModel editor{database, settings, selector, player,
                            prompter, clock,    host,     folder.path()};
};
