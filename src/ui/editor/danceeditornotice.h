#pragma once

#include <QFrame>

struct EditorNotice;
class QLabel;
class QPushButton;

// The dance editor's own "Notice" frame: shows the editor model's notice, its "&OK" button and
// the busy pointer.
class DanceEditorNotice : public QFrame {
    Q_OBJECT
public:
    explicit DanceEditorNotice(QWidget* parent = nullptr);
    ~DanceEditorNotice() override;

    void sync(const EditorNotice& notice);

Q_SIGNALS:
    void okClicked();

private:
    QLabel* text_;
    QPushButton* ok_;
    bool busyShown_ = false;
};
