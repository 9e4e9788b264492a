/*
 * Loading, saving and the shutdown merge of the settings file, with recovery. LoadSettings reads
 * and parses the file through ReadSettings, which also applies the after-load rules and reports
 * repaired programmer names. A failed read falls into recover(), which sets the bad file aside,
 * copies the backup in once, or else puts the unusable-file defaults in force. Both SaveSettings
 * and MergeSettingsAtExit first write a throwaway test file and check it for zero bytes before
 * writing the real file, then check the real file again. One object carries state across calls:
 * whether the file was read, whether the backup was used, and when the user was last told nothing
 * was found.
 */
#include "core/settingsfile.h"

#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/prompter.h"
#include "core/regularfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Each name is joined to the program folder by path().
constexpr const char* kSettingsName = "dunmo_player.ini";
constexpr const char* kBackupName = "dunmo_player_bu.ini";
constexpr const char* kBadName = "dunmo_player_bad.ini";
constexpr const char* kWriteTestName = "test_file.txt";

// After telling the user that no settings could be found, a second failure soon after (a
// start-up that runs again) goes straight to the defaults without renaming or telling again.
constexpr qint64 kQuietRecoveryMs = 40 * 1000;

// The number tells which check found garbage. Start-up uses 2, the save's write test 1, the exit's
// write test 3, after the save 10, after the merge 11, and at exit 6.
QString debugNumber(int n) {
    return QStringLiteral("Tell DunmoPlayer developers Debug number %1").arg(n);
}

QString garbageAtStartUp() {
    return QStringLiteral("Contents of Ini file are garbage!  Do you remember doing anything "
                          "unusual in the Player before shutting down last time??  ") +
           debugNumber(2);
}

QString wouldBeGarbage(int n) {
    return QStringLiteral("Ini file contents would be garbage!  Do you remember doing anything "
                          "unusual in the Player??  ") +
           debugNumber(n);
}

QString garbageAfterWrite(int n) {
    return QStringLiteral(
               "Contents of Ini file are garbage!  What exact steps did you just do??  ") +
           debugNumber(n);
}

QString garbageAtExit() {
    return QStringLiteral("Contents of Ini file are garbage!  Do you remember doing anything "
                          "unusual in the Player?? ") +
           debugNumber(6);
}

// Shown bare at exit; couldNotSaveFromSetup() adds the Setup screen's advice to it.
const QString kCouldNotSave = QStringLiteral(
    "Could not save .ini file. File locked, read only or another program is accessing the file");

QString couldNotSaveFromSetup() {
    return kCouldNotSave + QStringLiteral(". ") + QStringLiteral("\n\n") +
           QStringLiteral("Please fix the problem. If you hit OK and then exit the setup screen, "
                          "all changes will be discarded");
}

} // namespace

bool IsGarbageFile(const QString& path) {
    // Only a regular file can hold what an interrupted write leaves; a device full of zeros is
    // no settings file at all, which the reading that follows reports.
    RegularFile file(path);
    QByteArray head;
    // A file that cannot be read, or has fewer than ten bytes, is not garbage; for example a
    // nine-byte file of zeros gives false.
    if (!file.read(head, 10) || head.size() < 10)
        return false;
    // A single non-zero byte among the first ten is enough to make it not garbage.
    for (char b : head)
        if (b != 0)
            return false;
    return true;
}

SettingsFile::SettingsFile(QString programFolder, Prompter& prompter, Clock& clock)
    : folder_(std::move(programFolder)), prompter_(prompter), clock_(clock) {}

QString SettingsFile::path(const char* name) const {
    return QDir(folder_).filePath(QString::fromLatin1(name));
}
QString SettingsFile::settingsPath() const {
    return path(kSettingsName);
}
QString SettingsFile::backupPath() const {
    return path(kBackupName);
}
QString SettingsFile::badPath() const {
    return path(kBadName);
}
QString SettingsFile::writeTestPath() const {
    return path(kWriteTestName);
}

