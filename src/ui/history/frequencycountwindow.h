/*
 * Declares the Frequency Count window, which reads and writes a FrequencyCountModel it does not
 * own and exposes its widgets through accessors. sync copies the model into the widgets, and
 * syncing_ marks that copy so the widgets' change signals do not write back into the model.
 */
#pragma once

#include <QWidget>
#include <array>

class FrequencyCountModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The " Frequency Count-er" window: the period, the weekday filter, the log folder's files,
// Go with its progress, the result and Save.
class FrequencyCountWindow : public QWidget {
    Q_OBJECT
public:
    explicit FrequencyCountWindow(FrequencyCountModel& model, QWidget* parent = nullptr);

    QLineEdit* dateBox(int i) const { return boxes_[std::size_t(i)]; }
    QCheckBox* weekdayBox(int day) const { return weekdays_[std::size_t(day - 1)]; }
    QListWidget* fileList() const { return files_; }
    QPlainTextEdit* resultBox() const { return result_; }
    QLabel* headingLabel() const { return heading_; }
    QLabel* filesEvaluatedLabel() const { return evaluated_; }
    QLabel* totalDancesLabel() const { return total_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* saveButton() const { return save_; }
    QProgressBar* progressBar() const { return progress_; }

    void sync();

private:
    FrequencyCountModel& model_;
    // Twelve date boxes, six per row, indexed half * 6 + digit, with From first.
    std::array<QLineEdit*, 12> boxes_{};
    // Indexed by weekday minus one; weekdayBox takes the weekday number, 1 to 7.
    std::array<QCheckBox*, 7> weekdays_{};
    QLabel* folder_;
    QListWidget* files_;
    QLabel* heading_;
    QPlainTextEdit* result_;
    QLabel* evaluated_;
    QLabel* total_;
    QPushButton* go_;
    QPushButton* save_;
    QProgressBar* progress_;
    bool syncing_ = false;
};
