#pragma once

#include "libswitch/libraryset.h"
#include "libswitch/libraryswitch.h"

#include <QWidget>
#include <functional>

class QPushButton;

// LibSwitch's one window: a frame with the two generation buttons. Each press runs the switch
// and shows its boxes in order; the window ends the program when the switch says so.
class LibSwitchWindow : public QWidget {
    Q_OBJECT
public:
    // Shows one box and returns when the user has closed it.
    using MessageShower = std::function<void(QWidget* parent, const SwitchMessage& message)>;

    explicit LibSwitchWindow(const QString& programFolder, QWidget* parent = nullptr);
    // Tests see the boxes through this instead of dialogs.
    void setMessageShower(MessageShower shower) { shower_ = std::move(shower); }

    QPushButton* olderButton() const { return older_; }
    QPushButton* newerButton() const { return newer_; }

Q_SIGNALS:
    // The program should end.
    void finished();

private:
    void choose(LibrarySet::Generation generation);

    LibrarySwitch switch_;
    MessageShower shower_;
    QPushButton* older_;
    QPushButton* newer_;
};
