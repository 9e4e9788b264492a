#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

// A drive and folder list of the Setup screen: the drive box offers the mounted volumes, the
// tree below shows that volume's folders, and a click on a folder chooses it.
class SetupFolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit SetupFolderPicker(const QString& caption, QWidget* parent = nullptr);

    // Shows the folder's drive and selects the folder; a folder that does not exist leaves the
    // list at its drive's top and the stored text as it was.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // Widens the folder list (a width in twips, 15 to a pixel).
    void setListWidthTwips(int twips);

    QCheckBox* showWideBox() const { return showWide_; }

Q_SIGNALS:
    void folderChosen(const QString& folder);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDrives();
    void showDrive(const QString& root);
    void chooseFromList();
    // Selects the chosen folder in the list and scrolls to it. The list loads folders in the
    // background and cannot scroll while hidden, so this is repeated until the folder shows.
    void revealFolder();
    void scheduleReveal();
    void updatePathLabel();

    QLabel* caption_;
    QComboBox* drives_;
    QTreeView* tree_;
    QLabel* path_;
    QCheckBox* showWide_;
    QFileSystemModel* model_;
    QString folder_;
    bool filling_ = false;
    bool revealPending_ = false; // until the Programmer takes over the list
    bool revealScheduled_ = false;
};
