#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class TabEditorModel;

// The "Tab Editor" window: the tab files on the left, eight rows of position and label on the
// right, "&Save" and "Save and &Exit".
class TabEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit TabEditorWindow(TabEditorModel& model, QWidget* parent = nullptr);

    // Lists the files afresh and shows the window.
    void showAndRefresh();

    QListWidget* fileList() const { return files_; }
    QLineEdit* positionBox(int row) const { return positions_[std::size_t(row)]; }
    QLineEdit* labelBox(int row) const { return labels_[std::size_t(row)]; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* saveAndExitButton() const { return saveAndExit_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void sync();

    TabEditorModel& model_;
    QListWidget* files_;
    std::array<QLineEdit*, 8> positions_{};
    std::array<QLineEdit*, 8> labels_{};
    QPushButton* save_;
    QPushButton* saveAndExit_;
    bool syncing_ = false;
};
