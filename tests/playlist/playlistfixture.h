/*
 * Shared playlist test setup: a fake dance catalogue, a scripted prompter, a recording notice
 * board and a virtual clock, all handed to one EditedPlaylist. fill appends either numbered dances
 * or given texts.
 */
#pragma once

#include "playlist/editedplaylist.h"
#include "playlist/playlistdances.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "virtualclock.h"

#include <QMap>

// Dances "D0" .. "D299"; dance i lasts 60 + i seconds.
class FakePlaylistDances : public PlaylistDances {
public:
    static constexpr quint32 kSpecial = 0x00AA00;
    static QString name(int i) { return QStringLiteral("D%1").arg(i); }

    // Only the exact spelling "D" plus a number from 0 to 299 counts, so "D01" and "D300" are not
    // dances and last 0 seconds.
    bool isDance(const QString& n) const override {
        bool ok = false;
        const int i = n.startsWith(u'D') ? n.mid(1).toInt(&ok) : -1;
        return ok && i >= 0 && i < 300 && name(i) == n;
    }
    int durationSeconds(const QString& n) const override {
        return isDance(n) ? 60 + n.mid(1).toInt() : 0;
    }
    quint32 specialEntryColour() const override { return kSpecial; }
};

struct PlaylistFixture {
    FakePlaylistDances dances;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    EditedPlaylist playlist{dances, prompter, notice, clock};

    void fill(int n) {
        // Dance i is appended with colour i, so a test can check that colours travel with their
        // entries.
        for (int i = 0; i < n; ++i)
            playlist.AppendToPlaylist(FakePlaylistDances::name(i), quint32(i));
    }
    void fill(const QStringList& texts) {
        for (const QString& t : texts)
            playlist.AppendToPlaylist(t, 1);
    }
};
