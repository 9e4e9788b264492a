#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The recheck's progress: how many dances of how many have been checked, and Cancel. The main
// window stays usable behind it; the walk itself runs in small steps between events.
class RecheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit RecheckWindow(QWidget* parent = nullptr);

    // done of total; (0, 0) hides the window.
    void showProgress(int done, int total);

    QProgressBar* bar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }

Q_SIGNALS:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* count_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};
