#pragma once

#include <QString>
#include <array>

// What the chooser window (`Form3`) shows: the heading, the "Today's programmer is:" line, the
// 16 Programmer buttons and the two database buttons. The window only renders this.
class ChooserModel {
public:
    struct Button {
        QString caption;
        bool visible = false;
    };

    static constexpr int kProgrammerCount = 16;

    // The usual preparation: Programmer buttons from the names, database buttons hidden.
    void prepareForProgrammer(const std::array<QString, kProgrammerCount>& programmerNames,
                              const QString& nickname1, const QString& nickname2);
    // For a change of database: only the two database buttons.
    void prepareForChangeOfDatabase(const QString& nickname1, const QString& nickname2);
    // After a Programmer button was pressed: the database buttons show, the line hides.
    void programmerChosen();
    // After the Programmer was chosen outside a change of Programmer.
    void askForDatabase();
    void hideDatabaseButtons();

    // A name as a button shows it: a lone "&" doubled so it is not taken as a shortcut marker,
    // and "Guest" for an empty first slot.
    static QString buttonCaption(const QString& name, int index);
    // The Programmer's name back from a button caption.
    static QString nameFromCaption(const QString& caption);

    QString heading;
    bool programmerLineVisible = true;
    std::array<Button, kProgrammerCount> programmers;
    std::array<Button, 2> databases;
};
