/*
 * Backs the "Create a Playlist" frame: whether it is open, the chosen folder with its file and
 * recent lists, and the commands that load, save and delete playlist files for EditedPlaylist.
 * open resets the folder to the program folder and refreshes the lists. refresh reads the folder's
 * names and, when Show Recent is on, the recent names under a "Thinking" notice, then emits
 * listsChanged. OpenPlaylist and SavePlaylist move entries between PlaylistFile and the edited
 * playlist and set its saved indicator, reading the database identity callback each time, so a
 * file from another database is flagged on open.
 */
#include "playlist/playlisteditormodel.h"

#include "core/noticeboard.h"
#include "core/prompter.h"
#include "core/regularfile.h"
#include "playlist/editedplaylist.h"
#include "playlist/playlistfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString PlaylistEditorModel::title = QStringLiteral("Create a Playlist");
const QString PlaylistEditorModel::unsavedQuestion =
    QStringLiteral("You have unsaved edits.  Do you want an opportunity to save this playlist "
                   "before exiting?");
const QString PlaylistEditorModel::fileGoneMessage =
    QStringLiteral("That file no longer exists.\nWas it renamed? Hit Refresh button");
const QString PlaylistEditorModel::cannotLoadMessage =
    QStringLiteral("Cannot load. File locked or another program is accessing this file");
const QString PlaylistEditorModel::loadErrorMessage =
    QStringLiteral("There was an error loading the playlist file. Please check it");
const QString PlaylistEditorModel::noNameMessage = QStringLiteral("Please specify a file name");
const QString PlaylistEditorModel::illegalNameMessage =
    QStringLiteral("Error: Playlist name contains illegal character(s) for filenames");
const QString PlaylistEditorModel::leadingStopRemovedOnSave =
    QStringLiteral("STOP or ANNOUNCEMENT removed from first postion before the save, as this is "
                   "not allowed in the first position");
const QString PlaylistEditorModel::cannotDeleteMessage =
    QStringLiteral("Cannot delete. File locked, read-only, or another program is accessing this "
                   "file");
const QString PlaylistEditorModel::thinkingNotice = QStringLiteral("... Thinking ... thinking ...");

PlaylistEditorModel::PlaylistEditorModel(EditedPlaylist& playlist, Prompter& prompter,
                                         NoticeBoard& notice, QString programFolder,
                                         std::function<QString()> databaseIdentity, QObject* parent)
    : QObject(parent), playlist_(playlist), prompter_(prompter), notice_(notice),
      programFolder_(std::move(programFolder)), databaseIdentity_(std::move(databaseIdentity)),
      folder_(programFolder_) {}

void PlaylistEditorModel::toggle() {
    if (open_)
        quit();
    else
        open();
}

void PlaylistEditorModel::open() {
    folder_.setPath(programFolder_);
    open_ = true;
    refresh();
    Q_EMIT openChanged(true);
}

// A Yes to the unsaved question means the user wants to save, so the frame stays open and false is
// returned; a No discards by setting the indicator to New before closing.
bool PlaylistEditorModel::quit() {
    if (playlist_.hasUnsavedEdits()) {
        if (prompter_.askYesNo(unsavedQuestion))
            return false;
        playlist_.setSavedState(EditedPlaylist::SavedState::New);
    }
    close();
    return true;
}

// Returns at once when already closed, so openChanged and the focus request are not sent twice.
void PlaylistEditorModel::close() {
    if (!open_)
        return;
    open_ = false;
    Q_EMIT openChanged(false);
    Q_EMIT searchFocusRequested();
}

void PlaylistEditorModel::setFolder(const QString& path) {
    folder_.setPath(path);
    refresh();
}

void PlaylistEditorModel::setShowRecent(bool shown) {
    showRecent_ = shown;
    refresh();
}

void PlaylistEditorModel::setShowWide(bool wide) {
    showWide_ = wide;
    Q_EMIT listsChanged();
}

void PlaylistEditorModel::refresh() {
    files_ = folder_.fileNames();
    if (showRecent_)
        fillRecent();
    Q_EMIT listsChanged();
}

// The small message box stays up only while recentNames runs.
void PlaylistEditorModel::fillRecent() {
    notice_.smallMsgBoxOn(thinkingNotice, false);
    recent_ = folder_.recentNames();
    notice_.smallMsgBoxOff();
}

QString PlaylistEditorModel::databaseWarning(const QString& fileIdentity) const {
    static_cast<void>(fileIdentity);
    return QStringLiteral("Warning, you are currently using database ") + databaseIdentity_() +
           QStringLiteral("\n. However you saved this program from your other database.\n"
                          "Only dances that overlap both databases will be playable");
}

// The file is checked before the unsaved question, so a vanished file is reported without asking.
// Past the question the playlist is emptied and marked Saved, and the name box gets the file name
// minus its last four characters ("Friday.ppl" gives "Friday"), marked as filled by the program
// rather than typed.
void PlaylistEditorModel::OpenPlaylist(const QString& fileName) {
    const std::optional<QString> path = folder_.fileNamed(fileName);
    if (!path || !QFileInfo(*path).isFile()) {
        prompter_.inform(fileGoneMessage);
        return;
    }
    if (playlist_.hasUnsavedEdits() && prompter_.askYesNo(unsavedQuestion))
        return;
    playlist_.replaceEntries({});
    playlist_.setSavedState(EditedPlaylist::SavedState::Saved);
    playlist_.setName(fileName.chopped(std::min<qsizetype>(4, fileName.size())), false);
    playlist_.clearNameTyped();

    const PlaylistFile::Contents contents = PlaylistFile::read(*path);
    // A file that could not be read leaves the playlist empty; a bad line keeps the entries read
    // before it and reports the file and line number.
    if (contents.status == PlaylistFile::Status::Missing) {
        prompter_.inform(cannotLoadMessage);
    } else {
        // An empty identity in the file brings no warning; only a different non-empty one does.
        if (!contents.databaseIdentity.isEmpty() &&
            contents.databaseIdentity != databaseIdentity_())
            prompter_.inform(databaseWarning(contents.databaseIdentity));
        playlist_.replaceEntries(contents.entries);
        if (contents.status == PlaylistFile::Status::BadLine) {
            prompter_.inform(loadErrorMessage + QStringLiteral("\n\n%1, line %2")
                                                    .arg(QDir::toNativeSeparators(*path))
                                                    .arg(contents.badLine));
        }
    }
    // An empty result, whether from an unreadable, bad or empty file, is passed to clear as well.
    if (playlist_.isEmpty())
        playlist_.clear();
    Q_EMIT searchFocusRequested();
}

