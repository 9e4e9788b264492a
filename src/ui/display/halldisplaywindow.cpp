/*
 * Implements DisplayWindowPort with Qt widgets: the dancers' window with its band, the
 * "Previously:" and "Up Next:" rows, legend boxes, a picture, typing boxes and a notice. build
 * creates every child once. The controller then pushes content and layout, which are stored in
 * content_ and layout_ so renderRows can redraw the rows whenever either changes. Geometry coming
 * in is in twips and becomes pixels through HallMetrics::pixels. Geometry going out to display_ is
 * multiplied back by kTwipsPerPixel. Every window event of interest is reported to display_, and
 * the controller decides what follows.
 */
#include "ui/display/halldisplaywindow.h"

#include "display/dancehalldisplay.h"
#include "queue/queueentry.h"
#include "ui/display/hallband.h"
#include "ui/display/hallpicture.h"
#include "ui/display/halltypingbox.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using HallMetrics::pixels;

namespace {

// Rows keep a little space from the window's left edge.
constexpr int kRowIndent = 10;

// A bare named container. resizeEvent stretches each panel over the whole window, so row
// geometries are effectively in window coordinates.
QWidget* panel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setAccessibleName(name);
    return w;
}

QLabel* rowLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setIndent(kRowIndent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text keeps names containing markup-like characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setTextColour(QWidget* w, Colour colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, HallMetrics::colour(colour));
    w->setPalette(p);
}

void setBackground(QWidget* w, Colour colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, HallMetrics::colour(colour));
    w->setPalette(p);
    // Auto-fill is needed for the Window colour to be painted at all.
    w->setAutoFillBackground(true);
}

void putAt(QWidget* w, const LabelPlace& p) {
    w->setGeometry(pixels(p.rect));
    if (p.pointSize > 0)
        w->setFont(HallMetrics::font(p.pointSize));
    // A point size of zero or less keeps the current font, as in the band.
    w->setVisible(p.visible);
}

// A row names itself by its whole text for assistive technology. A text too long for its row
// is set a little smaller, and only cut short when even that does not fit.
void showRowText(QLabel* label, const DisplayText& row, int pointSize) {
    // The trimmed text is used for measuring, eliding and the accessible name alike.
    const QString text = row.text.trimmed();
    const int room = label->width() - 2 * kRowIndent;
    if (pointSize > 0) {
        QFont font = HallMetrics::font(pointSize);
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        // For example, at 30 px, with room 400 and advance 500, the scaled size is 30 * 400 / 500
        // = 24, above the floor of 21, so 24 is used. With an advance of 1000 the scaled size
        // would be 12, the floor of 21 wins, and elision cuts the rest.
        if (room > 0 && advance > room)
            font = HallMetrics::fontOfPixelSize(std::max(
                font.pixelSize() * 7 / 10, int(qint64(font.pixelSize()) * room / advance)));
        label->setFont(font);
    }
    // label->font() covers rows whose point size left the font unchanged. Without room, the text
    // is set uncut.
    label->setText(room > 0 ? QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, room)
                            : text);
    label->setAccessibleName(text);
    setTextColour(label, row.colour);
}

TwipRect twips(const QRect& r) {
    // Each coordinate is multiplied by kTwipsPerPixel, the inverse of HallMetrics::pixels.
    return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
            r.height() * kTwipsPerPixel};
}

} // namespace

HallDisplayWindow::HallDisplayWindow(DanceHallDisplay& display, QWidget* parent)
    : QWidget(parent, Qt::Window), display_(display) {
    setWindowTitle(DisplayContentBuilder::windowTitle);
    setAccessibleName(QStringLiteral("Dance Hall Display"));
    setFocusPolicy(Qt::StrongFocus);
    resize(pixels(15360), pixels(11370));
    build();
    trackMouseEverywhere();
    // Attaching comes last, so any call from the controller finds every child widget already
    // built.
    display_.attachWindow(this);
}

HallDisplayWindow::~HallDisplayWindow() {
    // Detaching keeps the controller from calling into a destroyed window.
    display_.attachWindow(nullptr);
}

