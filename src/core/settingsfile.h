#pragma once

#include "core/settings.h"
#include "core/settingsformat.h"

#include <QDateTime>
#include <QString>

class Clock;
class Prompter;

// True when the first 10 bytes of the file are all zero bytes: what an interrupted write leaves
// behind. A shorter or missing file is not garbage; whoever reads it next finds the problem.
bool IsGarbageFile(const QString& path);

enum class SettingsLoadStatus {
    Loaded,
    // Neither the settings file nor its backup exists: the first run. Settings hold the
    // defaults of a missing file.
    NoSettingsFile,
    // The file was unusable and the backup has been copied in: run the whole start-up load
    // again, which calls LoadSettings once more. Settings are untouched.
    RecoveredFromBackup,
    // Nothing usable: Settings hold the defaults of an unusable file. Start-up ends without a
    // Programmer or an open database, with the menu "Change Database" disabled, until the
    // Setup screen is saved.
    Unusable,
};

enum class SettingsSaveStatus {
    Saved,
    // The write test produced garbage: the settings file was not touched; the Setup screen hides.
    WriteTestFailed,
    // The file could not be written; the Setup screen stays open so the user can retry.
    WriteFailed,
};

// Where a programmer-name repair is reported from: the start-up read tells the user to save
// from the Setup screen, the Setup screen itself tells them to save when done.
enum class NameRepairNotice { StartUp, SetupScreen };

// The settings file dunmo_player.ini in the program folder, its backup dunmo_player_bu.ini and
// the keepsake of an unusable file, dunmo_player_bad.ini. One object lives for the whole run:
// the recovery remembers whether the backup was used and when the user was last told that no
// settings could be found.
class SettingsFile {
public:
    SettingsFile(QString programFolder, Prompter& prompter, Clock& clock);

    SettingsLoadStatus LoadSettings(Settings& settings);

    // The Setup screen's save: all 52 lines from `settings`. rememberRepertoire is its box
    // "Remember Repertoire settings on exit".
    SettingsSaveStatus SaveSettings(const Settings& settings, bool rememberRepertoire);

    // Shutdown: the file as it stands, with the run-time values written in. Values the running
    // program holds for anything else are not written, so a settings backup restored during the
    // run survives. True when the file was written.
    bool MergeSettingsAtExit(const Settings& memory, const ExitValues& run);

    // Reading for the Setup screen's working copy: the whole file with the rules applied after
    // loading, without any recovery. False when the file cannot be read; `settings` is then
    // left alone.
    bool ReadSettings(Settings& settings, NameRepairNotice notice);

    // Whether a settings file was read at start-up (false after a first run or a failed load).
    bool settingsFileRead() const { return settingsFileRead_; }

    QString settingsPath() const;
    QString backupPath() const;
    QString badPath() const;
    QString writeTestPath() const;

private:
    enum class WriteTest { Passed, Garbage, Failed };
    WriteTest runWriteTest(const Settings& settings, int debugNumber);
    SettingsLoadStatus recover(Settings& settings);
    void reportRepairedNames(const Settings& settings, const QList<int>& repaired,
                             NameRepairNotice notice);
    QString path(const char* name) const;

    QString folder_;
    Prompter& prompter_;
    Clock& clock_;
    bool settingsFileRead_ = false;
    bool backupUsed_ = false;
    QDateTime cannotFindShownAt_;
};
