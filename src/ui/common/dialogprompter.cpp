#include "ui/common/dialogprompter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// The boxes without a title of their own carry the program's name.
QString programTitle() {
    return QStringLiteral("DunmoPlayer");
}
} // namespace

QWidget* DialogPrompter::owner() const {
    // The window the user is working in owns the box, so that it opens above it (the dance
    // editor stays above every other window, and a box of the main window would open beneath).
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent_;
}

void DialogPrompter::inform(const QString& text) {
    informTitled(programTitle(), text);
}

bool DialogPrompter::askYesNo(const QString& text, bool defaultYes) {
    return askYesNoTitled(programTitle(), text, defaultYes);
}

bool DialogPrompter::askOkCancel(const QString& text) {
    return QMessageBox::question(owner(), programTitle(), text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void DialogPrompter::informTitled(const QString& title, const QString& text) {
    QMessageBox::information(owner(), title, text);
}

bool DialogPrompter::askYesNoTitled(const QString& title, const QString& text, bool defaultYes) {
    return QMessageBox::question(owner(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 defaultYes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}
