/*
 * Builds a frameless tool-tip window that holds one word-wrapped plain-text label, and fills that
 * label from a DanceInfo on demand. showInfo sets the label's point size and text, resizes the
 * window to fit, then moves it to the given screen point and shows and raises it. text() reads the
 * label back.
 */
#include "ui/selector/danceinfopopup.h"

#include "selector/danceinfo.h"

#include <QLabel>
#include <QVBoxLayout>

DanceInfoPopup::DanceInfoPopup(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("danceInfoPopup"));
    setAccessibleName(QStringLiteral("Dance information"));
    // The rule keyed to the object name colours only this window's background, while every child
    // label gets white text and padding.
    setStyleSheet(QStringLiteral(
        "#danceInfoPopup { background: #1f4e99; } QLabel { color: white; padding: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    text_ = new QLabel(this);
    // Plain text keeps characters in the database text from being read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setMaximumWidth(560);
    text_->setWordWrap(true);
    layout->addWidget(text_);
}

void DanceInfoPopup::showInfo(const DanceInfo& info, const QPoint& globalPos) {
    QFont f = font();
    f.setPointSize(info.pointSize);
    text_->setFont(f);
    // Tabs line the values up the way the captions expect.
    text_->setText(info.text);
    text_->setAccessibleName(info.text);
    adjustSize();
    move(globalPos);
    show();
    raise();
}

QString DanceInfoPopup::text() const {
    return text_->text();
}
