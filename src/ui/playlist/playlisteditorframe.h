#pragma once

#include <QFrame>
#include <functional>

class EditedPlaylist;
class PlaylistEditorModel;
class PlaylistRowsPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;

// The "Create a Playlist" frame that lies over the Holder while it is open: the rows of the
// playlist being edited with their scroll bar, the counts, the name box with the saved-state
// indicator, the folder of playlists with its file list or Recent list, and the buttons.
// Everything it shows comes from EditedPlaylist and PlaylistEditorModel.
class PlaylistEditorFrame : public QFrame {
    Q_OBJECT
public:
    PlaylistEditorFrame(PlaylistEditorModel& model, QWidget* parent = nullptr);

    // The folder chooser; QFileDialog unless replaced (tests answer it themselves).
    using FolderAsker = std::function<QString(QWidget* parent, const QString& start)>;
    void setFolderAsker(FolderAsker asker) { askFolder_ = std::move(asker); }

    PlaylistRowsPanel* rows() const { return rows_; }
    QScrollBar* scrollBar() const { return scroll_; }
    QLineEdit* nameBox() const { return name_; }
    QLabel* indicator() const { return indicator_; }
    QLabel* dancesQueued() const { return dancesQueued_; }
    QLabel* totalTime() const { return totalTime_; }
    QLabel* hoverBox() const { return hover_; }
    QLabel* folderLabel() const { return folder_; }
    QListWidget* fileList() const { return files_; }
    QListWidget* recentList() const { return recent_; }
    QCheckBox* showRecentBox() const { return showRecent_; }
    QCheckBox* showWideBox() const { return showWide_; }
    QPushButton* folderButton() const { return folderButton_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* autoplayButton() const { return autoplay_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* quitButton() const { return quit_; }
    QPushButton* teaserButton() const { return teaser_; }
    QPushButton* teachingStopButton() const { return teachingStop_; }
    QPushButton* announcementButton() const { return announcement_; }

    // The indicator's colours: yellow new, green saved, red changed.
    static QColor indicatorColour(int savedState);

Q_SIGNALS:
    void autoplayRequested();
    // The pointer is over a row showing this text (the information strip follows).
    void hoverInfoRequested(const QString& text);

private:
    void build();
    void wire();
    void showPlaylist();
    void showLists();
    void showHover(int row);
    void deleteRequested();

    PlaylistEditorModel& model_;
    EditedPlaylist& playlist_;
    FolderAsker askFolder_;
    PlaylistRowsPanel* rows_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* indicator_ = nullptr;
    QLabel* dancesQueued_ = nullptr;
    QLabel* totalTime_ = nullptr;
    QLabel* hover_ = nullptr;
    QLabel* folder_ = nullptr;
    QListWidget* files_ = nullptr;
    QListWidget* recent_ = nullptr;
    QCheckBox* showRecent_ = nullptr;
    QCheckBox* showWide_ = nullptr;
    QPushButton* folderButton_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* autoplay_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* teaser_ = nullptr;
    QPushButton* teachingStop_ = nullptr;
    QPushButton* announcement_ = nullptr;
    // While the frame writes the models' values into its boxes, their change signals are not
    // the user's.
    bool writing_ = false;
};
