#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class DatabaseCollation;

// A sorted list of distinct names, as a sorted drop-down list holds them: a name already held
// in another case is not added again.
class NameList {
public:
    explicit NameList(const DatabaseCollation& collation) : collation_(&collation) {}

    // False when the name is empty or already held, compared without regard to case.
    bool add(const QString& name);
    bool contains(const QString& name) const;
    void clear();
    const QStringList& items() const { return items_; }

private:
    const DatabaseCollation* collation_;
    QStringList items_;
    QSet<QString> folded_;
};
