/*
 * Runs a LostMusicSearch from a window that does not block the rest of the program. "Do it" starts
 * the search over the picked folder, and a timer then calls takeSteps repeatedly, a slice at a
 * time, until the search reports nothing more to do. The bar follows the search's done count and
 * the status line follows its status. Closing or destroying the window cancels the search.
 */
#include "ui/maintenance/finddanceswindow.h"

#include "maintenance/lostmusicsearch.h"
#include "ui/setup/setupfolderpicker.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FindDancesWindow::FindDancesWindow(LostMusicSearch& search, QWidget* parent)
    : QWidget(parent, Qt::Window), search_(search),
      picker_(new SetupFolderPicker(QStringLiteral("Starting directory:"), this)),
      doIt_(new QPushButton(QStringLiteral("&Do it"), this)),
      close_(new QPushButton(QStringLiteral("Cancel"), this)), status_(new QLabel(this)),
      bar_(new QProgressBar(this)), timer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Find Dances"));
    picker_->showWideBox()->hide();
    auto* text = new QLabel(explanation, this);
    text->setWordWrap(true);
    status_->setAccessibleDescription(QStringLiteral("Status"));
    bar_->setAccessibleName(QStringLiteral("Progress"));
    bar_->setTextVisible(false);

    auto* right = new QVBoxLayout;
    right->addWidget(text);
    right->addStretch(1);
    right->addWidget(doIt_);
    right->addWidget(close_);
    auto* top = new QHBoxLayout;
    top->addWidget(picker_, 1);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(status_);
    layout->addWidget(bar_);

    // A zero interval fires whenever the event loop is idle, so slices run back to back while
    // repaints and clicks still get through between them.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &FindDancesWindow::takeSteps);
    connect(doIt_, &QPushButton::clicked, this, &FindDancesWindow::doIt);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    resize(620, 380);
}

// The search is only referenced, not owned, so a run under way is cancelled before the timer
// driving it goes away with the window.
FindDancesWindow::~FindDancesWindow() {
    search_.cancel();
}

void FindDancesWindow::open(const QString& startFolder) {
    picker_->setFolder(startFolder);
    setStatus(QString());
    bar_->setRange(0, 1);
    bar_->setValue(0);
    close_->setText(QStringLiteral("Cancel"));
    doIt_->setEnabled(true);
    show();
    raise();
    activateWindow();
}

void FindDancesWindow::setStatus(const QString& text) {
    status_->setText(text);
    status_->setAccessibleName(text);
}

void FindDancesWindow::doIt() {
    // A refused start leaves the window untouched, with "Do it" still enabled for another try.
    if (!search_.start(picker_->folder()))
        return;
    doIt_->setEnabled(false);
    setStatus(search_.status());
    // qMax keeps the range at least 0..1, because a total of 0 would give a 0..0 range, which a
    // QProgressBar draws as a busy indicator.
    bar_->setRange(0, qMax(1, search_.total()));
    bar_->setValue(0);
    timer_->start();
}

void FindDancesWindow::takeSteps() {
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    // Elapsed time is checked after every single step, and the first step always runs, so each
    // slice makes progress even if it overruns 30 ms.
    while (more && slice.elapsed() < 30)
        more = search_.step(1);
    bar_->setValue(search_.done());
    if (more)
        return;
    timer_->stop();
    bar_->setValue(0);
    setStatus(search_.status());
    // The finished run relabels the button "Finish"; open() sets it back to "Cancel".
    close_->setText(QStringLiteral("Finish"));
    doIt_->setEnabled(true);
}

void FindDancesWindow::closeEvent(QCloseEvent* event) {
    // Closing ends a run under way; what it found so far stays found.
    timer_->stop();
    search_.cancel();
    doIt_->setEnabled(true);
    event->accept();
}
