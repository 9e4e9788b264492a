#include "core/settingsfile.h"
#include "core/textlines.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "test_settings_fixture.h"
#include "virtualclock.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Damages the fixture the way disks, editors and half-finished writes do.
class Damage {
public:
    explicit Damage(std::uint32_t seed) : rng_(seed), intact_(settingsFixtureBytes()) {}

    QByteArray next() {
        QByteArray bytes = intact_;
        const int rounds = 1 + pick(3);
        for (int i = 0; i < rounds; ++i)
            apply(bytes, pick(6));
        return bytes;
    }

private:
    // 0 .. n - 1; 0 for an empty range (a file truncated to nothing).
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    QByteArray randomBytes(int n) {
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out.append(char(pick(256)));
        return out;
    }
    QByteArray randomLine() {
        static const char* pieces[] = {"\"",    ",",   "#TRUE#", "#FALSE#",     "-",
                                       ".",     "1e9", " ",      "99999999999", "-32769",
                                       "\"x\"", "nan", "\xE9",   "\t"};
        QByteArray out;
        const int n = pick(12);
        for (int i = 0; i < n; ++i)
            out.append(pick(4) == 0 ? randomBytes(1) : QByteArray(pieces[pick(14)]));
        return out;
    }
    void apply(QByteArray& bytes, int kind) {
        QList<QByteArray> lines = bytes.split('\n');
        const int at = pick(int(lines.size()));
        switch (kind) {
        case 0: // truncated anywhere
            bytes.truncate(pick(int(bytes.size()) + 1));
            return;
        case 1: // one line replaced by a random one
            lines[at] = randomLine() + '\r';
            break;
        case 2: // binary in place of a line
            lines[at] = randomBytes(pick(40));
            break;
        case 3: // a line lost
            lines.removeAt(at);
            break;
        case 4: // single bytes flipped
            for (int i = 0, n = 1 + pick(4); i < n && !bytes.isEmpty(); ++i)
                bytes[pick(int(bytes.size()))] = char(pick(256));
            return;
        default: // a zeroed block, as an interrupted write leaves
            bytes.replace(pick(int(bytes.size())), 10 + pick(30), QByteArray(10 + pick(30), '\0'));
            return;
        }
        bytes = lines.join('\n');
    }

    std::mt19937 rng_;
    QByteArray intact_;
};

bool inRanges(const Settings& s) {
    return s.dragIconIndex >= 0 && s.dragIconIndex <= 13 && s.recentlyTaughtWeeks >= 0 &&
           s.recentlyTaughtWeeks <= 99 && s.displayDanceCount >= 0 && s.displayDanceCount <= 5 &&
           s.queueBackColour <= 0xFFFFFF && s.wheelScrollRows() >= 2 &&
           s.wheelScrollRows() <= 999 && std::abs(s.displayLeft) <= 150000 &&
           std::abs(s.displayTop) <= 150000;
}

} // namespace

// Seeded, with a fixed number of rounds, so every run checks the same cases and a failure names
// the round that shows it.
TEST(SettingsRobustness, TheReaderTakesAnyDamage) {
    constexpr int kRounds = 2000;
    Damage damage(7);
    int parsed = 0;
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
        Settings settings;
        if (!SettingsFormat::parse(TextLines::split(damage.next()), settings, true)) {
            ++failed;
            continue;
        }
        ++parsed;
        SettingsFormat::normalise(settings);
        ASSERT_TRUE(inRanges(settings)) << "round " << round;
        Settings again;
        ASSERT_TRUE(SettingsFormat::parse(SettingsFormat::format(settings, true), again, true))
            << "round " << round;
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(failed, 0);
}

TEST(SettingsRobustness, DamagedFilesLoadOrEndInTheRecoveryMessages) {
    constexpr int kRounds = 200;
    Damage damage(20260314);
    int loaded = 0;
    int recovered = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray bytes = damage.next();
        TempFolder dir;
        dir.write(QStringLiteral("dunmo_player.ini"), bytes);
        ScriptedPrompter prompter;
        VirtualClock clock;
        SettingsFile file(dir.path(), prompter, clock);
        Settings settings;
        const SettingsLoadStatus status = file.LoadSettings(settings);
        if (status == SettingsLoadStatus::Loaded) {
            ++loaded;
            ASSERT_TRUE(inRanges(settings)) << "round " << round;
            // Whatever loaded can be written and read back, unless the header holds what an
            // interrupted write leaves, which the write test refuses.
            const bool zeroHeader = settings.headerLine.startsWith(QString(10, QChar(0)));
            ASSERT_EQ(file.SaveSettings(settings, true),
                      zeroHeader ? SettingsSaveStatus::WriteTestFailed : SettingsSaveStatus::Saved)
                << round;
            Settings again;
            ASSERT_EQ(file.LoadSettings(again), SettingsLoadStatus::Loaded) << "round " << round;
        } else {
            ++recovered;
            ASSERT_EQ(status, SettingsLoadStatus::Unusable) << "round " << round;
            ASSERT_FALSE(prompter.shown.isEmpty());
            ASSERT_TRUE(prompter.shown.last().startsWith("Cannot find dunmo_player.ini file."))
                << "round " << round;
            // Kept as it was, except that a file with LF line ends was repaired first.
            const qsizetype cr = bytes.indexOf('\r');
            const bool repaired = (cr < 0 ? bytes : bytes.left(cr)).contains('\n');
            const QByteArray bad = dir.read(QStringLiteral("dunmo_player_bad.ini"));
            ASSERT_TRUE(repaired ? !bad.isEmpty() || bytes.trimmed().isEmpty() : bad == bytes)
                << "round " << round;
            ASSERT_TRUE(settings == Settings::unusableFileDefaults());
        }
        // The shutdown merge meets the same damage without harm.
        file.MergeSettingsAtExit(settings, ExitValues::from(settings));
    }
    // Both outcomes must have been exercised for the loop to prove anything.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(recovered, 0);
}