SettingsLoadStatus SettingsFile::LoadSettings(Settings& settings) {
    const QString ini = settingsPath();
    // The defaults of a missing file are used only when both are absent. When just the backup
    // exists, the load goes on to the read and, if that fails, to recover(), which can copy the
    // backup in.
    if (!QFileInfo::exists(ini) && !QFileInfo::exists(backupPath())) {
        settings = Settings();
        settingsFileRead_ = false;
        return SettingsLoadStatus::NoSettingsFile;
    }
    // Garbage is only reported here; whether the file is used is decided by the read that follows.
    if (IsGarbageFile(ini))
        prompter_.inform(garbageAtStartUp());
    // Done before ReadSettings so the read sees the repaired line ends.
    TextLines::repairLineEnds(ini);
    Settings loaded;
    // On failure, recover() sets `settings`, except when it reports RecoveredFromBackup, which
    // leaves them untouched.
    if (!ReadSettings(loaded, NameRepairNotice::StartUp))
        return recover(settings);
    settings = std::move(loaded);
    // Set only on this successful path. MergeSettingsAtExit checks for garbage at exit only when
    // this is true.
    settingsFileRead_ = true;
    return SettingsLoadStatus::Loaded;
}

bool SettingsFile::ReadSettings(Settings& settings, NameRepairNotice notice) {
    QStringList lines;
    Settings read;
    // Regions and later lines are read as well. The parse fills the local `read`, so on failure
    // `settings` keeps what it held.
    if (!TextLines::read(settingsPath(), lines) ||
        !SettingsFormat::parse(lines, read, /*readRegions=*/true))
        return false;
    // normalise() returns the indexes of programmer names it changed. They are reported before the
    // result is handed back.
    const QList<int> repaired = SettingsFormat::normalise(read);
    reportRepairedNames(read, repaired, notice);
    settings = std::move(read);
    return true;
}

void SettingsFile::reportRepairedNames(const Settings& settings, const QList<int>& repaired,
                                       NameRepairNotice notice) {
    // The wording depends on the caller: from start-up the user is told to save from the Setup
    // screen, from the Setup screen to save when done.
    const QString tail =
        notice == NameRepairNotice::StartUp
            ? QStringLiteral("] contained illegal character(s) - replaced with hyphen "
                             "temporarily. Bring up setup screen and save")
            : QStringLiteral("] contained illegal character(s) - replaced with hyphen - be sure "
                             "to save when done");
    for (int i : repaired)
        prompter_.inform(QStringLiteral("Programmer name [") + settings.programmerNames[i] + tail);
}

SettingsLoadStatus SettingsFile::recover(Settings& settings) {
    const QDateTime now = clock_.now();
    // Quiet only within 40 s after the last message, counted forward. Shown at 10:00:00 and
    // failing again at 10:00:30 gives 30000 ms, which is quiet: no renaming, no backup, no
    // message. A clock that went back gives a negative span, which is not quiet.
    const bool quiet = cannotFindShownAt_.isValid() && cannotFindShownAt_.msecsTo(now) >= 0 &&
                       cannotFindShownAt_.msecsTo(now) < kQuietRecoveryMs;
    if (!quiet) {
        const QString ini = settingsPath();
        if (QFileInfo::exists(ini)) {
            // The old keepsake is removed first because QFile::rename fails when the target name
            // already exists.
            QFile::remove(badPath());
            QFile::rename(ini, badPath());
        }
        QByteArray backup;
        // backupUsed_ is set before the copy is tried. The backup is therefore offered at most
        // once per object, even if the copy fails. A load rerun after RecoveredFromBackup that
        // fails again then goes to the defaults instead of copying the same backup in again.
        if (!backupUsed_ && QFileInfo::exists(backupPath())) {
            backupUsed_ = true;
            // A backup that cannot be copied in is as good as none.
            if (RegularFile::readAll(backupPath(), backup) && AtomicFile::write(ini, backup)) {
                prompter_.inform(
                    QStringLiteral("Ini file was unusable.  Starting over with backup copy"));
                // The caller reruns the start-up load, which reads the copied-in file.
                return SettingsLoadStatus::RecoveredFromBackup;
            }
        }
        prompter_.inform(QStringLiteral(
            "Cannot find dunmo_player.ini file.   Program will start anyway.  Select 'Setup "
            "Screen' from the 'Options' menu to create one"));
        // Starts the quiet window for a failure that comes again soon.
        cannotFindShownAt_ = clock_.now();
    }
    // Reached both after the message and on the quiet path, so both end with the unusable-file
    // defaults.
    settingsFileRead_ = false;
    settings = Settings::unusableFileDefaults();
    return SettingsLoadStatus::Unusable;
}

