/*
 * Wraps QMessageBox for a plain message and for yes/no and OK/cancel questions, each parented to
 * parent_ and titled with the application's display name.
 */
#include "ui/dialogprompter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QString title() { return QApplication::applicationDisplayName(); }
} // namespace

void DialogPrompter::inform(const QString& text) {
    QMessageBox::information(parent_, title(), text);
}

bool DialogPrompter::askYesNo(const QString& text, bool defaultYes) {
    // Any answer but Yes, including dismissing the box, gives false. defaultYes only chooses which
    // button is preselected.
    return QMessageBox::question(parent_, title(), text, QMessageBox::Yes | QMessageBox::No,
                                 defaultYes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompter::askOkCancel(const QString& text) {
    return QMessageBox::question(parent_, title(), text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}
