#pragma once

#include <QWidget>

class LostMusicSearch;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class SetupFolderPicker;

// "Find Dances": the lost-music search over a folder tree the Programmer picks. Not modal; the
// run takes dances in slices of about 30 ms, so the window repaints and Cancel stays usable.
class FindDancesWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString explanation = QStringLiteral(
        "This tool willl examine your dance database file.  If dances are not where the database "
        "file believes they are, a search (starting at the level specified at the left) will "
        "begin.   If the dance is found, the database file will be updated.");

    FindDancesWindow(LostMusicSearch& search, QWidget* parent = nullptr);
    ~FindDancesWindow() override;

    // Shows the window as loaded afresh: status empty, closing button "Cancel".
    void open(const QString& startFolder);

    SetupFolderPicker* startingFolder() const { return picker_; }
    QPushButton* doItButton() const { return doIt_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* statusLine() const { return status_; }
    QProgressBar* progressBar() const { return bar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void doIt();
    void takeSteps();
    void setStatus(const QString& text);

    LostMusicSearch& search_;
    SetupFolderPicker* picker_;
    QPushButton* doIt_;
    QPushButton* close_;
    QLabel* status_;
    QProgressBar* bar_;
    QTimer* timer_;
};
