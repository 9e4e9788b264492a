/*
 * Builds the player panel. Its constructor makes the four parts, each bound to the same Sequencer,
 * and stacks them in one column: the buttons, then the progress bar, the times and the sliders. A
 * stretch below them takes any height that is left over.
 */
#include "ui/player/playercontrolspanel.h"

#include "ui/player/playercontrolsbuttons.h"
#include "ui/player/playercontrolsprogressbar.h"
#include "ui/player/playercontrolssliders.h"
#include "ui/player/playercontrolstimes.h"

#include <QVBoxLayout>

PlayerControlsPanel::PlayerControlsPanel(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), buttons_(new PlayerControlsButtons(sequencer, this)),
      sliders_(new PlayerControlsSliders(sequencer, this)),
      bar_(new PlayerControlsProgressBar(sequencer, this)),
      times_(new PlayerControlsTimes(sequencer, this)) {
    setAccessibleName(QStringLiteral("Player controls"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // Tight rows keep the player and the Selector's 23 rows on a 768-pixel screen.
    layout->setSpacing(3);
    // The order of the addWidget calls, not the order of creation in the member list, sets the
    // rows on screen.
    layout->addWidget(buttons_);
    layout->addWidget(bar_);
    layout->addWidget(times_);
    layout->addWidget(sliders_);
    layout->addStretch();
}
