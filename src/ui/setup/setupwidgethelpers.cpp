/*
 * Shared helpers of the Setup panels: colour conversion, model-checked text boxes, buddy labels
 * and box colours.
 */
#include "ui/setup/setupwidgethelpers.h"

#include <QLabel>
#include <QLineEdit>

namespace SetupWidgetHelpers {

QColor toQColor(Colour c) {
    // Red sits in the low byte and blue in the third, so 0x0000FF gives pure red.
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

void bindEdit(QLineEdit* box, std::function<QString(const QString&)> rule) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box, rule](const QString& typed) {
        const QString shown = rule(typed);
        if (shown == typed)
            return;
        // If the rule drops one character of typed "abcd" with the cursor at 4, the cursor moves
        // to 3; qBound keeps it within the shown text.
        const int cursor = box->cursorPosition() - int(typed.size() - shown.size());
        box->setText(shown);
        box->setCursorPosition(qBound(0, cursor, int(shown.size())));
    });
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

void paintBox(QLineEdit* box, Colour background, Colour text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, toQColor(background));
    palette.setColor(QPalette::Text, toQColor(text));
    box->setPalette(palette);
}

} // namespace SetupWidgetHelpers
