/*
 * Shows a staying-on-top window that leads the Programmer through five steps over a
 * MagicProgrammer model: asking for a frequency count, the session end time, the obscurity slider,
 * one slider per dance type, and Start and Stop with a colour indicator. Each widget change goes
 * straight to a model setter. The model's changed signal runs sync, which writes the model back
 * into every widget with syncing_ set, so the change slots ignore those writes. The window does
 * not open the count itself; it emits frequencyCountRequested, and it emits closed when it closes.
 */
#include "ui/history/magicprogrammerwindow.h"

#include "history/magicprogrammer.h"
#include "queue/queueentry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // Besides removing the '&', this trims spaces, since the Stop caption ends with one.
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
    return b;
}

QGroupBox* step(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    return box;
}

QComboBox* list(const QStringList& items, const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Editable, so a value that is not among the items can be typed; currentTextChanged then
    // passes that text to the model.
    combo->setEditable(true);
    combo->addItems(items);
    combo->setAccessibleName(name);
    return combo;
}

} // namespace

MagicProgrammerWindow::MagicProgrammerWindow(MagicProgrammer& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), model_(model) {
    setWindowTitle(QStringLiteral("Magic Programmer"));
    auto* layout = new QVBoxLayout(this);

    auto* step1 = step(QStringLiteral("Step 1"), this);
    auto* s1 = new QHBoxLayout(step1);
    auto* text1 = new QLabel(
        QStringLiteral("Click the button at right to run a frequency count.   Run the frequency "
                       "count over a 6 month to 1 year period.  Press 'save' in the frequency "
                       "count window.  "),
        step1);
    text1->setWordWrap(true);
    s1->addWidget(text1, 1);
    count_ = button(QStringLiteral("&Frequency Count"), step1);
    s1->addWidget(count_);
    layout->addWidget(step1);

    auto* step2 = step(QStringLiteral("Step 2"), this);
    auto* s2 = new QHBoxLayout(step2);
    s2->addWidget(new QLabel(QStringLiteral("Specify session end time"), step2));
    hour_ = list(MagicProgrammer::hourItems, QStringLiteral("End hour"), step2);
    minute_ = list(MagicProgrammer::minuteItems, QStringLiteral("End minute"), step2);
    amPm_ = list({QStringLiteral("AM"), QStringLiteral("PM")}, QStringLiteral("AM or PM"), step2);
    s2->addWidget(hour_);
    s2->addWidget(minute_);
    s2->addWidget(amPm_);
    s2->addStretch(1);
    layout->addWidget(step2);

    auto* step3 = step(QStringLiteral("Step 3"), this);
    auto* s3 = new QGridLayout(step3);
    s3->addWidget(
        new QLabel(QStringLiteral("Set the obscurity probability of dances chosen."), step3), 0, 0,
        1, 3);
    auto* caption = new QLabel(QStringLiteral("Minimum frequency used"), step3);
    s3->addWidget(caption, 1, 0, 1, 3, Qt::AlignHCenter);
    commonEnd_ = new QLabel(step3);
    commonEnd_->setAccessibleDescription(QStringLiteral("Most common end of the slider"));
    s3->addWidget(commonEnd_, 2, 0);
    obscurity_ = new QSlider(Qt::Horizontal, step3);
    // The most common setting (the highest count) stands at the left.
    obscurity_->setInvertedAppearance(true);
    obscurity_->setAccessibleName(caption->text());
    s3->addWidget(obscurity_, 2, 1);
    s3->addWidget(new QLabel(QStringLiteral("1"), step3), 2, 2);
    s3->addWidget(new QLabel(QStringLiteral("More Common"), step3), 3, 0);
    obscurityValue_ = new QLabel(step3);
    obscurityValue_->setAccessibleDescription(QStringLiteral("Minimum frequency used"));
    s3->addWidget(obscurityValue_, 3, 1, Qt::AlignHCenter);
    s3->addWidget(new QLabel(QStringLiteral("More Obscure"), step3), 3, 2);
    layout->addWidget(step3);
    // The label shows model_.obscurity() read back after the setter, not v, so it displays
    // whatever value the model actually keeps.
    connect(obscurity_, &QSlider::valueChanged, this, [this](int v) {
        if (syncing_)
            return;
        model_.setObscurity(v);
        obscurityValue_->setText(QString::number(model_.obscurity()));
        obscurityValue_->setAccessibleName(obscurityValue_->text());
    });

    auto* step4 = step(QStringLiteral("Step 4"), this);
    auto* s4 = new QGridLayout(step4);
    s4->addWidget(
        new QLabel(QStringLiteral("Set the probabilities of playing each type of dance"), step4), 0,
        0, 1, 4);
    s4->addWidget(new QLabel(QStringLiteral("Lower"), step4), 1, 1);
    s4->addWidget(new QLabel(QStringLiteral("Higher"), step4), 1, 2, Qt::AlignRight);
    // Types run from 1 to kTypes and sit at index t - 1 in types_ and typeLabels_. Each label is
    // the buddy of its slider, and sync gives the label its caption.
    for (int t = 1; t <= MagicProgrammer::kTypes; ++t) {
        auto* label = new QLabel(step4);
        auto* slider = new QSlider(Qt::Horizontal, step4);
        // Each type slider runs from 0 to 100, and Page Up or Page Down moves it by 10.
        slider->setRange(0, 100);
        slider->setPageStep(10);
        label->setBuddy(slider);
        s4->addWidget(label, 1 + t, 0);
        s4->addWidget(slider, 1 + t, 1, 1, 2);
        connect(slider, &QSlider::valueChanged, this, [this, t](int v) {
            if (!syncing_)
                model_.setTypeSlider(t, v);
        });
        types_[std::size_t(t - 1)] = slider;
        typeLabels_[std::size_t(t - 1)] = label;
    }
    layout->addWidget(step4);

    auto* step5 = step(QStringLiteral("Step 5"), this);
    auto* s5 = new QHBoxLayout(step5);
    s5->addWidget(new QLabel(QStringLiteral("Start the Magic Programmer"), step5));
    start_ = button(MagicProgrammer::startCaption, step5);
    stop_ = button(QStringLiteral("&Stop "), step5);
    indicator_ = new QFrame(step5);
    indicator_->setFixedSize(24, 24);
    indicator_->setFrameShape(QFrame::Box);
    indicator_->setAccessibleName(QStringLiteral("Thinking"));
    s5->addWidget(start_);
    s5->addWidget(stop_);
    s5->addWidget(indicator_);
    s5->addStretch(1);
    layout->addWidget(step5);

    // The window only emits its own signal here, so whoever connects to it decides how the
    // frequency count is opened.
    connect(count_, &QPushButton::clicked, this, &MagicProgrammerWindow::frequencyCountRequested);
    connect(hour_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_)
            model_.setEndHour(t);
    });
    connect(minute_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_)
            model_.setEndMinute(t);
    });
    connect(amPm_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_)
            model_.setAmPm(t);
    });
    connect(start_, &QPushButton::clicked, this, [this] { model_.start(); });
    connect(stop_, &QPushButton::clicked, this, [this] { model_.stop(); });
    connect(&model_, &MagicProgrammer::changed, this, &MagicProgrammerWindow::sync);
    sync();
}

