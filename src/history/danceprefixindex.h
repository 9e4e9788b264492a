#pragma once

#include <QString>
#include <utility>
#include <vector>

class DanceDatabase;

// FindDance in prefix mode (the first dance, in database order, whose upper-cased display name
// begins with the given upper-case text) without walking the whole database each time: the
// Magic Programmer asks for every candidate and for every queued row at each tick.
//
// The index is a snapshot; the dance editor may change the database under it, so every answer
// is checked against the records and the index rebuilt when it has gone stale.
class DancePrefixIndex {
public:
    explicit DancePrefixIndex(const DanceDatabase& database);
    // The next look-up reads the database afresh.
    void rebuild() { built_ = false; }
    // The record index, or -1 when no dance begins with `upperPrefix`.
    int find(const QString& upperPrefix);

    // Upper-cased one character at a time, as FindDance compares.
    static QString key(const QString& name);

private:
    void build();
    int lookUp(const QString& upperPrefix) const;
    bool matches(int index, const QString& upperPrefix) const;

    const DanceDatabase& database_;
    std::vector<std::pair<QString, int>> keys_;
    bool built_ = false;
};