void HallDisplayWindow::build() {
    previousPanel_ = panel(this, QStringLiteral("Previously:"));
    previousHeading_ = rowLabel(previousPanel_);
    previousHeading_->setText(QStringLiteral("Previously:"));
    for (QLabel*& row : previous_)
        row = rowLabel(previousPanel_);

    upNextPanel_ = panel(this, QStringLiteral("Up Next:"));
    upNextHeading_ = rowLabel(upNextPanel_);
    upNextHeading_->setText(QStringLiteral("Up Next:"));
    // Each up-next row has three labels: left and right columns, and a wide overlay used when the
    // row spans both.
    for (std::size_t i = 0; i < upNextLeft_.size(); ++i) {
        upNextLeft_[i] = rowLabel(upNextPanel_);
        upNextRight_[i] = rowLabel(upNextPanel_);
        upNextWide_[i] = rowLabel(upNextPanel_);
    }

    legendPanel_ = panel(this, QStringLiteral("Legend"));
    for (QLabel*& box : legend_) {
        box = new QLabel(legendPanel_);
        box->setAlignment(Qt::AlignCenter);
        // Legend boxes stay hidden until applyLayout places them.
        box->hide();
    }

    band_ = new HallBand(this);
    connect(band_, &HallBand::pressed, this,
            [this](int y) { display_.bandPressed(y * kTwipsPerPixel); });
    connect(band_, &HallBand::dragged, this,
            [this](int y) { display_.bandDragged(y * kTwipsPerPixel); });
    connect(band_, &HallBand::released, this,
            [this](bool onCustomize) { display_.bandReleased(onCustomize); });
    connect(band_->customize(), &HallTypingBox::typed, this,
            [this](const QString& text) { display_.customizeTyped(text); });
    connect(band_->customize(), &HallTypingBox::keyPressed, this,
            [this] { display_.keep_monitor_on(); });

    picture_ = new HallPicture(this);
    const QPixmap builtIn = HallPicture::builtIn();
    picture_->setPixmap(builtIn);
    // The built-in picture's size is kept for builtInPicture.
    builtInSize_ = builtIn.size();
    connect(picture_, &HallPicture::pressed, this,
            [this](bool shift) { display_.picturePressed(shift); });

    customizeNotice_ = new QLabel(this);
    customizeNotice_->setAlignment(Qt::AlignCenter);
    setBackground(customizeNotice_, EntryColours::rgb(0, 0, 100));
    customizeNotice_->hide();

    correctionExplanation_ = new QLabel(this);
    correctionExplanation_->setAlignment(Qt::AlignCenter);
    setBackground(correctionExplanation_, EntryColours::rgb(0, 0, 100));
    setTextColour(correctionExplanation_, 0xFFFFFF);
    correctionExplanation_->hide();
    correctionBox_ = new HallTypingBox(QStringLiteral("Screen height correction"), this);
    setBackground(correctionBox_, 0xFFFFFF);
    setTextColour(correctionBox_, 0x000000);
    correctionBox_->hide();
    connect(correctionBox_, &HallTypingBox::pressed, this,
            [this] { display_.correctionClicked(); });
    connect(correctionBox_, &HallTypingBox::typed, this,
            [this](const QString& text) { display_.correctionTyped(text); });
    connect(correctionBox_, &HallTypingBox::keyPressed, this,
            [this] { display_.keep_monitor_on(); });

    notice_ = new QFrame(this);
    notice_->setAccessibleName(QStringLiteral("Notice"));
    notice_->setFrameShape(QFrame::Box);
    notice_->setLineWidth(3);
    setBackground(notice_, EntryColours::rgb(255, 255, 200));
    auto* noticeLayout = new QVBoxLayout(notice_);
    noticeText_ = new QLabel(notice_);
    noticeText_->setWordWrap(true);
    noticeText_->setAlignment(Qt::AlignCenter);
    noticeText_->setFont(HallMetrics::font(20));
    setTextColour(noticeText_, 0x000000);
    noticeOk_ = new QPushButton(QStringLiteral("OK"), notice_);
    // With no focus policy, clicking OK leaves keyboard focus where it was, so keys keep reaching
    // keyPressEvent and the controller.
    noticeOk_->setFocusPolicy(Qt::NoFocus);
    noticeLayout->addWidget(noticeText_);
    noticeLayout->addWidget(noticeOk_, 0, Qt::AlignCenter);
    connect(noticeOk_, &QPushButton::clicked, this, [this] { display_.noticeOkClicked(); });
    notice_->hide();
}

// Every movement over the display counts, whatever it passes over.
void HallDisplayWindow::trackMouseEverywhere() {
    setMouseTracking(true);
    // Only children that exist now are covered, which is why the constructor calls this after
    // build.
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
}

// ---------------------------------------------------------------------------------------------
// The window on the desktop

bool HallDisplayWindow::isShown() const {
    return isVisible();
}

bool HallDisplayWindow::isMaximized() const {
    return windowState().testFlag(Qt::WindowMaximized);
}

bool HallDisplayWindow::isMinimized() const {
    return windowState().testFlag(Qt::WindowMinimized);
}

