#pragma once

#include <QWidget>

class DanceEditorModel;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;

// "Location of music files:": a folder tree and a list of the folder's music files (the file
// list's patterns), with the recent list that "Show &Recent" puts in its place. Drives appear
// only where the platform has them.
class DanceEditorFilePanel : public QWidget {
    Q_OBJECT
public:
    explicit DanceEditorFilePanel(DanceEditorModel& model, QWidget* parent = nullptr);

    void sync();
    // Re-reads the folder tree and the file list ("Refresh").
    void refresh();

private:
    void folderActivated(const QModelIndex& index);
    void fileActivated(const QModelIndex& index);
    void showFolder(const QString& path);

    DanceEditorModel& model_;
    QFileSystemModel* folders_;
    QFileSystemModel* files_;
    QTreeView* folderTree_;
    QListView* fileList_;
    QListWidget* recentList_;
    QCheckBox* showRecent_;
    QCheckBox* showWide_;
    QPushButton* refresh_;
    QString shownFolder_;
    QString pendingFolder_;
    bool syncing_ = false;
};
