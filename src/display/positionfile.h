#pragma once

#include <QPoint>
#include <QString>
#include <optional>

// "mon2.txt" in the program folder: the display window's left and top in twips, one line
// "left,top" ended by CR LF. Rewritten while the display is shown, read back only when a run
// is rebuilt after a crash, and removed at a normal exit.
class PositionFile {
public:
    static const QString fileName;

    explicit PositionFile(QString programFolder);

    QString path() const;
    // Replaces the file; false when it could not be written (the old one then stands).
    bool write(QPoint twips) const;
    // Nothing when the file is missing or does not hold two whole numbers.
    std::optional<QPoint> read() const;

private:
    QString folder_;
};
