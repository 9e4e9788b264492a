#include "demo/demofolder.h"

#include "core/cp1252.h"
#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/systemclock.h"
#include "demo/democatalogue.h"
#include "demo/demoprogramlogs.h"
#include "demo/tunesynth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

const QString kSettingsFileName = QStringLiteral("dunmo_player.ini");

// The file modules report through message boxes; while the demo is made, their messages become
// the reason the making failed.
class CollectingPrompter : public Prompter {
public:
    void inform(const QString& text) override { texts << text; }
    bool askYesNo(const QString& text, bool) override {
        texts << text;
        return false;
    }
    bool askOkCancel(const QString& text) override {
        texts << text;
        return false;
    }
    QStringList texts;
};

QString folderName(int database) {
    return identityOf(database == Database2 ? Database2 : Database1);
}

// The newest evening that played (or taught) the dance, else the catalogue's own date.
QDate lastDate(const DemoDance& dance, const std::vector<DemoEvening>& evenings, bool taught,
               const QDate& today) {
    int days = taught ? dance.taughtDaysAgo : dance.playedDaysAgo;
    for (const DemoEvening& e : evenings) {
        const QStringList& names = taught ? e.taught : e.played;
        if (e.database == dance.database && names.contains(dance.record.displayName) &&
            (days < 0 || e.daysAgo < days))
            days = e.daysAgo;
    }
    return days < 0 ? DanceRecord::neverDate() : today.addDays(-days);
}

// Makes the demo, and takes back every file it made when a step fails, so that a failed demo
// never passes for a data folder. Files it did not make are never touched: every target is
// checked before the first is written.
class DemoMaker {
public:
    DemoMaker(QString dir, const QDate& today) : dir_(std::move(dir)), today_(today) {}

    ~DemoMaker() {
        if (!done_)
            for (const QString& path : claimed_)
                QFile::remove(path);
    }

    bool run() {
        if (!checkPath())
            return false;
        settings_ = DemoCatalogue::settings(today_.year());
        for (DatabaseIndex db : {Database1, Database2}) {
            settings_.musicFolder[db] = QDir::toNativeSeparators(musicFolder(db));
            settings_.playedLogFolder[db] = QDir::toNativeSeparators(logFolder(db));
        }
        const std::vector<DemoEvening> evenings = DemoCatalogue::evenings();
        dances_ = DemoCatalogue::dances();
        for (DemoDance& d : dances_) {
            d.record.lastPlayed = lastDate(d, evenings, false, today_);
            d.record.lastTaught = lastDate(d, evenings, true, today_);
            d.record.fileName =
                d.fileBase + QLatin1Char('.') + AudioFileWriter::extension(d.format);
            d.record.folder = QDir::toNativeSeparators(musicFolder(d.database));
            settings_.yearSliderMax[d.database] =
                std::max<int>(settings_.yearSliderMax[d.database], d.record.yearReleased);
        }
        logs_ =
            DemoProgramLogs::runs(evenings, {logFolder(Database1), logFolder(Database2)}, today_);

        // Every file is claimed before the first is written, so a folder in the way is found
        // before any work is done. The settings come last: until they exist, the folder is no
        // data folder.
        done_ = claimAll() && makeFolders() && makeAllMusic() && saveDatabase(Database1) &&
                saveDatabase(Database2) && writeLogs() && saveSettings();
        return done_;
    }

    const QString& error() const { return error_; }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    QString musicFolder(int db) const { return DemoFolder::musicFolder(dir_, db); }
    QString logFolder(int db) const { return DemoFolder::logFolder(dir_, db); }
    static QString musicPath(const DemoDance& d) {
        return QDir(QDir::fromNativeSeparators(d.record.folder)).filePath(d.record.fileName);
    }
    QString databasePath(DatabaseIndex db) const {
        return QDir(dir_).filePath(DanceDatabase::databaseFileName(db));
    }
    QString settingsPath() const { return QDir(dir_).filePath(kSettingsFileName); }

    // The data files hold their paths in Windows-1252; a folder they cannot name would leave
    // every dance of the demo missing.
    bool checkPath() {
        if (Cp1252::canEncode(dir_))
            return true;
        return fail(QStringLiteral("The demo cannot be made in %1: the data files cannot store "
                                   "the characters of its path.")
                        .arg(dir_));
    }

