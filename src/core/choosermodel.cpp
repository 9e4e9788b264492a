/*
 * Sets what the chooser screen shows in steps: prepareForProgrammer or prepareForChangeOfDatabase
 * sets the heading and every button, and programmerChosen, askForDatabase and hideDatabaseButtons
 * then switch parts of it. It also turns names into button captions and back, doubling or
 * undoubling one ampersand.
 */
#include "core/choosermodel.h"

namespace {
const QString kProgrammerHeading = QStringLiteral("Please select today's programmer");
const QString kDatabaseHeading = QStringLiteral("Please choose a database to open:");
} // namespace

QString ChooserModel::buttonCaption(const QString& name, int index) {
    // Only slot 0 gets a caption for an empty name; other empty slots stay without a caption.
    if (index == 0 && name.isEmpty())
        return QStringLiteral("Guest");
    // Double the first "&" that is not already part of "&&".
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != QLatin1Char('&'))
            continue;
        // An existing pair is skipped whole so its second ampersand is not taken as lone: "A&&B&C"
        // becomes "A&&B&&C".
        if (i + 1 < name.size() && name[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        QString out = name;
        // Only the first lone ampersand is doubled; any later ones stay single.
        out.insert(i, QLatin1Char('&'));
        return out;
    }
    return name;
}

QString ChooserModel::nameFromCaption(const QString& caption) {
    QString name = caption;
    // Only the first pair loses one character: "A&&B" gives "A&B".
    const qsizetype at = name.indexOf(QStringLiteral("&&"));
    if (at >= 0)
        name.remove(at, 1);
    return name;
}

void ChooserModel::prepareForProgrammer(const std::array<QString, kProgrammerCount>& names,
                                        const QString& nickname1, const QString& nickname2) {
    heading = kProgrammerHeading;
    programmerLineVisible = true;
    for (int i = 0; i < kProgrammerCount; ++i) {
        const QString caption = buttonCaption(names[i], i);
        // Visibility follows the caption, so name slots left empty, other than the first, are
        // hidden.
        programmers[i] = {caption, !caption.isEmpty()};
    }
    // The database buttons get their captions now but stay hidden until programmerChosen;
    // nicknames are used as given, without buttonCaption.
    databases[0] = {nickname1, false};
    databases[1] = {nickname2, false};
}

void ChooserModel::prepareForChangeOfDatabase(const QString& nickname1, const QString& nickname2) {
    heading = kDatabaseHeading;
    programmerLineVisible = false;
    for (auto& b : programmers)
        b.visible = false;
    databases[0] = {nickname1, true};
    databases[1] = {nickname2, true};
}

void ChooserModel::programmerChosen() {
    programmerLineVisible = false;
    databases[0].visible = true;
    databases[1].visible = true;
}

void ChooserModel::askForDatabase() {
    for (auto& b : programmers)
        b.visible = false;
    heading = kDatabaseHeading;
}

void ChooserModel::hideDatabaseButtons() {
    databases[0].visible = false;
    databases[1].visible = false;
}
