/*
 * Lists past program logs from PastProgramsModel, by date or by name, in a stacked pair of lists,
 * with the chosen log's dance lines on the right. Clicks, hovering and buttons call model methods.
 * The model answers with changed, and sync then rebuilds the caption, the order button, the
 * Programmer label and all three lists from the model under syncing_. The model can also close the
 * window through closeRequested.
 */
#include "ui/history/pastprogramswindow.h"

#include "history/pastprogramsmodel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // simplified also collapses the runs of spaces in the Auto-Play caption, so it is read as
    // "Auto-Play this Program".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).simplified());
    return b;
}

} // namespace

PastProgramsWindow::PastProgramsWindow(PastProgramsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model) {
    setWindowTitle(PastProgramsModel::windowCaption);
    auto* layout = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    order_ = button(PastProgramsModel::byDateCaption, this);
    connect(order_, &QPushButton::clicked, this, [this] { model_.toggleOrder(); });
    left->addWidget(order_);
    programmer_ = new QLabel(this);
    programmer_->setAccessibleDescription(QStringLiteral("Programmer of the log under the mouse"));
    left->addWidget(programmer_);
    lists_ = new QStackedWidget(this);
    dateList_ = new QListWidget(lists_);
    dateList_->setAccessibleName(QStringLiteral("Logs by date"));
    nameList_ = new QListWidget(lists_);
    nameList_->setAccessibleName(QStringLiteral("Logs by name"));
    for (QListWidget* list : {dateList_, nameList_}) {
        // Mouse tracking makes each viewport report moves without a button held, and this window's
        // eventFilter turns those moves into hover calls.
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
        lists_->addWidget(list);
    }
    left->addWidget(lists_, 1);
    layout->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    programList_ = new QListWidget(this);
    programList_->setAccessibleName(QStringLiteral("Program"));
    QFont programFont(QStringLiteral("Arial"));
    programFont.setPointSizeF(8.25);
    programList_->setFont(programFont);
    right->addWidget(programList_, 1);
    auto* legend = new QHBoxLayout;
    auto* mark = new QLabel(QStringLiteral("***"), this);
    mark->setStyleSheet(QStringLiteral("color: red"));
    legend->addWidget(mark);
    legend->addWidget(new QLabel(
        QStringLiteral("indicates that the dance was already played at this session - it will be "
                       "EXCLUDED"),
        this));
    legend->addStretch(1);
    right->addLayout(legend);
    right->addWidget(new QLabel(
        QStringLiteral("Click on a dance name to append to bottom of the program queue"), this));
    layout->addLayout(right, 0, 1);
    layout->setColumnStretch(1, 2);

    auto* buttons = new QHBoxLayout;
    auto* view = button(QStringLiteral("&View Selected"), this);
    auto* autoPlay = button(QStringLiteral(" &Auto-Play this   Program"), this);
    auto* quit = button(QStringLiteral("&Quit"), this);
    buttons->addWidget(view);
    buttons->addWidget(autoPlay);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(view, &QPushButton::clicked, this, [this] { model_.viewSelected(); });
    connect(autoPlay, &QPushButton::clicked, this, [this] { model_.autoPlay(); });
    connect(quit, &QPushButton::clicked, this, [this] { model_.quit(); });
    connect(dateList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { model_.doubleClickDate(dateList_->row(item)); });
    connect(dateList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A date row becoming current, for example through the arrow keys, is treated like
        // hovering over it. The setCurrentRow calls made by sync are skipped through syncing_.
        if (!syncing_)
            model_.hoverDate(row);
    });
    // Hovering selects a row already, so a click on it must still show it.
    connect(nameList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.clickName(nameList_->row(item)); });
    connect(nameList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_)
            model_.clickName(row);
    });
    // A click and an activation, such as Enter on the current row, both pass that line's row to
    // clickLine.
    const auto line = [this](QListWidgetItem* item) { model_.clickLine(programList_->row(item)); };
    connect(programList_, &QListWidget::itemClicked, this, line);
    connect(programList_, &QListWidget::itemActivated, this, line);
    connect(&model_, &PastProgramsModel::changed, this, &PastProgramsWindow::sync);
    connect(&model_, &PastProgramsModel::closeRequested, this, &QWidget::close);
    resize(760, 520);
    sync();
}

// Rewrites the rows only when the texts differ, then always sets the current row; -1 leaves no row
// current, which is how the program lines are shown.
void PastProgramsWindow::fill(QListWidget* list, const QStringList& texts, int selected) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    if (shown != texts) {
        list->clear();
        list->addItems(texts);
    }
    list->setCurrentRow(selected);
}

void PastProgramsWindow::sync() {
    syncing_ = true;
    setWindowTitle(model_.caption());
    order_->setText(model_.orderCaption());
    order_->setAccessibleName(model_.orderCaption());
    programmer_->setText(model_.programmer());
    programmer_->setAccessibleName(model_.programmer());
    // Only one file list is visible at a time, but sync fills both, so switching the order shows
    // current rows at once.
    lists_->setCurrentWidget(model_.showingByDate() ? dateList_ : nameList_);
    fill(dateList_, model_.dateFiles(), model_.dateSelected());
    fill(nameList_, model_.nameFiles(), model_.nameSelected());
    fill(programList_, model_.programLines(), -1);
    syncing_ = false;
}

// The Programmer shows for the row under the mouse, and for no row an empty label.
bool PastProgramsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const bool byDate = watched == dateList_->viewport();
        QListWidget* list = byDate ? dateList_ : nameList_;
        // Off any row, indexAt gives an invalid index whose row() is -1, so the model is told that
        // no row is hovered.
        const int row = list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
        if (byDate)
            model_.hoverDate(row);
        else
            model_.hoverName(row);
    }
    // The filter only observes; each event then goes on to the base handler.
    return QWidget::eventFilter(watched, event);
}
