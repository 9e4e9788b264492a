/*
 * Presents FrequencyCountModel in a window: date digit boxes, weekday filters, the log files, Go,
 * Save and the result text. Each user edit goes straight into the model. The model's changed
 * signal calls sync, which copies the model back into every widget with syncing_ set, so that
 * those writes are not passed on as new edits. Go runs the count synchronously and lets only paint
 * events through from its progress callback, so the window is redrawn while it works.
 */
#include "ui/history/frequencycountwindow.h"

#include "history/frequencycountmodel.h"
#include "history/logfilename.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // The accessible name drops the '&' that marks the mnemonic, so "&Go" is read as "Go".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return b;
}

// A count label keeps its number as its name and says what it counts.
QLabel* countLabel(const QString& what, QWidget* parent) {
    // sync later sets both the label's text and its accessible name to the number; the description
    // set here says what that number counts.
    auto* l = new QLabel(parent);
    l->setAccessibleDescription(what);
    return l;
}

} // namespace

FrequencyCountWindow::FrequencyCountWindow(FrequencyCountModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setWindowTitle(FrequencyCountModel::windowCaption);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Year         Month      Day"), this), 0, 1, 1, 6);
    for (int half = 0; half < 2; ++half) {
        auto* label = new QLabel(half == 0 ? QStringLiteral("From:") : QStringLiteral("To:"), this);
        dates->addWidget(label, 1 + half, 0);
        for (int i = 0; i < 6; ++i) {
            // Boxes 0 to 5 make up the From row and 6 to 11 the To row; for example, the third To
            // box has index 6 + 2 = 8.
            const int index = half * 6 + i;
            auto* box = new QLineEdit(this);
            box->setMaxLength(1);
            box->setFixedWidth(24);
            box->setAccessibleName(QStringLiteral("%1 digit %2").arg(label->text()).arg(i + 1));
            if (i == 0)
                label->setBuddy(box);
            connect(box, &QLineEdit::textChanged, this, [this, index](const QString& text) {
                if (syncing_)
                    return;
                // typeInBox returns the index of the box to move to, or a negative value to stay
                // put. The target box's text is selected so that the next keystroke replaces it.
                const int next = model_.typeInBox(index, text);
                if (next >= 0) {
                    boxes_[std::size_t(next)]->setFocus();
                    boxes_[std::size_t(next)]->selectAll();
                }
            });
            dates->addWidget(box, 1 + half, 1 + i);
            boxes_[std::size_t(index)] = box;
        }
    }
    left->addLayout(dates);

    for (int day = 1; day <= 7; ++day) {
        auto* check = new QCheckBox(LogFileName::weekdayName(day), this);
        // Weekdays are numbered 1 to 7 and stored at index day - 1.
        connect(check, &QCheckBox::toggled, this, [this, day](bool on) {
            if (!syncing_)
                model_.setWeekday(day, on);
        });
        left->addWidget(check);
        weekdays_[std::size_t(day - 1)] = check;
    }

    auto* counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("Files evaluated:"), this), 0, 0);
    evaluated_ = countLabel(QStringLiteral("Files evaluated"), this);
    counts->addWidget(evaluated_, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("Total dances:"), this), 1, 0);
    total_ = countLabel(QStringLiteral("Total dances"), this);
    counts->addWidget(total_, 1, 1);
    left->addLayout(counts);

    folder_ = new QLabel(this);
    folder_->setAccessibleDescription(QStringLiteral("Program-log folder"));
    left->addWidget(folder_);
    files_ = new QListWidget(this);
    files_->setAccessibleName(QStringLiteral("Program logs"));
    left->addWidget(files_, 1);
    // Row changes caused by sync's clear and addItems are skipped through syncing_. Clicking the
    // row that is already current emits no currentRowChanged, so itemClicked also calls showFile.
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_ && row >= 0)
            model_.showFile(files_->item(row)->text());
    });
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.showFile(item->text()); });

    progress_ = new QProgressBar(this);
    progress_->setAccessibleName(QStringLiteral("Progress of the count"));
    progress_->hide();
    left->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    go_ = button(QStringLiteral("&Go"), this);
    save_ = button(QStringLiteral("&Save"), this);
    auto* exit = button(QStringLiteral("&Exit"), this);
    buttons->addWidget(go_);
    buttons->addWidget(save_);
    buttons->addWidget(exit);
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    heading_ = new QLabel(this);
    heading_->setAccessibleDescription(QStringLiteral("Heading of the result"));
    right->addWidget(heading_);
    result_ = new QPlainTextEdit(this);
    result_->setReadOnly(true);
    result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    heading_->setBuddy(result_);
    right->addWidget(result_, 1);
    layout->addLayout(right, 1);

    // model_.go runs the whole count before it returns, so the bar is reset and shown before the
    // call and hidden after it, all in the same slot.
    connect(go_, &QPushButton::clicked, this, [this] {
        progress_->setValue(0);
        progress_->show();
        model_.go([this](int done, int total) {
            // The maximum is kept at least 1, since a maximum of 0 turns a QProgressBar into a
            // busy indicator when no files are counted.
            progress_->setMaximum(std::max(total, 1));
            progress_->setValue(done);
            // Repaint only: a click during the count would start another.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        progress_->hide();
    });
    connect(save_, &QPushButton::clicked, this, [this] { model_.save(); });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(&model_, &FrequencyCountModel::changed, this, &FrequencyCountWindow::sync);
    resize(720, 560);
    sync();
}

void FrequencyCountWindow::sync() {
    syncing_ = true;
    for (int i = 0; i < FrequencyCountModel::kBoxes; ++i) {
        // Texts are compared first, so that rewriting an equal box does not reset the cursor of
        // the box being typed in.
        if (boxes_[std::size_t(i)]->text() != model_.box(i))
            boxes_[std::size_t(i)]->setText(model_.box(i));
    }
    for (int day = 1; day <= 7; ++day)
        weekdays_[std::size_t(day - 1)]->setChecked(model_.weekday(day));
    folder_->setText(model_.folder());
    folder_->setAccessibleName(model_.folder());
    QStringList shown;
    for (int i = 0; i < files_->count(); ++i)
        shown << files_->item(i)->text();
    // The list is rebuilt only when the file names differ, so an unchanged list keeps its current
    // row and scroll position.
    if (shown != model_.files()) {
        files_->clear();
        files_->addItems(model_.files());
    }
    heading_->setText(model_.heading());
    heading_->setAccessibleName(model_.heading());
    const QString text = model_.resultLines().join(QLatin1Char('\n'));
    // An equal result is not set again, which keeps the reader's scroll position in the text.
    if (result_->toPlainText() != text)
        result_->setPlainText(text);
    result_->setAccessibleName(model_.heading());
    evaluated_->setText(QString::number(model_.filesEvaluated()));
    evaluated_->setAccessibleName(evaluated_->text());
    total_->setText(QString::number(model_.totalDances()));
    total_->setAccessibleName(total_->text());
    // Go is disabled while the model reports a count running.
    go_->setEnabled(!model_.running());
    syncing_ = false;
}
