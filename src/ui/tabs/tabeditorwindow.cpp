/*
 * Shows a list of tab files beside eight rows of position and label boxes, and each box sends its
 * edits to the model by row. The model's contentChanged runs sync, which copies the caption, the
 * rows and whether saving is possible back into the window. syncing_ is raised during that copy
 * and while the list is rebuilt, so the boxes' own change signals are not taken for user edits.
 * Closing asks the model, through closeRequested, whether the window may go.
 */
#include "ui/tabs/tabeditorwindow.h"

#include "selector/tabeditormodel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TabEditorWindow::TabEditorWindow(TabEditorModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), files_(new QListWidget(this)),
      save_(new QPushButton(QStringLiteral("&Save"), this)),
      saveAndExit_(new QPushButton(QStringLiteral("Save and &Exit"), this)) {
    setObjectName(QStringLiteral("tabEditor"));
    files_->setAccessibleName(QStringLiteral("Tab files"));
    auto* rows = new QGridLayout;
    auto* positionHeading = new QLabel(QStringLiteral("Position (seconds)"), this);
    auto* labelHeading = new QLabel(QStringLiteral("Label"), this);
    rows->addWidget(positionHeading, 0, 0);
    rows->addWidget(labelHeading, 0, 1);
    // kRows must not exceed eight, the size of positions_ and labels_.
    for (int i = 0; i < TabEditorModel::kRows; ++i) {
        auto* position = new QLineEdit(this);
        auto* label = new QLineEdit(this);
        position->setAccessibleName(QStringLiteral("Position %1").arg(i + 1));
        label->setAccessibleName(QStringLiteral("Label %1").arg(i + 1));
        rows->addWidget(position, i + 1, 0);
        rows->addWidget(label, i + 1, 1);
        connect(position, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!syncing_)
                model_.setPosition(i, text);
        });
        connect(label, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!syncing_)
                model_.setLabel(i, text);
        });
        positions_[std::size_t(i)] = position;
        labels_[std::size_t(i)] = label;
    }
    // Each heading's buddy is the first box of its column, so the heading names that box.
    positionHeading->setBuddy(positions_[0]);
    labelHeading->setBuddy(labels_[0]);
    rows->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(saveAndExit_);
    auto* right = new QVBoxLayout;
    right->addLayout(rows);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(files_, 1);
    layout->addLayout(right, 2);

    // A click reopens even the file already shown. The current-text handler below skips that file,
    // so moving through the list by keyboard opens each new file once.
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { model_.openFile(item->text()); });
    connect(files_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // Skips an empty name, such as during clear(), and a name equal to the model's caption.
        if (!syncing_ && !name.isEmpty() && name != model_.caption())
            model_.openFile(name);
    });
    connect(save_, &QPushButton::clicked, this, [this] { model_.save(); });
    connect(saveAndExit_, &QPushButton::clicked, this, [this] {
        // The window hides only when saveAndExit reports success.
        if (model_.saveAndExit())
            hide();
    });
    connect(&model_, &TabEditorModel::contentChanged, this, &TabEditorWindow::sync);
    resize(640, 340);
    sync();
}

void TabEditorWindow::showAndRefresh() {
    syncing_ = true;
    files_->clear();
    files_->addItems(model_.files());
    syncing_ = false;
    sync();
    show();
    raise();
    activateWindow();
}

void TabEditorWindow::sync() {
    syncing_ = true;
    setWindowTitle(model_.caption());
    for (int i = 0; i < TabEditorModel::kRows; ++i) {
        const TabEditorModel::Row& row = model_.row(i);
        // Only boxes whose text differs are set, so unchanged rows fire no change signal and keep
        // their cursor.
        if (positions_[std::size_t(i)]->text() != row.position)
            positions_[std::size_t(i)]->setText(row.position);
        if (labels_[std::size_t(i)]->text() != row.label)
            labels_[std::size_t(i)]->setText(row.label);
    }
    // A save needs a file to write to.
    save_->setEnabled(model_.fileChosen());
    saveAndExit_->setEnabled(model_.fileChosen());
    syncing_ = false;
}

void TabEditorWindow::closeEvent(QCloseEvent* event) {
    // The model decides: false keeps the window open.
    if (model_.closeRequested())
        event->accept();
    else
        event->ignore();
}
