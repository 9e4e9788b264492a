/*
 * Supplies the fixed content of the demo data folder. A static table of dances, one Entry per
 * dance in a single positional initializer, is turned by dances() into database records plus tune
 * descriptions, each with its own seed and a length rounded to whole phrases. evenings() lists
 * past evenings by display name, and the demo maker matches those names against the records to
 * date each dance's last playing and teaching. settings() fills every setting except the folders:
 * captions, colours and display options for both databases.
 */
#include "demo/democatalogue.h"

#include <algorithm>
#include <cmath>

namespace {

using Format = AudioFileWriter::Format;
using Scale = TuneSpec::Scale;
using Voice = TuneSpec::Voice;

// Attributes of a dance, in the order a dance teacher would tell them.
struct Entry {
    // Selects which of the two databases the dance is saved into and which music and log folder it
    // belongs to.
    DatabaseIndex db;
    const char* name; // UTF-8
    const char* country;
    const char* choreographer;
    // Each of these is narrowed to a single byte in dances(), so values must stay within 0 to 255;
    // the year is narrowed to 16 bits.
    int type, style, energy, complexity, year;
    // repertoire is an OR of the k-constants below, for example kBeginners | kParty gives 9; 0
    // puts the dance in no repertoire.
    int repertoire, preferred;
    // Multiplier on playback speed: 1.05 plays 5% faster and 0.95 plays 5% slower.
    double speed;
    // Signed adjustment copied into the record; positive values raise and negative values lower
    // the volume.
    int volume;
    const char* comment;
    // -1 means never. An evening in evenings() that names the dance and lies fewer days back
    // replaces this value, because lastDate keeps the smallest days-ago.
    int playedDaysAgo, taughtDaysAgo;
    // The music.
    const char* file;
    // Decides the file extension and the encoder that AudioFileWriter uses for this dance.
    Format format;
    // Groups of eighths per bar; Daichovo's {2, 2, 2, 3} adds up to the nine eighths of its 9/8
    // step.
    std::vector<int> meter;
    double eighthsPerMinute, tonicHz;
    Scale scale;
    Voice voice;
    // Only a target: dances() rounds it to a whole number of phrases, so the rendered length can
    // differ.
    double seconds; // about this long
    // Given both to the synthesizer and to the writer; the duration in the record is computed from
    // it.
    int sampleRate;
};

// Repertoire bits; the captions are in settings() below.
constexpr int kBeginners = 1, kIntermediate = 2, kAdvanced = 4, kParty = 8, kCamp = 16;

// clang-format off
const std::vector<Entry>& entries() {
    // Built once on the first call; later calls return the same vector, so the returned reference
    // stays valid for the whole program.
    static const std::vector<Entry> list = {
        // database, name, country, choreographer,
        //   type, style, energy, complexity, year, repertoire, preferred, speed, volume, comment,
        //   played and taught days ago (when no evening says otherwise),
        //   file, format, metre, eighths a minute, tonic, scale, voice, seconds, sample rate
        {Database1, "Alunelul", "Romania", "Traditional",
         1, 1, 3, 1, 1978, kBeginners | kParty, 0, 1.0, 0, "Stamping pattern in three parts",
         -1, -1,
         "alunelul", Format::Wav, {2, 2}, 280, 293.66, Scale::Major, Voice::Reed, 12, 44100},
        {Database1, "Hora", "Romania", "Traditional",
         2, 1, 2, 1, 1965, kBeginners, 1, 1.0, 0, "Open and close every evening with it",
         -1, -1,
         "hora_1965", Format::Flac, {2, 2}, 250, 261.63, Scale::Minor, Voice::Reed, 25, 44100},
        {Database1, "Hora#01", "Romania", "Ana Marin",
         2, 3, 3, 1, 1994, kParty, 0, 1.05, 5, "Livelier recording, played 5% faster",
         -1, -1,
         "hora_1994", Format::OggVorbis, {2, 2}, 270, 277.18, Scale::Minor, Voice::Pluck, 14, 44100},
        {Database1, "Kalamatianos", "Greece", "Traditional",
         1, 1, 2, 2, 1982, kIntermediate | kCamp, 1, 1.0, 0, "",
         -1, -1,
         "kalamatianos", Format::Flac, {3, 2, 2}, 380, 293.66, Scale::Dorian, Voice::Pluck, 40, 44100},
        {Database1, "Lesnoto", "Macedonia", "Yannis Petrou",
         1, 5, 1, 1, 1973, kBeginners, 0, 1.0, 0, "Good cool-down at the end of a set",
         -1, 420,
         "lesnoto", Format::Mp3, {3, 2, 2}, 260, 246.94, Scale::Freygish, Voice::Reed, 16, 44100},
        {Database1, "Pravo Horo", "Bulgaria", "Ivan Dimov",
         1, 4, 3, 1, 1988, kBeginners, 0, 1.0, 10, "Quiet recording: volume raised",
         -1, -1,
         "pravo_horo", Format::Flac, {2, 2}, 300, 220.0, Scale::Major, Voice::Reed, 20, 44100},
        {Database1, "Daichovo", "Bulgaria", "Ivan Dimov",
         1, 2, 5, 3, 1991, kAdvanced, 0, 0.95, 0, "Slowed for teaching the 9/8 step",
         200, -1,
         "daichovo", Format::OggVorbis, {2, 2, 2, 3}, 420, 329.63, Scale::Dorian, Voice::Pluck, 14, 32000},
        {Database1, "Cs\u00e1rd\u00e1s", "Hungary", "Lena Berg",
         3, 2, 4, 2, 1959, kIntermediate, 0, 1.0, -15, "Loud recording: volume lowered",
         530, 530,
         "csardas", Format::Wav, {2, 2, 2, 2}, 240, 220.0, Scale::Minor, Voice::Organ, 16, 44100},
        {Database1, "Hambo", "Sweden", "Lena Berg",
         3, 2, 2, 3, 2003, kAdvanced | kCamp, 0, 1.0, 0, "Couples turn on beats one and three",
         -1, -1,
         "hambo", Format::Flac, {2, 2, 2}, 220, 261.63, Scale::Major, Voice::Pluck, 28, 44100},
        {Database1, "Troika", "Russia", "Traditional",
         6, 3, 3, 2, 1968, kParty, 0, 1.0, 0, "Trios in lines of three",
         -1, -1,
         "troika", Format::Mp3, {2, 2}, 300, 293.66, Scale::Minor, Voice::Organ, 13, 32000},
        {Database1, "Tarantella", "Italy", "Marco Rossi",
         3, 3, 3, 2, 1999, kParty, 0, 1.08, 0, "",
         -1, -1,
         "tarantella", Format::Flac, {3, 3}, 400, 220.0, Scale::Minor, Voice::Pluck, 55, 44100},
        {Database1, "Gerakina", "Greece", "Yannis Petrou",
         1, 1, 2, 1, 2011, 0, 0, 1.0, 0, "New this season",
         -1, -1,
         "gerakina", Format::Wav, {3, 2, 2}, 360, 261.63, Scale::Freygish, Voice::Reed, 10, 44100},

        {Database2, "Gan Hashoshanim", "Israel", "Dana Levi",
         1, 1, 2, 1, 1972, kBeginners | kIntermediate, 1, 1.0, 0, "",
         -1, -1,
         "gan_hashoshanim", Format::Flac, {2, 2}, 240, 261.63, Scale::Minor, Voice::Reed, 22, 44100},
        {Database2, "Kol Hayam", "Israel", "Avi Shani",
         2, 2, 3, 2, 1986, kIntermediate, 0, 1.0, 0, "Yemenite step throughout",
         -1, -1,
         "kol_hayam", Format::Mp3, {2, 2, 2}, 300, 293.66, Scale::Freygish, Voice::Reed, 11, 22050},
        {Database2, "Or Laboker", "Israel", "Noa Ben-Ami",
         3, 6, 2, 1, 2015, kBeginners, 0, 1.0, 0, "Partner dance for the last set",
         -1, -1,
         "or_laboker", Format::Wav, {2, 2, 2}, 200, 246.94, Scale::Major, Voice::Organ, 12, 48000},
        {Database2, "Debka Haharim", "Israel", "Avi Shani",
         5, 4, 5, 3, 1991, kAdvanced, 0, 0.97, 0, "",
         120, -1,
         "debka_haharim", Format::OggVorbis, {2, 2, 2, 2}, 280, 220.0, Scale::Freygish, Voice::Pluck, 10, 22050},
        {Database2, "Rikud Hakerem", "Israel", "Dana Levi",
         4, 1, 3, 2, 1979, kIntermediate, 0, 1.0, -5, "",
         -1, -1,
         "rikud_hakerem", Format::Flac, {2, 2}, 260, 277.18, Scale::Dorian, Voice::Reed, 20, 44100},
    };
    // Field order in each initializer must follow Entry exactly, since nothing but position ties a
    // value to its field.
    return list;
}
// clang-format on

QString text(const char* utf8) {
    // Decodes the table's strings as UTF-8 so that names such as Csárdás match, character for
    // character, the same names decoded in evenings().
    return QString::fromUtf8(utf8);
}

} // namespace