    bool claimAll() {
        for (const QString& path :
             {settingsPath(), databasePath(Database1), databasePath(Database2)})
            if (QFileInfo::exists(path))
                return fail(QStringLiteral("%1 already holds %2; the demo is only made in a "
                                           "folder without settings or databases.")
                                .arg(dir_, QFileInfo(path).fileName()));
        for (const DemoDance& d : dances_)
            if (!claim(musicPath(d)))
                return false;
        for (const auto& run : logs_)
            if (!claimed_.contains(run.path()) && !claim(run.path()))
                return false;
        return claim(databasePath(Database1)) && claim(databasePath(Database2)) &&
               claim(settingsPath());
    }

    bool makeFolders() {
        for (DatabaseIndex db : {Database1, Database2})
            for (const QString& folder : {musicFolder(db), logFolder(db)})
                if (!QDir().mkpath(folder))
                    return fail(QStringLiteral("Cannot create the folder %1.").arg(folder));
        return true;
    }

    static QString reason(const CollectingPrompter& prompter, const QString& path) {
        if (prompter.texts.isEmpty())
            return QStringLiteral("Cannot write %1.").arg(path);
        return path + QStringLiteral(": ") + prompter.texts.join(QLatin1Char('\n'));
    }

    // The demo never replaces a file it did not make.
    bool claim(const QString& path) {
        if (QFileInfo::exists(path))
            return fail(
                QStringLiteral("%1 already exists; the demo does not replace it.").arg(path));
        claimed_ << path;
        return true;
    }

    static bool makeMusic(DemoDance& dance, QString* error) {
        const std::vector<float> samples = TuneSynth::render(dance.tune, dance.sampleRate);
        dance.record.durationSeconds = double(samples.size() / 2) / dance.sampleRate;
        return AudioFileWriter::write(musicPath(dance), dance.format, samples, dance.sampleRate,
                                      error);
    }

    // Each tune is independent of the others: they are made on every core, as the first start
    // waits for them.
    bool makeAllMusic() {
        std::vector<QString> errors(dances_.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i; (i = next++) < dances_.size();)
                if (!makeMusic(dances_[i], &errors[i]))
                    next = dances_.size(); // one failure is enough to give up
        };
        const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(work);
        work();
        for (std::thread& w : workers)
            w.join();
        for (const QString& e : errors)
            if (!e.isEmpty())
                return fail(e);
        return true;
    }

    bool saveDatabase(DatabaseIndex db) {
        CollectingPrompter prompter;
        SilentNoticeBoard notice;
        SystemClock clock;
        DanceDatabase database(dir_, prompter, notice, clock);
        database.setIdentity(db);
        for (const DemoDance& d : dances_)
            if (d.database == db)
                database.records().push_back(d.record);
        database.SortDatabase();
        if (database.SaveDatabase(false) != SaveResult::Saved)
            return fail(reason(prompter, database.databasePath()));
        return true;
    }

    bool writeLogs() {
        for (const auto& run : logs_)
            if (!ProgramLog::append(run.folder, run.day, run.block, nullptr, &error_))
                return false;
        return true;
    }

    bool saveSettings() {
        CollectingPrompter prompter;
        SystemClock clock;
        SettingsFile file(dir_, prompter, clock);
        const auto status = file.SaveSettings(settings_, /*rememberRepertoire=*/true);
        if (status != SettingsSaveStatus::Saved || !prompter.texts.isEmpty())
            return fail(reason(prompter, file.settingsPath()));
        // A save marks the repertoire boxes as remembered with a placeholder that the exit
        // replaces by the boxes ticked; the demo starts as if it had been left with none ticked,
        // so that a new user sees every dance.
        if (!file.MergeSettingsAtExit(settings_, ExitValues::from(settings_)) ||
            !prompter.texts.isEmpty())
            return fail(reason(prompter, file.settingsPath()));
        return true;
    }

    QString dir_;
    QDate today_;
    Settings settings_;
    std::vector<DemoDance> dances_;
    std::vector<DemoProgramLogs::Run> logs_;
    // Files this run may create; on failure, those that exist are removed again.
    QStringList claimed_;
    QString error_;
    bool done_ = false;
};

} // namespace

QString DemoFolder::musicFolder(const QString& dir, int database) {
    return QDir(dir).filePath(QStringLiteral("music/") + folderName(database));
}

QString DemoFolder::logFolder(const QString& dir, int database) {
    return QDir(dir).filePath(QStringLiteral("logs/") + folderName(database));
}

bool DemoFolder::make(const QString& dir, const QDate& today, QString* error) {
    DemoMaker maker(QDir::cleanPath(QFileInfo(dir).absoluteFilePath()), today);
    if (maker.run())
        return true;
    if (error)
        *error = maker.error();
    return false;
}
