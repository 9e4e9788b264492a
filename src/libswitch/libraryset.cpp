/*
 * Builds the tables of files that switching the audio modules to one generation copies. Each
 * required module goes from its generation-tagged "-so" source to its live ".so" name, and the two
 * declaration headers follow with copy numbers that continue after the modules. The generation
 * decides the tag, whether the tempo module is included, and which caption and messages the set
 * returns. The constructor fills both lists once, and the accessors only read them.
 */
#include "libswitch/libraryset.h"

namespace {

// A module's live name and the tagged name of its copy of one generation: "dunmoaudio_cd.so"
// and "dunmoaudio_cd24-so".
LibraryFile module(const QString& stem, const QString& tag, int number, const QString& oldName) {
    // The missing name appends the same tag and "-DLL not found" to the old library's name, so the
    // box also tells which generation lacks the file.
    return {stem + tag + QStringLiteral("-so"), stem + QStringLiteral(".so"), number,
            oldName + tag + QStringLiteral("-DLL not found")};
}

// The module interface's C declarations, the counterpart of the old library's ".bas" files.
LibraryFile declarations(const QString& stem, const QString& tag, int number) {
    // A declaration file has an empty missing name, because a missing one is never reported: the
    // set's optional files are checked only by their first entry.
    return {stem + tag + QStringLiteral(".h"), stem + QStringLiteral(".h"), number, QString()};
}

} // namespace

LibrarySet LibrarySet::of(Generation generation) {
    return LibrarySet(generation);
}

LibrarySet::LibrarySet(Generation generation) : generation_(generation) {
    // Any generation other than V24 counts as the older one and gets the tag "23".
    const bool newer = generation == Generation::V24;
    const QString tag = newer ? QStringLiteral("24") : QStringLiteral("23");
    required_ = {
        module(QStringLiteral("dunmoaudio"), tag, 1, QStringLiteral("BASS")),
        module(QStringLiteral("dunmoaudio_aac"), tag, 2, QStringLiteral("BASS_AAC")),
        module(QStringLiteral("dunmoaudio_cd"), tag, 3, QStringLiteral("BASSCD")),
        module(QStringLiteral("dunmoaudio_wma"), tag, 4, QStringLiteral("BASSWMA")),
    };
    // The tempo module came with the newer generation only.
    if (newer)
        required_.append(
            module(QStringLiteral("dunmoaudio_fx"), tag, 5, QStringLiteral("BASS_FX")));
    // The declaration files are numbered after the modules, so no two copies share a number in the
    // error box. V24 has five modules, which makes its headers 6 and 7; V23 has four, which makes
    // them 5 and 6.
    const int next = int(required_.size()) + 1;
    optional_ = {
        declarations(QStringLiteral("dunmoaudio"), tag, next),
        declarations(QStringLiteral("dunmoaudio_cd"), tag, next + 1),
    };
}

QString LibrarySet::caption() const {
    return generation_ == Generation::V24 ? QStringLiteral("v 2.4") : QStringLiteral("v 2.3");
}

QString LibrarySet::successMessage() const {
    return generation_ == Generation::V24
               ? QStringLiteral("All good!  Ready to run newer versions of DunmoPlayer")
               : QStringLiteral("All good!  Ready to run older versions of DunmoPlayer");
}

QString LibrarySet::declarationsMessage() const {
    return generation_ == Generation::V24 ? QStringLiteral("Copied v2.4 of BASS source .bas files")
                                          : QStringLiteral("Copied v2.3 of BASS source .bas files");
}
