/*
 * Shows a NoticeFrame model as a pale yellow panel with a bold "Notice" title, word-wrapped text
 * and an OK button. The constructor builds the widgets and wires them up: OK clicks call the
 * model's ok(), the model's changed signal re-runs sync, and wantsRepaint flushes pending
 * non-input events. A closing sync makes the widget match the model from the start. sync copies
 * text, button visibility, minimum size and visibility from the model, and pushes or pops the wait
 * cursor as the busy state changes.
 */
#include "ui/common/noticeframewidget.h"

#include "core/noticeframe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoticeFrameWidget::NoticeFrameWidget(NoticeFrame& model, QWidget* parent)
    : QFrame(parent), model_(model) {
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("noticeFrame"));
    setAccessibleName(QStringLiteral("Notice"));
    setStyleSheet(QStringLiteral(
        "#noticeFrame { background: #fff8dc; border: 1px solid #c8b560; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(QStringLiteral("Notice"), this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setAccessibleDescription(QStringLiteral("Notice"));
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    // The lambda captures this, and this widget is its context object, so the connection ends when
    // the widget is destroyed.
    connect(ok_, &QPushButton::clicked, this, [this] { model_.ok(); });
    connect(&model_, &NoticeFrame::changed, this, &NoticeFrameWidget::sync);
    connect(&model_, &NoticeFrame::wantsRepaint, this, [] {
        // Let the notice be drawn before the long operation that follows.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Without this first call, the widget would show empty text until the model next emits
    // changed.
    sync();
}

void NoticeFrameWidget::sync() {
    text_->setText(model_.text());
    text_->setAccessibleName(model_.text());
    ok_->setVisible(model_.okVisible());
    // Twips to pixels: 15 to one.
    const QSize px(model_.frameTwips().width() / 15, model_.frameTwips().height() / 15);
    setMinimumSize(px.width(), std::min(px.height(), 160));
    setVisible(model_.visible());
    if (model_.visible())
        raise();
    // busyShown_ remembers whether this widget pushed the override cursor. Each push is then
    // matched by exactly one restore, because Qt stacks override cursors.
    if (model_.busy() != busyShown_) {
        busyShown_ = model_.busy();
        if (busyShown_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}
