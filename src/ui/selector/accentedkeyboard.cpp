/*
 * Shows a tool window with a grid of accented letters. Clicking a cell puts that letter on the
 * clipboard, and a left click also inserts it into the text box. The grid is worked out from the
 * current geometry of the text box and the two labels, so painting, cell lookup and the pointer
 * shape all use the same cells. The Copy and Paste buttons move text between the box and the
 * clipboard. menuUnchecked is emitted whenever the window loses activation or closes.
 */
#include "ui/selector/accentedkeyboard.h"

#include "selector/accentfolding.h"
#include "ui/selector/accentedkeyboardaccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The window's layout is given in twips; the screen has 15 twips to a pixel.
constexpr int px(int twips) {
    // Integer division truncates: px(4740) gives 316, px(7530) gives 502, and px(350) gives 23.
    return twips / 15;
}

// The clipboard is emptied first and filled a moment later, so clipboard viewers see a change
// even when the same letter is copied twice.
constexpr int kClipboardPauseMs = 100;

} // namespace

accentedKeyboard::accentedKeyboard(QWidget* parent)
    : QWidget(parent, Qt::Window), textCaption_(new QLabel(QStringLiteral("Text:"), this)),
      text_(new QLineEdit(this)), help_(new QPushButton(QStringLiteral("&Help - ?"), this)),
      available_(new QLabel(QStringLiteral("Available Accented Characters:"), this)),
      notAvailable_(new QLabel(QStringLiteral(u"Č  is not available."), this)),
      paste_(new QPushButton(QStringLiteral("&Paste to Text"), this)),
      copy_(new QPushButton(QStringLiteral("&Copy Text"), this)) {
    installAccentedKeyboardAccessibility();
    setObjectName(QStringLiteral("accentedKeyboard"));
    setWindowTitle(QStringLiteral("Accented Characters"));
    setAccessibleName(QStringLiteral("Accented Characters"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    setFont(f);
    // The window keeps its twip-based size, so the grid's cells never change size.
    setFixedSize(px(4740), px(7530));
    setMouseTracking(true);

    textCaption_->setGeometry(px(60), px(120), px(1500), px(405));
    help_->setGeometry(px(3375), px(120), px(1300), px(405));
    text_->setGeometry(0, px(600), px(4575), px(735));
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(21.75);
    text_->setFont(big);
    text_->setAccessibleName(QStringLiteral("Text:"));
    textCaption_->setBuddy(text_);
    available_->setGeometry(px(60), px(1305), px(4500), px(405));
    notAvailable_->setGeometry(px(60), px(6570), px(4500), px(285));
    // The label is only 285 twips high: a smaller type keeps the caron of the C inside it.
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(10);
    notAvailable_->setFont(small);
    paste_->setGeometry(px(60), px(6855), px(2100), px(450));
    copy_->setGeometry(px(2580), px(6855), px(2100), px(450));
    // Each control keeps an arrow, so the pointing hand that mouseMoveEvent sets on the window
    // shows only over the window's own surface.
    for (QWidget* control : std::initializer_list<QWidget*>{textCaption_, text_, help_, available_,
                                                            notAvailable_, paste_, copy_})
        control->setCursor(Qt::ArrowCursor);

    connect(copy_, &QPushButton::clicked, this, [this] { putOnClipboard(text_->text()); });
    connect(paste_, &QPushButton::clicked, this, &accentedKeyboard::pasteToText);
    // The Help button calls through this member, not through the message box directly.
    helpPresenter_ = [this](const QString& title, const QString& text) {
        QMessageBox::information(this, title, text, QMessageBox::Ok);
    };
    connect(help_, &QPushButton::clicked, this,
            [this] { helpPresenter_(accentedHelpTitle(), accentedHelpText()); });
}

accentedKeyboard::~accentedKeyboard() = default;

AccentGrid accentedKeyboard::grid() const {
    const QRect area = text_->geometry();
    const QRect upper = available_->geometry();
    const QRect lower = notAvailable_->geometry();
    // The grid is rebuilt on every call from the live geometry, so moving any of the three
    // controls moves the grid with it.
    return AccentGrid::fromControls(area.left(), area.width(), upper.top(), upper.height(),
                                    lower.top(), lower.height());
}

QRectF accentedKeyboard::cellRect(int row, int column) const {
    const AccentGrid g = grid();
    // For example, row 1, column 2 starts at left plus two column widths and top plus one row
    // height, with one cell's width and height.
    return QRectF(g.left + column * g.columnWidth(), g.top + row * g.rowHeight(), g.columnWidth(),
                  g.rowHeight());
}

void accentedKeyboard::paintEvent(QPaintEvent*) {
    const AccentGrid g = grid();
    QPainter painter(this);
    const QRectF area(g.left, g.top, g.right - g.left, g.bottom - g.top);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    // Using <= draws one more line than there are rows or columns, so the grid is closed on every
    // side.
    for (int r = 0; r <= AccentGrid::kRows; ++r) {
        const double y = g.top + r * g.rowHeight();
        painter.drawLine(QPointF(g.left, y), QPointF(g.right, y));
    }
    for (int c = 0; c <= AccentGrid::kColumns; ++c) {
        const double x = g.left + c * g.columnWidth();
        painter.drawLine(QPointF(x, g.top), QPointF(x, g.bottom));
    }
    QFont letters(QStringLiteral("Arial"));
    letters.setPointSizeF(14.25);
    painter.setFont(letters);
    const QStringList& rows = accentGridRows();
    for (int r = 0; r < rows.size(); ++r) {
        // Only the letters each row holds are drawn, so a short row leaves its last cells blank.
        for (int c = 0; c < rows[r].size(); ++c) {
            const QRectF cell = cellRect(r, c);
            // Each letter sits inside an area inset 40% of the cell's width from its left and 20%
            // of its height from its top.
            const QRectF text(cell.left() + 0.4 * cell.width(), cell.top() + 0.2 * cell.height(),
                              cell.width() * 0.6, cell.height() * 0.8);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QString(rows[r][c]));
        }
    }
}

void accentedKeyboard::releasedAt(QPointF point, Qt::MouseButton button) {
    // A release outside every cell does nothing.
    const auto letter = grid().characterAt(point.x(), point.y());
    if (!letter)
        return;
    // Every button copies the letter, but only the left button also inserts it at the cursor and
    // returns focus to the text box.
    putOnClipboard(QString(*letter));
    if (button == Qt::LeftButton) {
        text_->insert(QString(*letter));
        text_->setFocus();
    }
}

void accentedKeyboard::mouseReleaseEvent(QMouseEvent* event) {
    releasedAt(event->position(), event->button());
}

void accentedKeyboard::mouseMoveEvent(QMouseEvent* event) {
    // Only the vertical position decides the pointer shape.
    setCursor(grid().customPointerAt(event->position().y()) ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor);
}

void accentedKeyboard::putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The lambda keeps its own copy of the text, and the timer is tied to this window, so the copy
    // still happens after the caller's string is gone and is dropped if the window is destroyed
    // first.
    QTimer::singleShot(kClipboardPauseMs, this, [this, text] {
        QGuiApplication::clipboard()->setText(text);
        // This is emitted only after the text is actually on the clipboard, one pause after the
        // call.
        Q_EMIT copiedToClipboard(text);
    });
}

