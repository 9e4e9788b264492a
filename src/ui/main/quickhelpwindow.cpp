/*
 * A frameless tool window showing QuickHelp's text, wrapped and at least 460 pixels wide, with a
 * Quit button that only hides the window.
 */
#include "ui/main/quickhelpwindow.h"

#include "core/quickhelp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QuickHelpWindow::QuickHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("quickHelp"));
    setAccessibleName(QStringLiteral("Quick Help"));
    setStyleSheet(QStringLiteral("#quickHelp { background: #ffffe8; border: 1px solid #777; }"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QuickHelp::text(), this);
    text->setWordWrap(true);
    text->setMinimumWidth(460);
    layout->addWidget(text);
    quit_ = new QPushButton(QStringLiteral("Quit"), this);
    layout->addWidget(quit_, 0, Qt::AlignRight);
    connect(quit_, &QPushButton::clicked, this, &QWidget::hide);
}

void QuickHelpWindow::showBeside(QWidget* mainWindow, bool withQuitButton) {
    // The Quit button's visibility is set before adjustSize, so the window's size fits this
    // showing. 350 / 15 is integer division, giving 23 pixels right and 60 down from the main
    // window's top-left. Without a main window the current position is kept.
    quit_->setVisible(withQuitButton);
    adjustSize();
    if (mainWindow) {
        // 350 twips to the right of the main window's left edge.
        const QPoint at = mainWindow->geometry().topLeft() + QPoint(350 / 15, 60);
        move(at);
    }
    show();
    raise();
}
