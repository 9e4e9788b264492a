/*
 * Shows text in a frameless tooltip-style window at a given screen point. Each showText restarts a
 * single-shot six-second timer, and when it runs out the window hides itself and emits expired.
 */
#include "ui/common/popupnotice.h"

#include <QLabel>
#include <QVBoxLayout>

PopupNotice::PopupNotice(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("popupNotice"));
    setStyleSheet(QStringLiteral(
        "#popupNotice { background: #1f4e99; } QLabel { color: white; padding: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setMaximumWidth(520);
    layout->addWidget(text_);
    // Single-shot, so it fires once per showing. Restarting it in showText gives a replacement
    // text its own full six seconds.
    timer_.setSingleShot(true);
    timer_.setInterval(6000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        hide();
        Q_EMIT expired();
    });
}

void PopupNotice::showText(const QString& text, const QPoint& globalPos) {
    text_->setText(text);
    setAccessibleName(text);
    // The size is fitted to the new text before moving. The label's 520-pixel maximum width makes
    // long texts wrap instead of widening the pop-up.
    adjustSize();
    move(globalPos);
    show();
    raise();
    timer_.start();
}
