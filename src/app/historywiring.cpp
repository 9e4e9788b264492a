/*
 * Builds a random source, the Magic Programmer, Past Programs and Frequency Count models with
 * their windows, three Utilities menu entries with shortcuts and the "View a Past Program" button,
 * and acts as the host for Past Programs. The Magic Programmer's callback and the host's
 * startPlayback both start the sequencer with Play(false). The Magic Programmer's checkable menu
 * entry is the single switch for its window. setMagicProgrammerOpen keeps the check mark and the
 * model's state in step, and the window's closed signal unchecks the entry.
 */
#include "app/historywiring.h"

#include "core/clock.h"
#include "core/noticeframe.h"
#include "history/frequencycountmodel.h"
#include "history/magicprogrammer.h"
#include "history/magicrandom.h"
#include "history/pastprogramsmodel.h"
#include "queue/sequencer.h"
#include "ui/common/popupnotice.h"
#include "ui/history/frequencycountwindow.h"
#include "ui/history/magicprogrammerwindow.h"
#include "ui/history/pastprogramswindow.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QPushButton>

HistoryWiring::HistoryWiring(Parts parts) : p_(std::move(parts)) {
    // Each evening draws differently: the dice are seeded from the clock.
    random_ = std::make_unique<MagicRandom>(
        std::uint32_t(p_.clock.now().toMSecsSinceEpoch() & 0xFFFFFFFF));
    magic_ = std::make_unique<MagicProgrammer>(MagicProgrammer::Parts{
        p_.database, p_.settings, p_.queue, p_.queueDances, p_.prompter, p_.clock, *random_,
        p_.programFolder, [this] { p_.sequencer.Play(false); }});
    magicWindow_ = std::make_unique<MagicProgrammerWindow>(*magic_);
    past_ = std::make_unique<PastProgramsModel>(PastProgramsModel::Parts{
        p_.database, p_.settings, p_.queue, p_.queueDances, p_.prompter, p_.clock, *this});
    pastWindow_ = std::make_unique<PastProgramsWindow>(*past_);
    count_ = std::make_unique<FrequencyCountModel>(
        FrequencyCountModel::Parts{p_.database, p_.settings, p_.prompter, p_.notice, p_.clock,
                                   p_.programFolder, [this] { magic_->reloadIfReady(); }});
    countWindow_ = std::make_unique<FrequencyCountWindow>(*count_);

    using M = MainWindow::Menu;
    auto* past =
        p_.mainWindow.addMenuEntry(M::Utilities, QStringLiteral("Observe/Play Past Programs"),
                                   QKeySequence(QStringLiteral("Ctrl+O")));
    connect(past, &QAction::triggered, this, &HistoryWiring::openPastPrograms);
    auto* count = p_.mainWindow.addMenuEntry(M::Utilities, QStringLiteral("Frequency Count"),
                                             QKeySequence(QStringLiteral("Ctrl+F")));
    connect(count, &QAction::triggered, this, &HistoryWiring::openFrequencyCount);
    magicEntry_ = p_.mainWindow.addMenuEntry(M::Utilities, QStringLiteral("Magic Programmer"),
                                             QKeySequence(QStringLiteral("Ctrl+M")));
    magicEntry_->setCheckable(true);
    // Whether it comes from the menu, the shortcut or setChecked, a toggle of the entry ends up in
    // setMagicProgrammerOpen.
    connect(magicEntry_, &QAction::toggled, this, &HistoryWiring::setMagicProgrammerOpen);
    connect(magicWindow_.get(), &MagicProgrammerWindow::closed, this,
            [this] { magicEntry_->setChecked(false); });
    connect(magicWindow_.get(), &MagicProgrammerWindow::frequencyCountRequested, this,
            &HistoryWiring::openFrequencyCount);

    // Owned by the main window as its Qt parent, not by this object.
    viewButton_ = new QPushButton(QStringLiteral("&View a Past Program"), &p_.mainWindow);
    viewButton_->setAccessibleName(QStringLiteral("View a Past Program"));
    p_.mainWindow.place(MainWindow::Area::Buttons, viewButton_);
    connect(viewButton_, &QPushButton::clicked, this, &HistoryWiring::openPastPrograms);
}

HistoryWiring::~HistoryWiring() = default;

// The model is opened first; the window is then raised and activated, so it comes forward even if
// it was already showing.
void HistoryWiring::openPastPrograms() {
    past_->open();
    pastWindow_->show();
    pastWindow_->raise();
    pastWindow_->activateWindow();
}

void HistoryWiring::openFrequencyCount() {
    count_->open();
    countWindow_->show();
    countWindow_->raise();
    countWindow_->activateWindow();
}

bool HistoryWiring::magicProgrammerOpen() const {
    return magic_->phase() != MagicProgrammer::Phase::Closed;
}

void HistoryWiring::setMagicProgrammerOpen(bool open) {
    // A call whose value differs from the check mark first sets the mark. Its toggled signal then
    // re-enters with both in step, so the model opens or closes only once. For example, open=true
    // while unchecked leads to setChecked(true), then toggled(true), then a call that finds
    // isChecked() true and opens.
    if (magicEntry_->isChecked() != open) {
        magicEntry_->setChecked(open); // comes back here through toggled
        return;
    }
    if (open) {
        magic_->open();
        magicWindow_->show();
        magicWindow_->raise();
    } else {
        magic_->close();
        magicWindow_->hide();
    }
}

void HistoryWiring::startPlayback() {
    p_.sequencer.Play(false);
}

void HistoryWiring::showQueueFullNotice(const QString& text) {
    // The notice appears at the Past Programs window's top-left corner, in screen coordinates.
    p_.popup.showText(text, pastWindow_->mapToGlobal(QPoint(0, 0)));
}

void HistoryWiring::focusSearchBox() {
    if (p_.focusSearchBox)
        p_.focusSearchBox();
}