// Returns one DemoDance per table entry, in table order; the folder, file name, duration and dates
// are still empty and are filled in by the demo maker.
std::vector<DemoDance> DemoCatalogue::dances() {
    std::vector<DemoDance> out;
    // Shared across the loop, so a dance's seed depends on its position: adding or removing an
    // entry changes the seed of every later dance.
    std::uint32_t seed = 11;
    for (const Entry& e : entries()) {
        DemoDance d;
        d.database = e.db;
        DanceRecord& r = d.record;
        r.displayName = text(e.name);
        r.country = text(e.country);
        r.choreographer = text(e.choreographer);
        r.danceType = std::uint8_t(e.type);
        r.style = std::uint8_t(e.style);
        r.energy = std::uint8_t(e.energy);
        r.complexity = std::uint8_t(e.complexity);
        r.yearReleased = std::int16_t(e.year);
        r.repertoireFlags = std::uint8_t(e.repertoire);
        r.preferred = std::uint8_t(e.preferred);
        r.speedFactor = e.speed;
        // Stored signed, so the -15 of Csárdás survives the narrowing.
        r.volumeAdjust = std::int16_t(e.volume);
        r.comment = text(e.comment);
        // Example: Csárdás says 530 days, but the evening 28 days ago played it, so its
        // last-played date becomes 28 days ago. Its taught date stays at 530 because that evening
        // taught only Hambo.
        d.playedDaysAgo = e.playedDaysAgo;
        d.taughtDaysAgo = e.taughtDaysAgo;
        d.fileBase = text(e.file);
        d.format = e.format;
        d.sampleRate = e.sampleRate;
        TuneSpec& t = d.tune;
        t.meter = e.meter;
        t.eighthsPerMinute = e.eighthsPerMinute;
        t.tonicHz = e.tonicHz;
        t.scale = e.scale;
        t.voice = e.voice;
        // The increment happens before the assignment, so the first dance gets 18, the second 25,
        // and so on.
        t.seed = seed += 7;
        const double barSeconds = t.eighthsPerBar() * t.secondsPerEighth();
        // Rounds the target length to the nearest count of phrases. If a phrase lasts 8 s, a
        // target of 12 s gives lround(1.5) = 2 phrases.
        const long phrases = std::lround(e.seconds / (t.phraseBars() * barSeconds));
        // The max keeps at least one phrase when rounding gives 0, for example a 3 s target
        // against an 8 s phrase, so bars is always a positive multiple of phraseBars.
        t.bars = t.phraseBars() * std::max(1, int(phrases));
        out.push_back(std::move(d));
    }
    return out;
}

