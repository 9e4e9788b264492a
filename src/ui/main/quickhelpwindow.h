#pragma once

#include <QWidget>

class QPushButton;

// The Quick Help text in a small borderless window; "Quit" closes it. The main window's "?"
// button shows it without "Quit" while the mouse is held down.
class QuickHelpWindow : public QWidget {
public:
    explicit QuickHelpWindow(QWidget* parent = nullptr);
    void showBeside(QWidget* mainWindow, bool withQuitButton);

private:
    QPushButton* quit_;
};
