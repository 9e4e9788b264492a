/*
 * Shows progress for a recheck that runs elsewhere. The caller pushes counts through showProgress,
 * which sizes the bar to the total, shows the window on first use and hides it for a total of 0 or
 * less. Cancel and the close box both only emit cancelRequested.
 */
#include "ui/maintenance/recheckwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

RecheckWindow::RecheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), count_(new QLabel(this)), bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Recheck Dance Database"));
    count_->setAccessibleDescription(QStringLiteral("Dances checked"));
    bar_->setAccessibleName(QStringLiteral("Dances checked"));
    // %v and %m print the value and the maximum, e.g. "3 of 120" for a bar at 3 with range 0..120.
    bar_->setFormat(QStringLiteral("%v of %m"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Checking every dance's music file"), this));
    layout->addWidget(bar_);
    layout->addWidget(count_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &RecheckWindow::cancelRequested);
    resize(360, sizeHint().height());
}

void RecheckWindow::showProgress(int done, int total) {
    if (total <= 0) {
        hide();
        return;
    }
    bar_->setRange(0, total);
    bar_->setValue(done);
    count_->setText(QStringLiteral("%1 of %2 dances").arg(done).arg(total));
    count_->setAccessibleName(count_->text());
    if (!isVisible())
        show();
}

void RecheckWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is the same as Cancel: the walk must not run on unseen.
    Q_EMIT cancelRequested();
    event->accept();
}
