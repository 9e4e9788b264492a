#pragma once

#include <QWidget>
#include <array>

class ChooserModel;
class QLabel;
class QPushButton;

// `Form3`: today's Programmer and the database to open. Renders a ChooserModel; the buttons
// and the close box are reported as signals.
class ChooserWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChooserWindow(const ChooserModel& model, QWidget* parent = nullptr);
    void sync();
    // Closing from code (the sequence hides the chooser) is not the user's close box.
    void hideQuietly();

Q_SIGNALS:
    void programmerChosen(int index);
    void databaseChosen(int index);
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const ChooserModel& model_;
    QLabel* heading_;
    QLabel* line_;
    std::array<QPushButton*, 16> programmers_{};
    std::array<QPushButton*, 2> databases_{};
    bool hidingQuietly_ = false;
};
