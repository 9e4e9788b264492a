#pragma once

#include "libswitch/libraryset.h"

#include <QList>
#include <QString>

// One box the window shows, in order.
struct SwitchMessage {
    enum class Kind { Information, Error };
    Kind kind = Kind::Information;
    // Empty: the window's own caption.
    QString title;
    QString text;
    bool operator==(const SwitchMessage&) const = default;
};

// What pressing a button did: the boxes to show, and whether the program ends afterwards.
struct SwitchOutcome {
    QList<SwitchMessage> messages;
    bool endProgram = false;
};

// Puts one generation of the audio modules in place in the program folder: every required
// source is checked before anything is copied, then each is copied over its live name in the
// table's order. Each copy replaces its target in one step (a temporary file renamed over
// it), so a failed or interrupted copy leaves the old module whole, never a half-written one
// that the player would load.
class LibrarySwitch {
public:
    static const QString windowCaption; // "BASS Version Chooser for the DunmoPlayer"
    static const QString frameText;     // "Choose which file version is needed:"
    static const QString errorTitle;    // "Error"
    // The largest module copied; anything bigger in place of a module is refused.
    static constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;

    explicit LibrarySwitch(QString programFolder);

    SwitchOutcome choose(LibrarySet::Generation generation) const;

    static QString missingMessage(const QStringList& lines);
    static QString copyErrorMessage(int copyNumber);

private:
    bool present(const QString& name) const;
    // Copies source over live in one step; false when the source cannot be read or the target
    // cannot be replaced (a read-only target included).
    bool copyOver(const LibraryFile& file) const;

    QString folder_;
};
