/*
 * Drives the Customize box and its notice. A click empties the box for typing and shows the
 * instructions, and each typed text is checked as a dance count from 0 to 5, which sets a white or
 * yellow notice. A single-shot timer closes it all after eight seconds and restores the caption.
 * Each change emits changed so the display lays itself out again.
 */
#include "display/customizebox.h"

#include "core/clock.h"

using namespace std::chrono_literals;

const QString CustomizeBox::caption = QStringLiteral("Customize");
const QString CustomizeBox::tooltip = QStringLiteral("Customize parameters of Dance Hall Display");
const QString CustomizeBox::instructions =
    QStringLiteral("In the blue box,\nenter # of dances \nto display.\n0=restore default");

namespace {
constexpr auto kNoticeTime = 8s;
}

CustomizeBox::CustomizeBox(Clock& clock, QObject* parent)
    : QObject(parent), timer_(clock.createTimer()) {
    timer_->setSingleShot(true);
    timer_->setCallback([this] { close(); });
}

CustomizeBox::~CustomizeBox() = default;

void CustomizeBox::click() {
    text_.clear();
    typing_ = true;
    notice_ = instructions;
    noticeColour_ = kWhite;
    noticeShown_ = true;
    timer_->start(kNoticeTime);
    Q_EMIT changed();
}

std::optional<int> CustomizeBox::type(const QString& text) {
    if (!typing_)
        return std::nullopt;
    text_ = text;
    // An emptied box picks nothing and leaves the timer and the notice as they were.
    if (text.isEmpty())
        return std::nullopt;
    // The answer stays readable for the full time, however long the typing took.
    timer_->start(kNoticeTime);
    bool isNumber = false;
    const int n = text.trimmed().toInt(&isNumber);
    // 0 is a valid choice and is returned, unlike the rejected cases: "3" gives 3, while "7" or
    // "x" give nothing and a yellow notice.
    std::optional<int> chosen;
    if (!isNumber) {
        notice_ = QStringLiteral("Only numbers please, btw 0 and 5!");
        noticeColour_ = kYellow;
    } else if (n < 0 || n > 5) {
        notice_ = QStringLiteral("Only numbers *btw* \n0 and 5 please!");
        noticeColour_ = kYellow;
    } else if (n == 0) {
        notice_ = QStringLiteral("Restoring screen to default");
        noticeColour_ = kWhite;
        chosen = 0;
    } else {
        notice_ = QStringLiteral("OK! using: ") + QString::number(n);
        noticeColour_ = kWhite;
        chosen = n;
    }
    noticeShown_ = true;
    Q_EMIT changed();
    return chosen;
}

void CustomizeBox::close() {
    noticeShown_ = false;
    notice_ = instructions;
    noticeColour_ = kWhite;
    text_ = caption;
    typing_ = false;
    Q_EMIT changed();
}
