#pragma once

#include <QList>
#include <QString>

// One file that a choice of library generation copies: the version-tagged source that lies in
// the program folder and the live name the player loads.
struct LibraryFile {
    QString source;
    QString live;
    // The number the copy error names, counted from 1 in the order of the copies.
    int copyNumber = 0;
    // What the missing-files box calls a required source that is not there; empty for the
    // optional declaration files.
    QString missingName;
};

// The two generations of the audio modules, under this platform's names. The live names are
// the modules the player loads; the sources carry the generation in their names and end in
// "-so", so that neither the player's plug-in pattern nor the dynamic loader takes them for
// modules. The messages keep the old library's file names, which users of earlier versions
// know from the start-up box.
class LibrarySet {
public:
    enum class Generation { V23, V24 };

    static LibrarySet of(Generation generation);

    Generation generation() const { return generation_; }
    // The button's caption: "v 2.3" or "v 2.4".
    QString caption() const;
    // The module files, in the order they are checked and copied.
    const QList<LibraryFile>& required() const { return required_; }
    // The two declaration files; copied only when the first of them is present.
    const QList<LibraryFile>& optional() const { return optional_; }
    QString successMessage() const;
    QString declarationsMessage() const;

private:
    explicit LibrarySet(Generation generation);

    Generation generation_;
    QList<LibraryFile> required_;
    QList<LibraryFile> optional_;
};
