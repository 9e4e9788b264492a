#pragma once

#include "core/dancerecord.h"
#include "core/settings.h"
#include "demo/audiofilewriter.h"
#include "demo/tunespec.h"

#include <QStringList>
#include <QTime>
#include <vector>

// One dance of the demo: its record as the database will hold it, and the tune that becomes its
// music file. The maker fills in the folder, the file's duration and the dates.
struct DemoDance {
    DatabaseIndex database = Database1;
    DanceRecord record;
    QString fileBase; // the music file's name without extension
    AudioFileWriter::Format format = AudioFileWriter::Format::Flac;
    TuneSpec tune;
    int sampleRate = 44100;
    // Last played or taught this many days before today when no demo evening says otherwise;
    // -1 for never.
    int playedDaysAgo = -1;
    int taughtDaysAgo = -1;
};

// A past dance evening, written as a block of the day's program log. Several evenings on the
// same day are several runs of the program that day.
struct DemoEvening {
    DatabaseIndex database = Database1;
    int daysAgo = 0;
    QTime start;
    QTime finish;
    // The played list as the log holds it: dance display names and "Programmer: " lines.
    QStringList played;
    // Dances of this evening that were taught, not only played.
    QStringList taught;
};

// The fixed content of the demo data folder.
class DemoCatalogue {
public:
    static std::vector<DemoDance> dances();
    static std::vector<DemoEvening> evenings();
    // Every value of the settings except the folders, which depend on where the demo is made.
    static Settings settings(int currentYear);
};
