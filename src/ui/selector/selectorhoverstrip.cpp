/*
 * Shows the details of the dance under the mouse, taken from HoverStrip. Six labels sit in one
 * grid row, with a word-wrapped comment spanning the row beneath them. Each changed signal from
 * HoverStrip re-reads everything through refresh().
 */
#include "ui/selector/selectorhoverstrip.h"

#include "selector/hoverstrip.h"

#include <QGridLayout>
#include <QLabel>

SelectorHoverStrip::SelectorHoverStrip(HoverStrip& strip, QWidget* parent)
    : QWidget(parent), strip_(strip), comment_(new QLabel(this)), energy_(new QLabel(this)),
      complexity_(new QLabel(this)), choreographer_(new QLabel(this)),
      placeCaption_(new QLabel(this)), place_(new QLabel(this)), duration_(new QLabel(this)) {
    setObjectName(QStringLiteral("hoverStrip"));
    setAccessibleName(QStringLiteral("Dance under the mouse"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setHorizontalSpacing(8);
    layout->addWidget(energy_, 0, 0);
    layout->addWidget(complexity_, 0, 1);
    layout->addWidget(choreographer_, 0, 2);
    layout->addWidget(placeCaption_, 0, 3);
    layout->addWidget(place_, 0, 4);
    layout->addWidget(duration_, 0, 5);
    // Only the country or choreographer column stretches, so it takes any spare width.
    layout->setColumnStretch(4, 1);
    comment_->setWordWrap(true);
    layout->addWidget(comment_, 1, 0, 1, 6);
    connect(&strip_, &HoverStrip::changed, this, &SelectorHoverStrip::refresh);
    refresh();
}

void SelectorHoverStrip::refresh() {
    const HoverInfo& info = strip_.info();
    comment_->setText(info.comment);
    comment_->setVisible(info.commentVisible);
    energy_->setText(info.energy);
    complexity_->setText(info.complexity);
    choreographer_->setText(info.choreographer);
    // The caption comes from the strip itself rather than from HoverInfo.
    placeCaption_->setText(strip_.placeCaption());
    place_->setText(info.countryOrChoreographer);
    duration_->setText(info.duration);
    // The six labels are shown or hidden together by labelsVisible, while the comment follows
    // commentVisible alone.
    for (QLabel* label : {energy_, complexity_, choreographer_, placeCaption_, place_, duration_})
        label->setVisible(info.labelsVisible);
}
