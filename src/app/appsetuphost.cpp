/*
 * Applies each Setup screen change to the running program. A handler first writes the new value
 * into the shared Settings and updates the SelectorModel or SessionController where needed. It
 * then calls the matching hook, if one is set. applySavedSettings replaces the whole Settings but
 * keeps the record of which database is open.
 */
#include "app/appsetuphost.h"

#include "ui/queue/dragicons.h"

#include "core/sessioncontroller.h"
#include "selector/selectormodel.h"

AppSetupHost::AppSetupHost(Settings& settings, SessionController& session, SelectorModel& selector)
    : settings_(settings), session_(session), selector_(selector) {}

std::optional<DatabaseIndex> AppSetupHost::openDatabase() const {
    // With no database open the answer is empty, whatever index the settings still hold.
    if (!session_.databaseOpen())
        return std::nullopt;
    return settings_.openDatabase;
}

void AppSetupHost::pauseChanged(double seconds) {
    // The pause is not stored here; only the hook receives it.
    if (hooks_.pauseChanged)
        hooks_.pauseChanged(seconds);
}

void AppSetupHost::teaserTimesChanged(double playSeconds, double holdoffSeconds) {
    // Both times are stored before the hook runs, so a hook that reads Settings already sees them.
    settings_.teaserPlaySeconds = playSeconds;
    settings_.teaserHoldoffSeconds = holdoffSeconds;
    if (hooks_.teaserTimesChanged)
        hooks_.teaserTimesChanged(playSeconds, holdoffSeconds);
}

void AppSetupHost::autoTeachingDateChanged(bool on) {
    // Stored as the integer 1 or 0.
    settings_.autoTeachingDate = on ? 1 : 0;
}

void AppSetupHost::duplicateWarningChanged(bool on) {
    selector_.setDuplicateWarning(on);
    if (hooks_.duplicateWarningChanged)
        hooks_.duplicateWarningChanged(on);
}

void AppSetupHost::colourByDifficultyChanged(bool on) {
    // The setting keeps one bit per database: 2 for Database1 and 1 for any other. For example,
    // with a value of 3, turning Database1 off gives 3 & ~2 = 1, and turning the other on again
    // leaves 1 | 1 = 1.
    const int bit = settings_.openDatabase == Database1 ? 2 : 1;
    settings_.colourByDifficulty =
        on ? (settings_.colourByDifficulty | bit) : (settings_.colourByDifficulty & ~bit);
    selector_.SelectorTooltips();
}

void AppSetupHost::displayOptionsChanged(const DisplayOptions& options, bool relayout) {
    // Only bit 0 of displayFlags carries showsComplexity and the other bits are kept: flags 6 with
    // complexity on become (6 & ~1) | 1 = 7.
    settings_.displayFlags = (settings_.displayFlags & ~1) | (options.showsComplexity ? 1 : 0);
    settings_.hideLegend = options.hideLegend;
    settings_.higherContrast = options.higherContrast;
    settings_.showDurationOnDisplay = options.showDuration;
    if (hooks_.displayOptionsChanged)
        hooks_.displayOptionsChanged(options, relayout);
}

void AppSetupHost::dragIconChanged(int index) {
    settings_.dragIconIndex = index;
    // Stored for the next run and made current at once, so the next drag uses the new icon.
    DragIcons::setCurrent(index);
}

void AppSetupHost::musicFolderChanged(DatabaseIndex db, const QString& folder) {
    // Each database keeps its own music folder, indexed by db.
    settings_.musicFolder[db] = folder;
}

void AppSetupHost::cdDriveChanged(const QString& drive) {
    settings_.cdDrive = drive;
}

void AppSetupHost::applySavedSettings(const Settings& saved) {
    // The saved settings may record another database, so the index of the open one is kept across
    // the copy.
    const DatabaseIndex open = settings_.openDatabase;
    settings_ = saved;
    settings_.openDatabase = open;
    if (hooks_.afterSave)
        hooks_.afterSave();
}

void AppSetupHost::reopenDatabase() {
    // Does nothing when no database is open; otherwise it reopens the database that the settings
    // name.
    if (session_.databaseOpen())
        session_.reopenDatabase(settings_.openDatabase);
}

void AppSetupHost::showChooser() {
    session_.showChooserAfterFirstSave();
}