TwipRect HallDisplayWindow::currentRect() const {
    return twips(QRect(pos(), size()));
}

TwipRect HallDisplayWindow::normalRect() const {
    const QRect normal = normalGeometry();
    // normalGeometry can be invalid, for example before the window has been shown, and then the
    // current rectangle stands in.
    return normal.isValid() ? twips(normal) : currentRect();
}

QList<TwipRect> HallDisplayWindow::screens() const {
    QList<TwipRect> out;
    // The primary screen comes first in the list, followed by the others in Qt's order. Without a
    // primary screen, only the others are listed.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        out << twips(primary->geometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            out << twips(screen->geometry());
    }
    return out;
}

void HallDisplayWindow::place(const TwipRect& rect, bool maximized) {
    // Clearing maximized and minimized first makes move and resize act on the normal geometry.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // Moved first, so that a maximized window fills the screen it was left on.
    move(pixels(rect.left), pixels(rect.top));
    // At least one pixel each way, so a zero-size rectangle still gives a usable window.
    resize(std::max(pixels(rect.width), 1), std::max(pixels(rect.height), 1));
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void HallDisplayWindow::showWindow() {
    show();
}

void HallDisplayWindow::hideWindow() {
    hide();
}

void HallDisplayWindow::closeWindow() {
    close();
}

void HallDisplayWindow::showNormal() {
    QWidget::showNormal();
}

void HallDisplayWindow::bringToFront() {
    raise();
}

void HallDisplayWindow::takeFocus() {
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------------------------------------------
// What it shows

void HallDisplayWindow::setBackColour(Colour colour) {
    setBackground(this, colour);
    // Headings turn black on light backgrounds and white on dark ones.
    const Colour headingText = EntryColours::IsLightColour(colour) ? 0x000000 : 0xFFFFFF;
    setTextColour(previousHeading_, headingText);
    setTextColour(upNextHeading_, headingText);
}

void HallDisplayWindow::showContent(const DisplayContent& content) {
    // The content is kept so a later layout can redraw the rows without the controller resending
    // it.
    content_ = content;
    setWindowTitle(content.caption);
    band_->showContent(content);
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        QLabel* box = legend_[i];
        // Boxes beyond the content's legend count are cleared, and renderRows hides them.
        if (i < std::size_t(content.legend.size())) {
            const LegendBox& entry = content.legend[qsizetype(i)];
            box->setText(entry.caption);
            setBackground(box, entry.back);
            setTextColour(box, entry.text);
        } else {
            box->clear();
        }
    }
    renderRows();
}

void HallDisplayWindow::applyLayout(const DisplayLayout& layout) {
    layout_ = layout;
    // From now on renderRows may run.
    layoutKnown_ = true;
    band_->setGeometry(0, pixels(layout.bandTop), pixels(layout.width), pixels(layout.bandHeight));
    band_->applyLayout(layout.band);

    putAt(previousHeading_, layout.previous.heading);
    for (std::size_t i = 0; i < previous_.size(); ++i)
        putAt(previous_[i], layout.previous.rows[i]);
    putAt(upNextHeading_, layout.upNext.heading);
    for (std::size_t i = 0; i < upNextLeft_.size(); ++i) {
        putAt(upNextLeft_[i], layout.upNext.left[i]);
        putAt(upNextRight_[i], layout.upNext.right[i]);
        putAt(upNextWide_[i], layout.upNext.wide[i]);
    }
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        LabelPlace box = layout.legend.boxes[i];
        // A box shows only if the whole legend is shown and the box itself is visible.
        box.visible = layout.legend.shown && box.visible;
        putAt(legend_[i], box);
    }
    putAt(picture_, layout.picture);
    putAt(customizeNotice_, layout.customizeNotice);
    putAt(correctionExplanation_, layout.correctionExplanation);
    putAt(correctionBox_, layout.correctionBox);
    // Rows are drawn after placing, because showRowText measures against each label's new width.
    renderRows();
    placeNotice();
}

void HallDisplayWindow::renderRows() {
    // Before the first layout the labels have no real widths, and applyLayout will call this
    // again.
    if (!layoutKnown_)
        return;
    for (std::size_t i = 0; i < previous_.size(); ++i)
        showRowText(previous_[i], content_.previous[i], layout_.previous.rows[i].pointSize);
    for (std::size_t i = 0; i < upNextLeft_.size(); ++i) {
        const UpNextRow& row = content_.upNext[i];
        // A spanning row is drawn once, by its overlay across both columns.
        const bool spans = row.spans && layout_.upNext.wide[i].visible;
        const UpNextRowsLayout& places = layout_.upNext;
        showRowText(upNextLeft_[i], {spans ? QString() : row.text, row.colour},
                    places.left[i].pointSize);
        showRowText(upNextRight_[i], {row.right, row.colour}, places.right[i].pointSize);
        showRowText(upNextWide_[i], {row.text, row.colour}, places.wide[i].pointSize);
        upNextWide_[i]->setVisible(spans);
    }
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        // This overrides putAt: a box the layout shows stays hidden while the content has no entry
        // for it.
        if (i >= std::size_t(content_.legend.size()))
            legend_[i]->hide();
    }
}

