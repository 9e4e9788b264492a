/*
 * Builds a window with two buttons, one per library generation, and passes each press to the
 * LibrarySwitch held in switch_. The switch returns an outcome whose messages are shown one after
 * another through shower_. By default shower_ is showBox, and it can be replaced. When the outcome
 * asks for the program to end, the window closes and then emits finished.
 */
#include "ui/libswitch/libswitchwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// When a message brings no title, the switch's window caption is used instead. Error messages get
// the critical icon, and every other kind gets the information icon.
void showBox(QWidget* parent, const SwitchMessage& message) {
    const QString title = message.title.isEmpty() ? LibrarySwitch::windowCaption : message.title;
    if (message.kind == SwitchMessage::Kind::Error)
        QMessageBox::critical(parent, title, message.text);
    else
        QMessageBox::information(parent, title, message.text);
}

} // namespace

LibSwitchWindow::LibSwitchWindow(const QString& programFolder, QWidget* parent)
    : QWidget(parent), switch_(programFolder), shower_(showBox) {
    setWindowTitle(LibrarySwitch::windowCaption);
    auto* frame = new QGroupBox(LibrarySwitch::frameText, this);
    frame->setAccessibleName(LibrarySwitch::frameText);
    older_ = new QPushButton(LibrarySet::of(LibrarySet::Generation::V23).caption(), frame);
    newer_ = new QPushButton(LibrarySet::of(LibrarySet::Generation::V24).caption(), frame);
    older_->setAccessibleName(older_->text());
    newer_->setAccessibleName(newer_->text());
    auto* buttons = new QHBoxLayout(frame);
    buttons->addWidget(older_);
    buttons->addStretch(1);
    buttons->addWidget(newer_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(older_, &QPushButton::clicked, this, [this] { choose(LibrarySet::Generation::V23); });
    connect(newer_, &QPushButton::clicked, this, [this] { choose(LibrarySet::Generation::V24); });
}

// With the default shower each static message box is modal and returns only when dismissed. So the
// messages appear strictly in outcome order, and the window closes only after the last one.
// finished is emitted after close(), so receivers see a closed window.
void LibSwitchWindow::choose(LibrarySet::Generation generation) {
    const SwitchOutcome outcome = switch_.choose(generation);
    for (const SwitchMessage& message : outcome.messages)
        shower_(this, message);
    if (outcome.endProgram) {
        close();
        Q_EMIT finished();
    }
}
