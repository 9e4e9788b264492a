/*
 * Builds the rename-or-move form and hands the result back through signals. open fills the
 * read-only old name and folder and seeds the new name and folder with those same values, so
 * leaving them untouched asks for no change. Listeners read oldFileName, newFileName and newFolder
 * after makeChangeRequested. Quit and the close box both emit quitRequested.
 */
#include "ui/maintenance/renamewindow.h"

#include "ui/setup/setupfolderpicker.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a framed, wrapping label whose text can be selected with the mouse but not edited; the
// description tells screen readers which row it is.
QLabel* borderedBox(QWidget* parent, const QString& name) {
    auto* box = new QLabel(parent);
    box->setFrameShape(QFrame::Box);
    box->setWordWrap(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAccessibleDescription(name);
    return box;
}

} // namespace

RenameWindow::RenameWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), oldName_(borderedBox(this, QStringLiteral("OLD file name:"))),
      oldPath_(borderedBox(this, QStringLiteral("Old Path:"))), newName_(new QLineEdit(this)),
      newPath_(new SetupFolderPicker(QStringLiteral("New Path:"), this)),
      makeChange_(new QPushButton(QStringLiteral("&Make this change"), this)),
      quit_(new QPushButton(QStringLiteral("&Quit"), this)) {
    setWindowTitle(QStringLiteral("Rename or move a dance on your computer"));
    // Only the folder choice is used for the new path, so the picker's showWideBox control is
    // hidden.
    newPath_->showWideBox()->hide();
    // The text colour is set to black explicitly, so the light green and red buttons stay readable
    // whatever the palette's text colour.
    makeChange_->setStyleSheet(QStringLiteral("background-color: #c0ffc0; color: black;"));
    quit_->setStyleSheet(QStringLiteral("background-color: #ffc0c0; color: black;"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("OLD file name:"), oldName_);
    auto* newLabel = new QLabel(QStringLiteral("NEW file name:"), this);
    newLabel->setBuddy(newName_);
    form->addRow(newLabel, newName_);
    form->addRow(QStringLiteral("Old Path:"), oldPath_);
    auto* noteLabel = new QLabel(note, this);
    noteLabel->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeChange_);
    buttons->addWidget(quit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(newPath_, 1);
    layout->addWidget(noteLabel);
    layout->addLayout(buttons);

    connect(makeChange_, &QPushButton::clicked, this, &RenameWindow::makeChangeRequested);
    connect(quit_, &QPushButton::clicked, this, &RenameWindow::quitRequested);
    resize(520, 560);
}

void RenameWindow::open(const QString& fileName, const QString& folder) {
    oldName_->setText(fileName);
    oldName_->setAccessibleName(fileName);
    oldPath_->setText(folder);
    oldPath_->setAccessibleName(folder);
    newName_->setText(fileName);
    newPath_->setFolder(folder);
    show();
    raise();
    activateWindow();
    // Focus lands on the new name, ready for typing over the copy of the old one.
    newName_->setFocus();
}

QString RenameWindow::oldFileName() const {
    return oldName_->text();
}

QString RenameWindow::newFileName() const {
    return newName_->text();
}

QString RenameWindow::newFolder() const {
    return newPath_->folder();
}

void RenameWindow::closeEvent(QCloseEvent* event) {
    // The window's own close box is "&Quit": the editor comes back.
    Q_EMIT quitRequested();
    event->accept();
}
