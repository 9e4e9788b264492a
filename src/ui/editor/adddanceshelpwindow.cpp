/*
 * Opens a dialog that shows the given text read-only in a box taking all spare height, with an OK
 * button on the right that accepts the dialog.
 */
#include "ui/editor/adddanceshelpwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddDancesHelpWindow::AddDancesHelpWindow(const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Adding dances"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QPlainTextEdit(text, this);
    box->setReadOnly(true);
    box->setAccessibleName(QStringLiteral("Hints for adding a folder of dances"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    // Stretch 1 gives the text box every bit of height the button does not need.
    layout->addWidget(box, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 360);
}
