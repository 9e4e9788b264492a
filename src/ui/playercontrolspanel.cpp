/*
 * Stacks the four player parts, each made with the same Sequencer, in one column with 2-pixel
 * margins: buttons, progress bar, times and sliders. A stretch underneath takes any spare height,
 * and the spacing stays at the layout's default.
 */
#include "ui/playercontrolspanel.h"

#include "ui/playercontrolsbuttons.h"
#include "ui/playercontrolsprogressbar.h"
#include "ui/playercontrolssliders.h"
#include "ui/playercontrolstimes.h"

#include <QVBoxLayout>

PlayerControlsPanel::PlayerControlsPanel(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), buttons_(new PlayerControlsButtons(sequencer, this)),
      sliders_(new PlayerControlsSliders(sequencer, this)),
      bar_(new PlayerControlsProgressBar(sequencer, this)),
      times_(new PlayerControlsTimes(sequencer, this)) {
    setAccessibleName(QStringLiteral("Player controls"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(buttons_);
    layout->addWidget(bar_);
    layout->addWidget(times_);
    layout->addWidget(sliders_);
    layout->addStretch();
}