// Each element fills DemoEvening in field order: database, days ago, start, finish, played list,
// taught list.
std::vector<DemoEvening> DemoCatalogue::evenings() {
    // Turns UTF-8 literals into a QStringList through text(), so the names compare equal to the
    // records' display names.
    auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* n : list)
            out << text(n);
        return out;
    };
    // Played names must be spelled exactly as in the table, for example "Hora#01", or the evening
    // does not date the dance. The two Database1 evenings 14 days ago become two blocks in the
    // same day's log.
    return {
        {Database1, 28, QTime(19, 32, 10), QTime(21, 45),
         names({"Programmer: Anna", "Hora", "Alunelul", "Pravo Horo", "Kalamatianos", "Troika",
                "Cs\u00e1rd\u00e1s", "Hambo", "Lesnoto", "Hora"}),
         names({"Hambo"})},
        {Database1,
         14,
         QTime(19, 30, 2),
         QTime(20, 15),
         names({"Programmer: Boris", "Hora#01", "Alunelul", "Tarantella", "Kalamatianos"}),
         {}},
        // The program was started again that evening: a second block in the same file.
        {Database1,
         14,
         QTime(20, 21, 47),
         QTime(21, 30),
         names({"Programmer: Boris", "Pravo Horo", "Troika", "Lesnoto", "Hora"}),
         {}},
        {Database1, 7, QTime(19, 35, 40), QTime(21, 50),
         names({"Programmer: Anna", "Hora", "Gerakina", "Alunelul", "Kalamatianos",
                "Programmer: Carmen", "Tarantella", "Hora#01", "Hambo", "Lesnoto"}),
         names({"Gerakina", "Kalamatianos"})},
        {Database2, 10, QTime(20, 0, 15), QTime(22, 10),
         names({"Programmer: David", "Gan Hashoshanim", "Or Laboker", "Kol Hayam", "Rikud Hakerem",
                "Gan Hashoshanim"}),
         names({"Kol Hayam"})},
        {Database2,
         3,
         QTime(20, 5, 3),
         QTime(21, 40),
         names({"Programmer: David", "Gan Hashoshanim", "Rikud Hakerem", "Or Laboker"}),
         {}},
    };
}