// The strip repeats so stacked extensions go too: " Friday.PPL.ppl " becomes "Friday"; trimming
// after each chop removes spaces left before the next extension.
QString PlaylistEditorModel::cleanName(const QString& typed) {
    QString name = typed.trimmed();
    while (name.endsWith(PlaylistFolder::extension, Qt::CaseInsensitive))
        name = name.chopped(PlaylistFolder::extension.size()).trimmed();
    return name;
}

// Control characters are caught by Unicode category, so a tab or newline in the name counts as
// illegal.
bool PlaylistEditorModel::hasIllegalCharacter(const QString& name) {
    static const QString illegal = QStringLiteral("/:*<>|?\\\"");
    for (const QChar c : name) {
        if (illegal.contains(c) || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Checks run in order: empty name, illegal characters (which also empty the name box), a cleaned
// name the folder maps to a path, an empty playlist, then an existing file. The overwrite question
// is asked only for a typed name, so a playlist opened from a file saves back over it without
// asking.
bool PlaylistEditorModel::SavePlaylist() {
    if (playlist_.name().trimmed().isEmpty()) {
        prompter_.inform(noNameMessage);
        return false;
    }
    if (hasIllegalCharacter(playlist_.name())) {
        prompter_.inform(illegalNameMessage);
        playlist_.setName(QString(), false);
        return false;
    }
    // The name is cleaned before anything is asked, so the file that is asked about is the
    // file that is written ("Friday.ppl" typed writes and asks about Friday.ppl).
    const QString name = cleanName(playlist_.name());
    const std::optional<QString> path = folder_.fileOf(name);
    if (name.isEmpty() || !path) {
        prompter_.inform(noNameMessage);
        return false;
    }
    if (playlist_.isEmpty() &&
        !prompter_.askYesNo(QStringLiteral("There are no dances in the playlist. Do you wish to "
                                           "proceed to save the file and wipe out what's in ") +
                                name + QStringLiteral(".ppl?"),
                            false))
        return false;
    if (playlist_.nameTyped() && QFileInfo::exists(*path) &&
        !prompter_.askYesNo(
            name + QStringLiteral(".ppl already exists; do you still want to save?"), false))
        return false;
    playlist_.clearNameTyped();
    // The leading stop is dropped only after every question, so cancelling leaves the playlist
    // untouched.
    if (playlist_.dropLeadingStop())
        prompter_.inform(leadingStopRemovedOnSave);
    playlist_.setName(name, false);

    QString error;
    const bool written =
        PlaylistFile::write(*path, databaseIdentity_(), playlist_.entries(), &error);
    // When the write fails, OK on the question discards the changes by marking the playlist Saved,
    // so Quit no longer asks; Cancel leaves it Changed. Either way false is returned.
    if (written) {
        playlist_.setSavedState(EditedPlaylist::SavedState::Saved);
    } else if (prompter_.askOkCancel(
                   QStringLiteral("Cannot save. File locked, read-only, or another program is "
                                  "accessing this file. \n\nIs it OK to discard these changes "
                                  "(you can save them under a different name if you like), or do "
                                  "you wish to Cancel saving until you can fix the problem?"))) {
        playlist_.setSavedState(EditedPlaylist::SavedState::Saved);
    }
    // Refreshed after a failure too, and after a success so a newly written file appears in the
    // list.
    refresh();
    Q_EMIT searchFocusRequested();
    return written;
}

// Works on the name exactly as typed, without cleanName, and returns false without a message when
// the name is empty or the folder holds no such file.
bool PlaylistEditorModel::deleteNamedPlaylist() {
    const QString typed = playlist_.name();
    if (typed.trimmed().isEmpty())
        return false;
    if (hasIllegalCharacter(typed)) {
        prompter_.inform(illegalNameMessage);
        return false;
    }
    const std::optional<QString> path = folder_.fileOf(typed);
    if (!path || !QFileInfo(*path).isFile())
        return false;
    if (!prompter_.askYesNo(QStringLiteral("Do you wish to delete ") + typed + QLatin1Char('?')))
        return false;
    // Into the desktop's trash, never erased: a playlist deleted by mistake can be put back.
    const bool readable = RegularFile(*path).isOpen();
    // The file must open through RegularFile before it is moved; either failure gives the same
    // message and leaves the lists and the name box as they were.
    if (!readable || !QFile::moveToTrash(*path)) {
        prompter_.inform(cannotDeleteMessage);
        return false;
    }
    refresh();
    playlist_.setName(QString(), false);
    return true;
}

// Unlike Open and Quit, clearing asks nothing even when edits are unsaved.
void PlaylistEditorModel::clearPlaylist() {
    playlist_.clear();
    Q_EMIT searchFocusRequested();
}
