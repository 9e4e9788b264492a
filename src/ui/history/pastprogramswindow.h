#pragma once

#include <QWidget>

class PastProgramsModel;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The "Past Programs" window: the log folder by date or by name, the Programmer of the log
// under the mouse, the chosen log's lines to click into the queue, and Auto-Play.
class PastProgramsWindow : public QWidget {
    Q_OBJECT
public:
    explicit PastProgramsWindow(PastProgramsModel& model, QWidget* parent = nullptr);

    QListWidget* dateList() const { return dateList_; }
    QListWidget* nameList() const { return nameList_; }
    QListWidget* programList() const { return programList_; }
    QLabel* programmerLabel() const { return programmer_; }
    QPushButton* orderButton() const { return order_; }

    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void fill(QListWidget* list, const QStringList& texts, int selected);

    PastProgramsModel& model_;
    QPushButton* order_;
    QLabel* programmer_;
    QStackedWidget* lists_;
    QListWidget* dateList_;
    QListWidget* nameList_;
    QListWidget* programList_;
    bool syncing_ = false;
};