// currentYear becomes the upper end of both year sliders; the demo maker raises it further if any
// dance was released later.
Settings DemoCatalogue::settings(int currentYear) {
    Settings s;
    s.headerLine = QStringLiteral("DunmoPlayer settings");
    s.databaseNicknames = {QStringLiteral("World"), QStringLiteral("Israeli")};
    // Each database gets eight type captions; the lists differ because the two databases number
    // their types differently.
    s.typeCaptions[Database1] = {QStringLiteral("Line"),   QStringLiteral("Circle"),
                                 QStringLiteral("Couple"), QStringLiteral("Set"),
                                 QStringLiteral("Mixer"),  QStringLiteral("Trio"),
                                 QStringLiteral("Solo"),   QStringLiteral("Other")};
    s.typeCaptions[Database2] = {QStringLiteral("Circle"), QStringLiteral("Line"),
                                 QStringLiteral("Couple"), QStringLiteral("Mixer"),
                                 QStringLiteral("Debka"),  QStringLiteral("Trio"),
                                 QStringLiteral("Solo"),   QStringLiteral("Other")};
    // Unused slots hold empty strings so that every list keeps eight entries.
    s.styleCaptions[Database1] = {QStringLiteral("Traditional"),
                                  QStringLiteral("Choreographed"),
                                  QStringLiteral("Party"),
                                  QStringLiteral("Warm-up"),
                                  QStringLiteral("Cool-down"),
                                  QString(),
                                  QString(),
                                  QString()};
    s.styleCaptions[Database2] = {QStringLiteral("Hora"),
                                  QStringLiteral("Yemenite"),
                                  QStringLiteral("Hassidic"),
                                  QStringLiteral("Debka"),
                                  QStringLiteral("Oriental"),
                                  QStringLiteral("Partner"),
                                  QString(),
                                  QString()};
    // Captions follow the repertoire bits in order: Beginners for kBeginners = 1 up to Summer camp
    // for kCamp = 16.
    s.repertoireCaptions[Database1] = {QStringLiteral("Beginners"),
                                       QStringLiteral("Intermediate"),
                                       QStringLiteral("Advanced"),
                                       QStringLiteral("Party night"),
                                       QStringLiteral("Summer camp"),
                                       QString(),
                                       QString(),
                                       QString()};
    s.repertoireCaptions[Database2] = {QStringLiteral("Beginners"),
                                       QStringLiteral("Intermediate"),
                                       QStringLiteral("Advanced"),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QString()};

    // Dark, distinct text colours that read well on the light list background; each keeps well
    // clear of the Setup screen's rule against colours close to the background.
    constexpr auto rgb = [](int r, int g, int b) { return Colour(r + 256 * g + 65536 * b); };
    // rgb puts red in the low byte, so rgb(253, 250, 240) packs to 253 + 64000 + 15728640 =
    // 15792893.
    s.queueBackColour = rgb(253, 250, 240);
    // Eight colours per database, one for each type caption above, with grey in the last slot for
    // Other in both.
    s.typeColours[Database1] = {rgb(0, 70, 160),   rgb(170, 30, 30), rgb(0, 110, 60),
                                rgb(120, 40, 150), rgb(160, 80, 0),  rgb(0, 110, 120),
                                rgb(180, 0, 110),  rgb(70, 70, 70)};
    s.typeColours[Database2] = {rgb(0, 90, 170),  rgb(150, 60, 0),  rgb(130, 30, 140),
                                rgb(0, 115, 70),  rgb(175, 20, 40), rgb(0, 105, 125),
                                rgb(170, 0, 100), rgb(70, 70, 70)};

    // Each of these holds two values, one per database, in the same order as the nicknames.
    s.showCountryWhilePlaying = {true, false};
    // Stored as text rather than numbers, as the settings hold them.
    s.pauseSeconds = {QStringLiteral("5"), QStringLiteral("4")};
    s.duplicateWarning = {1, 1};
    s.yearSliderMin = {1950, 1960};
    // Starts at the current year for both databases; see the note on settings() above.
    s.yearSliderMax = {currentYear, currentYear};

    s.programmerNames = {QStringLiteral("Anna"), QStringLiteral("Boris"), QStringLiteral("Carmen"),
                         QStringLiteral("David")};
    s.teaserPlaySeconds = 8;
    s.teaserHoldoffSeconds = 3;
    // Starts with no repertoire remembered; the demo maker's save at exit also leaves none ticked,
    // so a new user sees every dance.
    s.rememberedRepertoire = 0;
    s.autoTeachingDate = 1;
    s.recentlyTaughtWeeks = 6;
    s.dragIconIndex = 1;

    s.displayHeight = 11370;
    s.displayWidth = 15360;
    s.screenSaverMode = QStringLiteral("OFF");
    s.showDurationOnDisplay = true;
    s.doPathTooltips = true;
    s.wheelScrollAmount = QStringLiteral("3");
    s.displayBandPosition = 0.5;

    // Stored verbatim, including the leading space and the trailing separator after the last
    // country.
    s.regionNames[0] = QStringLiteral(" Balkans (Bulgaria, Greece, Macedonia, Romania, )");
    s.regionNames[1] = QStringLiteral(" Northern Europe (Russia, Sweden, )");
    return s;
}
