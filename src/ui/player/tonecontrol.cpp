/*
 * Builds the Tone Control window around its ToneControlModel: band sliders, preset buttons, a name
 * box and command buttons, all passing user actions to the model. The model reports back through
 * the sliders' valueChanged (showSlider), buttonsChanged (showCaptions) and presetNameChanged (the
 * name box). Each of these checks for equality first, so writing a widget does not echo a change
 * back. The window is top-level with a parent, so Done only hides it.
 */
#include "ui/player/tonecontrol.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

// The constructor ends with showCaptions, so the preset buttons have their text before the window
// is first shown.
ToneControl::ToneControl(bassplayer& player, const QString& programFolder, Prompter& prompter,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), model_(&player, programFolder, prompter) {
    setWindowTitle(QStringLiteral("Tone Control"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSliders());
    layout->addWidget(buildPresets());

    auto* commands = new QHBoxLayout;
    // Each row pairs a caption with a ToneControlModel member function; the button made from it
    // calls that member on model_.
    const std::pair<QString, void (ToneControlModel::*)()> actions[] = {
        {QStringLiteral("&Save Preset"), &ToneControlModel::savePreset},
        {QStringLiteral("&Delete Preset"), &ToneControlModel::deletePreset},
        {QStringLiteral("&Reset"), &ToneControlModel::reset},
    };
    for (const auto& [caption, action] : actions) {
        auto* button = new QPushButton(caption, this);
        // The member pointer is copied into the lambda by init-capture, so each button keeps its
        // own action after the loop moves on.
        connect(button, &QPushButton::clicked, this,
                [this, action = action] { (model_.*action)(); });
        commands->addWidget(button);
    }
    auto* done = new QPushButton(QStringLiteral("&Done"), this);
    // Hiding leaves the window and its model alive, with the tone settings in place.
    connect(done, &QPushButton::clicked, this, &QWidget::hide);
    commands->addWidget(done);
    layout->addLayout(commands);

    for (const QString& note : {QStringLiteral("* Preset #1 is always loaded at player start."),
                                QStringLiteral("Use a ~ (tilde character) as the first letter"),
                                QStringLiteral("of the preset name to insure that it is first.")})
        layout->addWidget(new QLabel(note, this));

    connect(&model_.sliders(), &ToneSliders::valueChanged, this, &ToneControl::showSlider);
    connect(&model_, &ToneControlModel::buttonsChanged, this, &ToneControl::showCaptions);
    connect(&model_, &ToneControlModel::presetNameChanged, this, [this](const QString& name) {
        if (nameBox_->text() != name)
            nameBox_->setText(name);
    });
    showCaptions();
}

QWidget* ToneControl::buildSliders() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    // The index into this array is the band number passed to the model.
    const QString names[ToneSliders::bandCount] = {
        QStringLiteral("Bass"), QStringLiteral("Midrange"), QStringLiteral("Treble"),
        QStringLiteral("Reverb")};
    for (int band = 0; band < ToneSliders::bandCount; ++band) {
        auto* label = new QLabel(names[band], box);
        auto* slider = new QSlider(Qt::Horizontal, box);
        slider->setRange(ToneSliders::minimum, ToneSliders::maximum);
        // 20 sits at the left end, 0 at the right: right means more bass, more reverb.
        slider->setInvertedAppearance(true);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setMinimumWidth(240);
        // The value is set before the slider is connected, so this write does not call the model's
        // setValue.
        slider->setValue(model_.sliders().value(band));
        slider->setAccessibleName(names[band]);
        label->setBuddy(slider);
        connect(slider, &QSlider::valueChanged, this,
                [this, band](int value) { model_.sliders().setValue(band, value); });
        grid->addWidget(label, band, 0);
        grid->addWidget(slider, band, 1);
        // Kept by band number, so showSlider can find the slider that a model change refers to.
        sliders_[static_cast<std::size_t>(band)] = slider;
    }
    return box;
}

QWidget* ToneControl::buildPresets() {
    auto* box = new QGroupBox(QStringLiteral("Presets"), this);
    auto* layout = new QVBoxLayout(box);
    auto* buttons = new QGridLayout;
    // Buttons go in rows of three: row i / 3, column i % 3. Example: button 4 goes in row 1,
    // column 1.
    for (int i = 0; i < ToneControlModel::presetButtons; ++i) {
        auto* button = new QPushButton(box);
        button->setMinimumWidth(110);
        connect(button, &QPushButton::clicked, this, [this, i] { model_.choosePreset(i); });
        buttons->addWidget(button, i / 3, i % 3);
        presetButtons_[static_cast<std::size_t>(i)] = button;
    }
    layout->addLayout(buttons);

    auto* nameRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Preset Name"), box);
    nameBox_ = new QLineEdit(box);
    // The model sets the longest name the box accepts.
    nameBox_->setMaxLength(ToneControlModel::maxNameLength);
    label->setBuddy(nameBox_);
    nameBox_->setAccessibleName(label->text());
    // textChanged also fires on setText, so a name that the model itself sets also comes back
    // through setPresetName.
    connect(nameBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.setPresetName(text); });
    nameRow->addWidget(label);
    nameRow->addWidget(nameBox_);
    layout->addLayout(nameRow);
    return box;
}

void ToneControl::showCaptions() {
    const QStringList captions = model_.buttonCaptions();
    for (int i = 0; i < ToneControlModel::presetButtons; ++i) {
        QPushButton* button = presetButtons_[static_cast<std::size_t>(i)];
        // QStringList::value returns an empty string for an index past the end, so surplus buttons
        // get an empty caption.
        const QString caption = captions.value(i);
        // A preset name may hold no "&", but it could still be read as a shortcut marker.
        button->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Empty buttons are named by their number counted from 1: button index 2 is "Empty preset
        // 3".
        button->setAccessibleName(caption.isEmpty() ? QStringLiteral("Empty preset %1").arg(i + 1)
                                                    : caption);
    }
}

void ToneControl::showSlider(int band, int value) {
    QSlider* slider = sliders_[static_cast<std::size_t>(band)];
    // An equal value needs no write. Otherwise the signals are blocked for the write, so
    // valueChanged does not send the value straight back to the model.
    if (slider->value() == value)
        return;
    const QSignalBlocker block(slider);
    slider->setValue(value);
}

void ToneControl::showAndRefresh() {
    // The buttons are refilled before showing, so they are current when the window appears. raise
    // and activateWindow bring it forward even if it is already open behind other windows.
    model_.refreshButtons();
    show();
    raise();
    activateWindow();
    nameBox_->setFocus();
}
