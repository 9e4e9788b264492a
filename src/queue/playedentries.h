#pragma once

#include <QStringList>

// The entries of the "Played Earlier" list as the history keeps them, for the list's rows and
// its Edit mode.
class PlayedEntries {
public:
    virtual ~PlayedEntries() = default;
    virtual QStringList entries() const = 0;
    // Out-of-range rows are ignored.
    virtual void setEntry(int index, const QString& text) = 0;
    // Inserts an empty entry after `index`; false when the list is full.
    virtual bool insertEmptyAfter(int index) = 0;
    virtual void removeEntry(int index) = 0;
};
