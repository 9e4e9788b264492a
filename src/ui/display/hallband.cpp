/*
 * Builds and drives the band of the hall display: the labels, a red progress strip with its
 * caption, separator lines, a lower line and a HallTypingBox. showContent sets texts and palette
 * colours from a DisplayContent. applyLayout places each child from a BandLayout, converting
 * through HallMetrics. Both end by refitting the current dance line, because its fit depends on
 * the text as well as the label's width. Left-button presses, moves and releases become pressed,
 * dragged and released signals carrying window-relative y values, with dragging_ tracking one
 * gesture.
 */
#include "ui/display/hallband.h"

#include "display/customizebox.h"
#include "ui/display/hallmetrics.h"
#include "ui/display/halltypingbox.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* bandLabel(QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setAlignment(alignment);
    // Auto-fill makes the palette's Window colour paint behind the text.
    label->setAutoFillBackground(true);
    return label;
}

void setColours(QWidget* w, Colour text, Colour back) {
    QPalette p = w->palette();
    // Sets both roles together. The Window colour only shows on widgets with auto-fill on.
    p.setColor(QPalette::WindowText, HallMetrics::colour(text));
    p.setColor(QPalette::Window, HallMetrics::colour(back));
    w->setPalette(p);
}

void place(QWidget* w, const LabelPlace& place) {
    w->setGeometry(HallMetrics::pixels(place.rect));
    // A point size of zero or less keeps the widget's current font.
    if (place.pointSize > 0)
        w->setFont(HallMetrics::font(place.pointSize));
    w->setVisible(place.visible);
}

// "Now Playing:" stands on two lines.
QString twoLines(const QString& heading) {
    QString text = heading;
    // Only the first space becomes a line break: "Now Playing:" turns into "Now" over "Playing:".
    // A heading without a space is left as it is.
    const qsizetype space = text.indexOf(u' ');
    if (space >= 0)
        text.replace(space, 1, u'\n');
    return text;
}

} // namespace

HallBand::HallBand(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Now Playing"));
    setAutoFillBackground(true);
    // The vertical-resize cursor signals that the band can be dragged up and down.
    setCursor(Qt::SizeVerCursor);

    progress_ = new QFrame(this);
    progress_->setAutoFillBackground(true);
    setColours(progress_, 0xFFFFFF, EntryColours::rgb(220, 0, 0));
    // The caption is a child of the strip, so narrowing the strip clips the caption along with it.
    progressCaption_ = new QLabel(QStringLiteral(" Progress"), progress_);
    progressCaption_->setAccessibleName(QStringLiteral("Progress"));

    heading_ = bandLabel(this);
    current_ = bandLabel(this);
    byLabel_ = bandLabel(this);
    byValue_ = bandLabel(this);
    duration_ = bandLabel(this, Qt::AlignCenter);
    clock_ = bandLabel(this, Qt::AlignCenter);
    clock_->setText(BandDesign::clockSample);
    // The loop takes each element by reference so that it fills the array itself.
    for (QFrame*& s : separators_) {
        s = new QFrame(this);
        s->setAutoFillBackground(true);
    }
    lowerLine_ = new QFrame(this);
    lowerLine_->setAutoFillBackground(true);

    customize_ = new HallTypingBox(CustomizeBox::caption, this);
    customize_->setText(CustomizeBox::caption);
    customize_->setToolTip(CustomizeBox::tooltip);
    setColours(customize_, 0xFFFFFF, EntryColours::rgb(0, 0, 200));
    customize_->setCursor(Qt::PointingHandCursor);
}