SettingsFile::WriteTest SettingsFile::runWriteTest(const Settings& settings, int debugNumber) {
    const QString test = writeTestPath();
    // Only the first two formatted lines, the header and the repertoire captions, are written.
    // That is enough to test a real write without the whole file.
    const QStringList lines = SettingsFormat::format(settings, false).mid(0, 2);
    if (!AtomicFile::write(test, TextLines::join(lines))) {
        // Removes whatever a failed write may have left behind.
        QFile::remove(test);
        return WriteTest::Failed;
    }
    const bool garbage = IsGarbageFile(test);
    // Reported with the caller's number: 1 for the save, 3 for the exit.
    if (garbage)
        prompter_.inform(wouldBeGarbage(debugNumber));
    QFile::remove(test);
    return garbage ? WriteTest::Garbage : WriteTest::Passed;
}

SettingsSaveStatus SettingsFile::SaveSettings(const Settings& settings, bool rememberRepertoire) {
    // The real file is touched only after the test write passed. On garbage, runWriteTest has
    // already informed the user, so nothing more is said.
    switch (runWriteTest(settings, 1)) {
    case WriteTest::Garbage:
        return SettingsSaveStatus::WriteTestFailed;
    case WriteTest::Failed:
        prompter_.inform(couldNotSaveFromSetup());
        return SettingsSaveStatus::WriteFailed;
    case WriteTest::Passed:
        break;
    }
    const QString ini = settingsPath();
    const QByteArray content =
        TextLines::join(SettingsFormat::format(settings, rememberRepertoire));
    if (!AtomicFile::write(ini, content)) {
        prompter_.inform(couldNotSaveFromSetup());
        return SettingsSaveStatus::WriteFailed;
    }
    // Garbage after the real write is reported, but the save still counts as done.
    if (IsGarbageFile(ini))
        prompter_.inform(garbageAfterWrite(10));
    return SettingsSaveStatus::Saved;
}

bool SettingsFile::MergeSettingsAtExit(const Settings& memory, const ExitValues& run) {
    const QString ini = settingsPath();
    // After a first run or a failed load, no garbage check is made at exit.
    if (settingsFileRead_ && IsGarbageFile(ini))
        prompter_.inform(garbageAtExit());

    QStringList asRead;
    Settings fileSettings;
    // Regions are not parsed. Only the lines before them must be valid, because merge rewrites the
    // rest. An unreadable file ends the merge without any message.
    if (!TextLines::read(ini, asRead) ||
        !SettingsFormat::parse(asRead, fileSettings, /*readRegions=*/false))
        return false;

    // The test file is written from the file's own values, not from memory.
    switch (runWriteTest(fileSettings, 3)) {
    case WriteTest::Garbage:
        return false;
    case WriteTest::Failed:
        prompter_.inform(kCouldNotSave);
        return false;
    case WriteTest::Passed:
        break;
    }
    // Built from the lines as read, so values the file holds that merge does not rewrite stay as
    // they were.
    const QByteArray content = TextLines::join(SettingsFormat::merge(asRead, memory, run));
    if (!AtomicFile::write(ini, content)) {
        prompter_.inform(kCouldNotSave);
        return false;
    }
    if (IsGarbageFile(ini))
        prompter_.inform(garbageAfterWrite(11));
    return true;
}