void accentedKeyboard::pasteToText() {
    text_->insert(QGuiApplication::clipboard()->text());
    // The cursor moves to the end without selecting anything, so the next letter is added after
    // the pasted text.
    text_->end(false);
    text_->setFocus();
}

void accentedKeyboard::placeOnScreen() {
    // Falls back to the primary screen, and to the point 0,0 when there is no screen at all.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + QPoint(px(350), px(2000)));
}

void accentedKeyboard::showFromMenu() {
    showNormal();
    placeOnScreen();
    raise();
    activateWindow();
    setFocus();
}

void accentedKeyboard::showBeside(QWidget* danceEditor) {
    showFromMenu();
    if (!danceEditor)
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    // The editor goes to x 364 on the same screen; the keyboard spans 23 to 339, so a 25-pixel gap
    // separates the two windows.
    danceEditor->move(origin + QPoint(px(5470), px(2000)));
    // The editor is activated last, so it, not the keyboard, ends up with the focus.
    danceEditor->activateWindow();
    danceEditor->setFocus();
}

void accentedKeyboard::changeEvent(QEvent* event) {
    // Deactivation of any kind, such as clicking another window, unchecks the menu, not only
    // closing.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Q_EMIT menuUnchecked();
    QWidget::changeEvent(event);
}

void accentedKeyboard::closeEvent(QCloseEvent* event) {
    Q_EMIT menuUnchecked();
    QWidget::closeEvent(event);
}
