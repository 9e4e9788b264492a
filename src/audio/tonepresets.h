#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Tone presets: files "<name>.pst" in the program folder, four lines ended by CR LF holding the
// bass, midrange, treble and reverb slider values as whole numbers.
class TonePresets {
public:
    using Values = std::array<int, 4>;

    explicit TonePresets(QString programFolder);

    // The preset files (with their ".pst"), names beginning with "~" first, then by name.
    QStringList files() const;
    // Values of a preset file; a missing or non-numeric line gives 0. False when unreadable.
    bool read(const QString& fileName, Values& values) const;
    // Writes (or replaces) the preset of that name. The name must be valid.
    bool write(const QString& name, const Values& values, QString* error = nullptr) const;
    // Deletes the preset of that name; a missing file is no failure.
    void remove(const QString& name) const;

    // Only "~", spaces, digits and the letters A to Z and a to z; this also keeps every preset
    // inside the program folder.
    static bool validName(const QString& name);
    static Values parse(const QStringList& lines);
    static QByteArray format(const Values& values);

private:
    QString path(const QString& name) const;
    QString folder_;
};
