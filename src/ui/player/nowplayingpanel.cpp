/*
 * Mirrors the sequencer's now-playing and player-controls models in a grid of labels, and sync
 * rewrites every label whenever either model signals a change. The dance text label also acts as a
 * target through an event filter. Queue rows dragged onto it are accepted and their text is passed
 * to the sequencer, and left-button presses and releases on it are reported. setTextScale sizes
 * the panel and the bold dance name from the font captured at construction.
 */
#include "ui/player/nowplayingpanel.h"

#include "queue/nowplayingmodel.h"
#include "queue/playercontrolsmodel.h"
#include "queue/queueentrydrag.h"
#include "queue/sequencer.h"
#include "ui/queue/queuerowspanel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Keeps the shown text and the screen-reader name identical.
void showText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

NowPlayingPanel::NowPlayingPanel(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), sequencer_(sequencer), heading_(new QLabel(this)), text_(new QLabel(this)),
      infoLabel_(new QLabel(this)), info_(new QLabel(this)), lastPlayed_(new QLabel(this)),
      lastTaught_(new QLabel(this)) {
    setAccessibleName(NowPlayingModel::nowPlayingHeading);
    // Captured before any scaling, so repeated setTextScale calls all scale from the same base
    // instead of compounding.
    baseFont_ = font();
    setTextScale(1.0);
    text_->setAccessibleDescription(QStringLiteral("Now Playing"));
    text_->setAcceptDrops(true);
    // Auto-fill is needed for the background role chosen in setDropHighlight to be painted at all.
    text_->setAutoFillBackground(true);
    text_->setMinimumWidth(200);
    text_->installEventFilter(this);
    info_->setAccessibleDescription(QStringLiteral("From"));
    lastPlayed_->setAccessibleDescription(QStringLiteral("Last Played"));
    lastTaught_->setAccessibleDescription(QStringLiteral("Last Taught"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(heading_, 0, 0);
    grid->addWidget(text_, 0, 1, 1, 3);
    grid->addWidget(infoLabel_, 1, 0);
    grid->addWidget(info_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Last Played:"), this), 2, 0);
    grid->addWidget(lastPlayed_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Last Taught:"), this), 2, 2);
    grid->addWidget(lastTaught_, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(&sequencer_.nowPlaying(), &NowPlayingModel::changed, this, &NowPlayingPanel::sync);
    connect(&sequencer_.controls(), &PlayerControlsModel::changed, this, &NowPlayingPanel::sync);
    sync();
}

void NowPlayingPanel::sync() {
    const NowPlayingModel& m = sequencer_.nowPlaying();
    showText(heading_, m.heading());
    showText(text_, m.text());
    showText(infoLabel_, m.infoLabel());
    showText(info_, m.infoLine());
    // The info line's description follows the model's label for it, since that label can change
    // from entry to entry.
    info_->setAccessibleDescription(m.infoLabel());
    showText(lastPlayed_, sequencer_.controls().lastPlayedText());
    showText(lastTaught_, sequencer_.controls().lastTaughtText());
}

void NowPlayingPanel::setDropHighlight(bool on) {
    text_->setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
    text_->setForegroundRole(on ? QPalette::HighlightedText : QPalette::WindowText);
}

void NowPlayingPanel::setTextScale(double scale) {
    setFont(scaled(baseFont_, scale));
    // The dance's name stands out: bold, four points above the rest.
    QFont big = baseFont_;
    big.setPointSizeF(baseFont_.pointSizeF() + 4);
    big.setBold(true);
    text_->setFont(scaled(big, scale));
}

bool NowPlayingPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        // Only drags carrying the queue-entry MIME type are taken; others fall through unaccepted,
        // so no drop is offered.
        if (e->mimeData()->hasFormat(QueueEntryDrag::mimeType)) {
            e->acceptProposedAction();
            setDropHighlight(true);
            return true;
        }
        return false;
    }
    case QEvent::DragLeave:
        setDropHighlight(false);
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        setDropHighlight(false);
        // A drop whose data yields no row is refused, but only after the highlight has been
        // cleared.
        const std::optional<DraggedRow> row = draggedRowOf(e->mimeData());
        if (!row)
            return false;
        e->acceptProposedAction();
        sequencer_.dropOnNowPlaying(row->text);
        return true;
    }
    case QEvent::MouseButtonPress:
        // Presses and releases are consumed whatever the button, so the label never handles the
        // mouse itself; only the left button reaches the sequencer.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            sequencer_.pressOnNowPlaying(true);
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            sequencer_.pressOnNowPlaying(false);
        return true;
    default:
        return false;
    }
}