void HallBand::showContent(const DisplayContent& c) {
    const BandLook& look = c.band;
    setColours(this, look.text, look.back);
    heading_->setText(twoLines(c.heading));
    byLabel_->setText(c.byLabel);
    byValue_->setText(c.byValue);
    duration_->setText(c.duration);
    for (QLabel* l : {heading_, current_, byLabel_, byValue_})
        setColours(l, look.text, look.back);
    setColours(duration_, look.duration, look.durationBack);
    setColours(clock_, look.clockText, look.clockBack);
    // The caption's background stays the strip's fixed red, whatever colours the look sets.
    setColours(progressCaption_, look.progressCaption, EntryColours::rgb(220, 0, 0));
    for (QFrame* s : separators_)
        setColours(s, look.lines, look.lines);
    setColours(lowerLine_, look.lines, look.lines);
    // The untrimmed text is kept so fitCurrentLine can refit it after each layout change.
    currentText_ = c.currentLine;
    current_->setAccessibleName(c.currentLine.trimmed());
    fitCurrentLine();
}

void HallBand::applyLayout(const BandLayout& b) {
    progress_->setGeometry(HallMetrics::pixels(b.progress));
    // The caption's coordinates are relative to the strip. It spans the full design size, and the
    // strip's current width decides how much of it shows.
    progressCaption_->setGeometry(0, 0, HallMetrics::pixels(b.progress.width),
                                  HallMetrics::pixels(b.progress.height));
    progressCaption_->setFont(HallMetrics::font(BandDesign::kCustomizePointSize));
    place(heading_, b.heading);
    place(current_, b.current);
    place(byLabel_, b.byLabel);
    place(byValue_, b.byValue);
    place(duration_, b.duration);
    place(clock_, b.clock);
    place(customize_, b.customize);
    for (std::size_t i = 0; i < separators_.size(); ++i)
        place(separators_[i], b.separators[i]);
    lowerLine_->setGeometry(HallMetrics::pixels(b.lowerLine));
    fitCurrentLine();
}

void HallBand::setClockText(const QString& text) {
    clock_->setText(text);
}

void HallBand::setProgressWidth(int pixels) {
    progress_->resize(pixels, progress_->height());
}

// The current dance keeps its large type unless its name would not fit; then the type shrinks
// to fit, down to a size still readable across the hall, and a name longer still is cut short.
void HallBand::fitCurrentLine() {
    // Four pixels are kept as margin. Before any layout the label can have no width, so the text
    // is set without fitting.
    const int width = current_->width() - 4;
    if (width <= 0) {
        current_->setText(currentText_);
        return;
    }
    const int designSize = HallMetrics::font(BandDesign::kCurrentPointSize).pixelSize();
    QFont font = HallMetrics::fontOfPixelSize(designSize);
    const int advance = QFontMetrics(font).horizontalAdvance(currentText_.trimmed());
    // For example, with a design size of 40 px, a width of 300 and an advance of 600, the scaled
    // size is 40 * 300 / 600 = 20. The floor of 40 * 11 / 20 = 22 wins, and the elision below cuts
    // what is still too long. The qint64 keeps the product from overflowing.
    if (advance > width)
        font = HallMetrics::fontOfPixelSize(
            std::max(designSize * 11 / 20, int(qint64(designSize) * width / advance)));
    current_->setFont(font);
    current_->setText(QFontMetrics(font).elidedText(currentText_.trimmed(), Qt::ElideRight, width));
}

int HallBand::windowY(const QMouseEvent* event) const {
    // Mapping to the top-level window keeps y independent of where the band itself currently sits,
    // which changes while it is dragged.
    return mapTo(window(), event->position().toPoint()).y();
}

void HallBand::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // Whether the press began on a visible Customize box is recorded now, so the release can
    // report it.
    pressOnCustomize_ =
        customize_->isVisible() && customize_->geometry().contains(event->position().toPoint());
    Q_EMIT pressed(windowY(event));
}

void HallBand::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
        Q_EMIT dragged(windowY(event));
        return;
    }
    // Ignored moves go on to the parent, which forwards mouse movements to the controller.
    event->ignore();
}

void HallBand::mouseReleaseEvent(QMouseEvent* event) {
    // Releases without a matching left-button press are dropped, so released is emitted at most
    // once per press.
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    Q_EMIT released(pressOnCustomize_);
}
