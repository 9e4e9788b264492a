/*
 * Renders a ChooserModel as a heading, an optional line, a 4-by-4 grid of sixteen programmer
 * buttons and a row of two database buttons. Each button reports its index through a signal. The
 * window keeps a reference to the model, not a copy, so after the model changes the caller must
 * call sync() to push captions and visibility into the widgets. closeEvent tells a user's close
 * from hideQuietly() by a flag that is set only while that call's close() runs.
 */
#include "ui/main/chooserwindow.h"

#include "core/choosermodel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChooserWindow::ChooserWindow(const ChooserModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), model_(model) {
    setWindowTitle(QStringLiteral("DunmoPlayer"));
    setObjectName(QStringLiteral("Form3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(14);

    heading_ = new QLabel(this);
    QFont headingFont = heading_->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading_);

    line_ = new QLabel(QStringLiteral("Today's programmer is:"), this);
    line_->setAlignment(Qt::AlignCenter);
    layout->addWidget(line_);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    QFont nameFont = font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    // Button i sits at row i / 4, column i % 4, so button 6 lands on row 1, column 2. The index is
    // captured by value, so each lambda emits its own number.
    for (int i = 0; i < 16; ++i) {
        auto* b = new QPushButton(this);
        b->setFont(nameFont);
        b->setMinimumSize(170, 44);
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT programmerChosen(i); });
        grid->addWidget(b, i / 4, i % 4);
        programmers_[i] = b;
    }
    layout->addLayout(grid);

    auto* dbRow = new QHBoxLayout;
    dbRow->setSpacing(16);
    QFont dbFont = font();
    dbFont.setPointSizeF(dbFont.pointSizeF() * 2);
    dbFont.setBold(true);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setFont(dbFont);
        b->setMinimumSize(300, 90);
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT databaseChosen(i); });
        dbRow->addWidget(b);
        databases_[i] = b;
    }
    layout->addLayout(dbRow);
    // The constructor ends with a sync, so the first showing already carries the model's captions
    // and sizes.
    sync();
}

void ChooserWindow::sync() {
    heading_->setText(model_.heading);
    line_->setVisible(model_.programmerLineVisible);
    for (int i = 0; i < 16; ++i) {
        programmers_[i]->setText(model_.programmers[i].caption);
        // A lone "&" is shown doubled in the caption; the accessible name reads it plainly.
        programmers_[i]->setAccessibleName(
            ChooserModel::nameFromCaption(model_.programmers[i].caption));
        programmers_[i]->setVisible(model_.programmers[i].visible);
    }
    for (int i = 0; i < 2; ++i) {
        databases_[i]->setText(model_.databases[i].caption);
        databases_[i]->setVisible(model_.databases[i].visible);
    }
    // Hidden buttons drop out of the layout, so the window is shrunk to its new content and then
    // fixed at that size. The size changes again on any later sync that shows or hides buttons.
    adjustSize();
    setFixedSize(sizeHint());
}

void ChooserWindow::hideQuietly() {
    // close() delivers closeEvent before it returns, so the flag is true exactly while that
    // handler runs. closedByUser is therefore not emitted for this close.
    hidingQuietly_ = true;
    close();
    hidingQuietly_ = false;
}

void ChooserWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!hidingQuietly_)
        Q_EMIT closedByUser();
}