void MagicProgrammerWindow::sync() {
    syncing_ = true;
    // On an editable combo, setCurrentText sets the edit text even when that text is not one of
    // the items.
    hour_->setCurrentText(model_.endHour());
    minute_->setCurrentText(model_.endMinute());
    amPm_->setCurrentText(model_.amPm());
    const int end = model_.obscurityCommonEnd();
    // The range always spans 1 and the common end, in whichever order they fall: an end of 40
    // gives 1 to 40, and an end of 0 gives 0 to 1. The value is set after the range so that it is
    // not clamped to the old range.
    obscurity_->setRange(std::min(1, end), std::max(1, end));
    obscurity_->setValue(model_.obscurity());
    commonEnd_->setText(QString::number(end));
    commonEnd_->setAccessibleName(commonEnd_->text());
    obscurityValue_->setText(QString::number(model_.obscurity()));
    obscurityValue_->setAccessibleName(obscurityValue_->text());
    const QStringList captions = model_.typeCaptions();
    for (int t = 1; t <= MagicProgrammer::kTypes; ++t) {
        // value() returns an empty string for a type past the end of the captions list, so missing
        // captions leave the label blank.
        const QString caption = captions.value(t - 1);
        typeLabels_[std::size_t(t - 1)]->setText(caption);
        // A database without type captions still names its sliders.
        types_[std::size_t(t - 1)]->setAccessibleName(
            caption.trimmed().isEmpty() ? QStringLiteral("Type %1").arg(t) : caption);
        types_[std::size_t(t - 1)]->setValue(model_.typeSlider(t));
    }
    // Only the three time lists and the obscurity slider follow settingsEnabled. The type sliders
    // stay enabled, and Start and Stop have their own flags.
    for (QWidget* w : {static_cast<QWidget*>(hour_), static_cast<QWidget*>(minute_),
                       static_cast<QWidget*>(amPm_), static_cast<QWidget*>(obscurity_)})
        w->setEnabled(model_.settingsEnabled());
    start_->setText(model_.startButtonCaption());
    start_->setAccessibleName(QString(model_.startButtonCaption()).remove(QLatin1Char('&')));
    start_->setEnabled(model_.startEnabled());
    stop_->setEnabled(model_.stopEnabled());
    // With a colour, the frame is filled with that green level, with red and blue at zero. Without
    // one, the style sheet is cleared and the frame returns to its default look.
    const auto colour = model_.indicator();
    indicator_->setStyleSheet(
        colour ? QStringLiteral("background-color: rgb(0, %1, 0)").arg(EntryColours::green(*colour))
               : QString());
    syncing_ = false;
}

void MagicProgrammerWindow::closeEvent(QCloseEvent* event) {
    // closed is emitted before the base handler runs.
    Q_EMIT closed();
    QWidget::closeEvent(event);
}
