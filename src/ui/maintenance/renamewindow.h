#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class SetupFolderPicker;

// "Rename or move a dance on your computer": the old name and folder, the new name and folder,
// and the two buttons. It only collects the Programmer's choice; the rename is done by whoever
// listens to makeChangeRequested.
class RenameWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString note = QStringLiteral(
        "Note:  Be careful if you are using both databases in this program and this dance "
        "appears in both of them.  Updating the dance here will NOT update the other database.  "
        "You will have to open the second database, remove the old name and add it back using "
        "its new name and path.");

    explicit RenameWindow(QWidget* parent = nullptr);

    void open(const QString& fileName, const QString& folder);

    QString oldFileName() const;
    QString newFileName() const;
    QString newFolder() const;

    QLineEdit* newNameBox() const { return newName_; }
    SetupFolderPicker* newPath() const { return newPath_; }
    QPushButton* makeChangeButton() const { return makeChange_; }
    QPushButton* quitButton() const { return quit_; }

Q_SIGNALS:
    void makeChangeRequested();
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* oldName_;
    QLabel* oldPath_;
    QLineEdit* newName_;
    SetupFolderPicker* newPath_;
    QPushButton* makeChange_;
    QPushButton* quit_;
};
