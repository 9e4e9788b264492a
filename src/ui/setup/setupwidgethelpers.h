#pragma once

#include "core/settings.h"

#include <QColor>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// Small pieces the Setup screen's panels share.
namespace SetupWidgetHelpers {

QColor toQColor(Colour c);

// Sends what the Programmer types through a rule of the model and shows the text the rule
// leaves, keeping the cursor where the typing was.
void bindEdit(QLineEdit* box, std::function<QString(const QString&)> rule);

// A label that names the box it stands for (its accessible name comes from the label).
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

// The text box colours of a type caption: background and text.
void paintBox(QLineEdit* box, Colour background, Colour text);

} // namespace SetupWidgetHelpers
