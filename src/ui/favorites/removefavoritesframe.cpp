/*
 * Shows the Favorites object's remove list as a panel of rows with three buttons, and follows that
 * object whenever it emits changed. The buttons only pass their clicks on to Favorites. The
 * frame's visibility, caption and rows all come back through sync, so the frame keeps no
 * favourites state of its own.
 */
#include "ui/favorites/removefavoritesframe.h"

#include "favorites/favorites.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RemoveFavoritesFrame::RemoveFavoritesFrame(Favorites& favorites, QWidget* parent)
    : QFrame(parent), favorites_(favorites), caption_(new QLabel(this)),
      list_(new QListWidget(this)),
      remove_(new QPushButton(QStringLiteral("Remove Selected"), this)),
      save_(new QPushButton(QStringLiteral("Save"), this)),
      exit_(new QPushButton(QStringLiteral("Exit; No Save"), this)) {
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(QStringLiteral("Remove Favorites"));
    caption_->setAccessibleDescription(QStringLiteral("Whose favourites"));
    caption_->setBuddy(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove_);
    buttons->addWidget(save_);
    buttons->addWidget(exit_);
    layout->addLayout(buttons);

    connect(remove_, &QPushButton::clicked, this,
            [this] { favorites_.removeSelected(list_->currentRow()); });
    connect(save_, &QPushButton::clicked, this, [this] { favorites_.saveRemoveList(); });
    connect(exit_, &QPushButton::clicked, this, [this] { favorites_.exitRemoveFrame(); });
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });
    connect(&favorites_, &Favorites::changed, this, &RemoveFavoritesFrame::sync);
    sync();
}

void RemoveFavoritesFrame::sync() {
    setVisible(favorites_.removeFrameShown());
    if (!favorites_.removeFrameShown())
        return;
    caption_->setText(favorites_.removeFrameCaption());
    caption_->setAccessibleName(favorites_.removeFrameCaption());
    list_->setAccessibleName(favorites_.removeFrameCaption());
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i)
        shown << list_->item(i)->text();
    // The list is rebuilt only when its texts differ, so a change elsewhere keeps the selection.
    // After a rebuild the old row is clamped to the new last row: with row 4 current and three
    // entries left, row 2 becomes current, and an empty list gives -1.
    if (shown != favorites_.removeList()) {
        const int row = list_->currentRow();
        list_->clear();
        list_->addItems(favorites_.removeList());
        list_->setCurrentRow(std::min(row, list_->count() - 1));
    }
    remove_->setEnabled(list_->currentRow() >= 0);
}
