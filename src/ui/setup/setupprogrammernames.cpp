/*
 * Builds sixteen name boxes in a grid and ties each one to the model: typing goes through
 * editProgrammerName for that slot, and fill copies the model's working names back into the boxes.
 */
#include "ui/setup/setupprogrammernames.h"

#include "core/setupscreenmodel.h"
#include "ui/setup/setupwidgethelpers.h"

#include <QGridLayout>
#include <QLineEdit>

SetupProgrammerNames::SetupProgrammerNames(SetupScreenModel& model, QWidget* parent)
    : QGroupBox(tr("Programmer Names"), parent), model_(model) {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (int slot = 0; slot < 16; ++slot) {
        auto* box = new QLineEdit(this);
        box->setAccessibleName(tr("Programmer name %1").arg(slot + 1));
        box->setMinimumWidth(100);
        SetupWidgetHelpers::bindEdit(
            box, [this, slot](const QString& t) { return model_.editProgrammerName(slot, t); });
        // Four boxes to a row, so slot 5 lands on row 1, column 1.
        grid->addWidget(box, slot / 4, slot % 4);
        boxes_[slot] = box;
    }
}

void SetupProgrammerNames::fill() {
    for (int slot = 0; slot < 16; ++slot)
        boxes_[slot]->setText(model_.working().programmerNames[slot]);
}
