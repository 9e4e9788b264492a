/*
 * Shows three 0 to 255 RGB sliders with their numbers and a sample button painted in the current
 * colours, and passes slider moves and sample clicks to SetupScreenModel. refresh() copies the
 * model's slider values and sample colours back into the widgets. The refreshing_ flag keeps those
 * setValue calls from being echoed back to the model as moves.
 */
#include "ui/setup/setupcolourpanel.h"

#include "core/setupscreenmodel.h"
#include "ui/setup/setupwidgethelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using SetupWidgetHelpers::toQColor;

SetupColourPanel::SetupColourPanel(SetupScreenModel& model, QWidget* parent)
    : QGroupBox(tr("Colors"), parent), model_(model) {
    // Row 0 holds the hint, rows 1 to 3 the R, G and B sliders, and row 4 the sample; row 5 takes
    // the spare height.
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    auto* hint = new QLabel(tr("Click a type caption below and adjust its colors with these RGB "
                               "sliders or click the sample"),
                            this);
    hint->setWordWrap(true);
    grid->addWidget(hint, 0, 0, 1, 3);

    const char* names[3] = {"R", "G", "B"};
    for (int c = 0; c < 3; ++c) {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 255);
        slider->setMinimumWidth(160);
        auto* label = SetupWidgetHelpers::labelFor(QString::fromLatin1(names[c]), slider, this);
        auto* value = new QLabel(this);
        // Wide enough for three digits, so the column does not shift as a value goes from 9 to
        // 255.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, 1 + c, 0);
        grid->addWidget(slider, 1 + c, 1);
        grid->addWidget(value, 1 + c, 2);
        sliders_[c] = slider;
        values_[c] = value;
        connect(slider, &QSlider::valueChanged, this, [this] {
            if (refreshing_)
                return;
            // Each move sends all three components, so the model always receives a whole colour
            // rather than one channel.
            model_.moveSliders({sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()});
        });
    }

    // A button, so the keyboard can select the background too; its text is the invitation.
    sample_ = new QPushButton(this);
    sample_->setMinimumHeight(34);
    sample_->setCursor(Qt::PointingHandCursor);
    connect(sample_, &QPushButton::clicked, this, [this] { model_.selectSampleBox(); });
    auto* beside = new QLabel(tr("box below to adjust the background color"), this);
    beside->setWordWrap(true);
    grid->addWidget(sample_, 4, 0, 1, 2);
    grid->addWidget(beside, 4, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
}

void SetupColourPanel::refresh() {
    const SetupColours& colours = model_.colours();
    refreshing_ = true;
    const int rgb[3] = {colours.sliders().red, colours.sliders().green, colours.sliders().blue};
    for (int c = 0; c < 3; ++c) {
        // Without the refreshing_ guard, setting R here would fire a move that pairs the new R
        // with the old G and B.
        sliders_[c]->setValue(rgb[c]);
        values_[c]->setText(QString::number(rgb[c]));
    }
    refreshing_ = false;
    sample_->setText(colours.sampleText());
    // %1 and %2 become the #rrggbb names of the background and text colours; the focus rule
    // thickens the border so keyboard focus stays visible over the custom background.
    sample_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid "
                       "palette(mid); border-radius: 3px; padding: 6px; }"
                       "QPushButton:focus { border: 2px solid palette(highlight); }")
            .arg(toQColor(colours.sampleBackground()).name(),
                 toQColor(colours.sampleTextColour()).name()));
}