void HallDisplayWindow::showBoxes(const DisplayBoxes& boxes) {
    HallTypingBox* customize = band_->customize();
    customize->setText(boxes.customizeText);
    customize->setTyping(boxes.customizeTyping);
    customizeNotice_->setText(boxes.customizeNotice);
    customizeNotice_->setFont(HallMetrics::font(kNoticePointSize));
    setTextColour(customizeNotice_, boxes.customizeNoticeColour);
    customizeNotice_->setVisible(!boxes.customizeNotice.isEmpty());

    correctionExplanation_->setText(boxes.correctionExplanation);
    correctionExplanation_->setFont(HallMetrics::font(kCorrectionPointSize));
    correctionExplanation_->setVisible(boxes.correctionShown);
    correctionBox_->setText(boxes.correctionText);
    correctionBox_->setFont(HallMetrics::font(kCorrectionPointSize));
    correctionBox_->setTyping(boxes.correctionTyping);
    correctionBox_->setVisible(boxes.correctionShown);
    // Once neither box is being typed in, focus leaves a box that still holds it. Keys then go to
    // keyPressEvent and the controller.
    if (!boxes.customizeTyping && !boxes.correctionTyping &&
        (customize->hasFocus() || correctionBox_->hasFocus()))
        setFocus(Qt::OtherFocusReason);
}

void HallDisplayWindow::setClockText(const QString& text) {
    band_->setClockText(text);
}

void HallDisplayWindow::setProgress(int widthTwips, bool customizeVisible) {
    band_->setProgressWidth(pixels(widthTwips));
    band_->customize()->setVisible(customizeVisible);
}

void HallDisplayWindow::showNotice(const QString& text) {
    noticeText_->setText(text);
    // Empty text hides the notice. placeNotice then does nothing.
    notice_->setVisible(!text.isEmpty());
    placeNotice();
}

void HallDisplayWindow::placeNotice() {
    if (notice_->isHidden())
        return;
    // For example, in a window 1000 wide the notice is 600 wide at x = 200, a quarter of the way
    // down.
    const int w = width() * 6 / 10;
    notice_->setFixedWidth(w);
    notice_->adjustSize();
    notice_->move((width() - w) / 2, height() / 4);
    notice_->raise();
}

std::optional<QSize> HallDisplayWindow::loadPicture(const QString& path) {
    QImageReader reader(path);
    // Auto-transform applies the image's stored orientation, so the size returned is the size as
    // displayed.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // On an unreadable file the current picture stays as it is.
    if (image.isNull())
        return std::nullopt;
    picture_->setPixmap(QPixmap::fromImage(image));
    return image.size();
}

std::optional<QSize> HallDisplayWindow::builtInPicture() const {
    // There is always a value: the size recorded when build set the built-in picture.
    return builtInSize_;
}

// ---------------------------------------------------------------------------------------------
// What happens to it

bool HallDisplayWindow::event(QEvent* event) {
    // The controller hears of presses on the title bar, and the event is still handled as usual.
    if (event->type() == QEvent::NonClientAreaMouseButtonPress)
        display_.titleBarPressed();
    return QWidget::event(event);
}

void HallDisplayWindow::keyPressEvent(QKeyEvent* event) {
    // Every key goes to the controller, and the base handler is not called.
    display_.keyPressed(event->key(), event->modifiers(), event->text());
}

void HallDisplayWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The mouse position is reported in twips.
    display_.mouseMoved(p * kTwipsPerPixel);
}

void HallDisplayWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* w : {previousPanel_, upNextPanel_, legendPanel_})
        w->setGeometry(rect());
    display_.windowResized();
    // The notice is re-centred for the new size.
    placeNotice();
}

void HallDisplayWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    display_.windowMoved();
}

void HallDisplayWindow::closeEvent(QCloseEvent* event) {
    // The base handler runs first, and the controller is told afterwards.
    QWidget::closeEvent(event);
    display_.windowClosed();
}

void HallDisplayWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Reported only when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        display_.focusGained();
}
