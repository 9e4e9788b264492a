#pragma once

#include "playlist/playlistfolder.h"

#include <QObject>
#include <QStringList>
#include <functional>

class EditedPlaylist;
class NoticeBoard;
class Prompter;

// The "Create a Playlist" frame as a model: whether it is open, the folder and its file lists,
// "Show &Recent" and "Show &Wide", and the commands that touch playlist files (open, save,
// delete) or end the editing (Clear, Quit). The entries themselves live in EditedPlaylist.
class PlaylistEditorModel : public QObject {
    Q_OBJECT
public:
    static const QString title;
    static const QString unsavedQuestion;
    static const QString fileGoneMessage;
    static const QString cannotLoadMessage;
    static const QString loadErrorMessage;
    static const QString noNameMessage;
    static const QString illegalNameMessage;
    static const QString leadingStopRemovedOnSave;
    static const QString cannotDeleteMessage;
    static const QString thinkingNotice;
    static constexpr int kNarrowListTwips = 1575;
    static constexpr int kWideListTwips = 4200;

    // programFolder: where the folder chooser starts; databaseIdentity: the open database's
    // identity, written into and compared with the files' first line.
    PlaylistEditorModel(EditedPlaylist& playlist, Prompter& prompter, NoticeBoard& notice,
                        QString programFolder, std::function<QString()> databaseIdentity,
                        QObject* parent = nullptr);

    EditedPlaylist& playlist() { return playlist_; }
    bool isOpen() const { return open_; }
    // The menu entry: opens the frame, or runs "&Quit" when it is open.
    void toggle();
    void open();
    // "&Quit"; false when the user chose to stay and save.
    bool quit();
    // Closes without a question (Autoplay).
    void close();

    QString folder() const { return folder_.path(); }
    void setFolder(const QString& path);
    const QStringList& fileNames() const { return files_; }
    const QStringList& recentNames() const { return recent_; }
    bool showRecent() const { return showRecent_; }
    void setShowRecent(bool shown);
    bool showWide() const { return showWide_; }
    void setShowWide(bool wide);
    int listWidthTwips() const { return showWide_ ? kWideListTwips : kNarrowListTwips; }
    // "Refresh Directory".
    void refresh();

    // OpenPlaylist: a click on a name in the file list or the Recent list.
    void OpenPlaylist(const QString& fileName);
    // SavePlaylist ("Save &Playlist"); true when the file was written.
    bool SavePlaylist();
    // A right click on the name box; true when a file went to the trash.
    bool deleteNamedPlaylist();
    // "Clear Playlist".
    void clearPlaylist();

    // The name as it is written: trimmed, without trailing ".ppl"s.
    static QString cleanName(const QString& typed);
    // True when the name holds a character a file name may not: / : * < > | ? \ " or a
    // control character.
    static bool hasIllegalCharacter(const QString& name);

Q_SIGNALS:
    void openChanged(bool open);
    // The folder, its lists or the two check boxes changed.
    void listsChanged();
    void searchFocusRequested();

private:
    void fillRecent();
    QString databaseWarning(const QString& fileIdentity) const;

    EditedPlaylist& playlist_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    QString programFolder_;
    std::function<QString()> databaseIdentity_;
    PlaylistFolder folder_;
    QStringList files_;
    QStringList recent_;
    bool open_ = false;
    bool showRecent_ = false;
    bool showWide_ = false;
};
