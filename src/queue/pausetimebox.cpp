/*
 * Turns the pause box's text into the pause in force. Every path ends in apply, which corrects the
 * text, writes it and the seconds to the player-controls model, stores it for the open database
 * when asked, and emits pauseChanged. putAside swaps in ".1" and keeps the user's text until
 * putBack restores it.
 */
#include "queue/pausetimebox.h"

#include "core/settings.h"
#include "queue/playercontrolsmodel.h"

const QString PauseTimeBox::showMessagePause = QStringLiteral(".1");

PauseTimeBox::PauseTimeBox(PlayerControlsModel& model, Settings& settings, QObject* parent)
    : QObject(parent), model_(model), settings_(settings) {}

// Reads an optional sign, digits and a decimal part: "+.5x" reads "+.5", gets a 0 before the
// point, and gives 0.5 with wholeTextIsNumber false; "3." gives 3 and true.
double PauseTimeBox::leadingValue(const QString& text, bool* wholeTextIsNumber) {
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const int digitsFrom = i;
    bool digits = false;
    while (i < t.size() && t[i].isDigit()) {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].isDigit()) {
            ++i;
            digits = true;
        }
    }
    if (wholeTextIsNumber)
        *wholeTextIsNumber = digits && i == t.size();
    if (!digits)
        return 0;
    QString number = t.left(i);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    if (number.mid(digitsFrom).startsWith(QLatin1Char('.')))
        number.insert(digitsFrom, QLatin1Char('0'));
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0;
}

void PauseTimeBox::loadFromSettings() {
    // A put-aside left over from the previous database is dropped, and the loaded value is not
    // written back.
    savedText_.reset();
    apply(settings_.forOpenDatabase(settings_.pauseSeconds), false);
}

void PauseTimeBox::textEdited(const QString& text) {
    // An emptied box is shown as it is, with no seconds changed and nothing stored.
    if (text.trimmed().isEmpty()) {
        model_.setPauseText(text);
        return;
    }
    bool number = false;
    const double value = leadingValue(text, &number);
    QString t = text;
    if (number && value == 0)
        t = QStringLiteral(".001");
    else if (value > 50)
        t = QStringLiteral("50");
    apply(t, true);
}

void PauseTimeBox::editingFinished() {
    apply(model_.pauseText(), true);
}

void PauseTimeBox::apply(const QString& text, bool store) {
    bool number = false;
    const double value = leadingValue(text, &number);
    const bool endsInDigit = !text.isEmpty() && text.back().isDigit();
    QString shown = text;
    double seconds = value;
    // "abc", "-3" and "3." all end as "1", while "70" becomes "50".
    if (!number || value < 0.001 || !endsInDigit || value > 50) {
        shown = value > 50 && number && endsInDigit ? QStringLiteral("50") : QStringLiteral("1");
        seconds = shown.toDouble();
    }
    model_.setPauseText(shown);
    model_.setPauseSeconds(seconds);
    // While a show message holds ".1" the stored pause stays the database's own, so that an
    // evening ended during a show message keeps its pause.
    if (store && !savedText_)
        settings_.forOpenDatabase(settings_.pauseSeconds) = shown;
    Q_EMIT pauseChanged(seconds);
}

void PauseTimeBox::putAside() {
    // Only the first put-aside saves the text, so a second one in a row still returns to the
    // user's pause.
    if (!savedText_)
        savedText_ = model_.pauseText();
    apply(showMessagePause, false);
}

void PauseTimeBox::putBack() {
    if (!savedText_)
        return;
    const QString text = *savedText_;
    savedText_.reset();
    apply(text, false);
}
