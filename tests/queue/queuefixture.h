/*
 * Provides a dance lookup for tests and a fixture that connects one program queue, one holder and
 * the command layer to shared recording prompter, notice board and clock objects. FakeDances
 * answers from a map built in its constructor, and its public fields are the controls: tests
 * change colours, strikes and teaching dates by editing them. The fixture's helpers build entries
 * and drag descriptions from dance numbers. fillQueue and fillHolder replace a list's whole
 * content through restore, so a test can call them again to start over.
 */
#pragma once

#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydances.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "virtualclock.h"

#include <QMap>
#include <QSet>

// Dances "D0" .. "D299", each with its own colour (100 + its number); special entries in
// kSpecial; names the database does not hold take kUnknown, as colour code 1 would give.
class FakeDances : public QueueEntryDances {
public:
    static constexpr quint32 kSpecial = 0x00AA00;
    static constexpr quint32 kUnknown = 0x123456;

    FakeDances() {
        for (int i = 0; i < 300; ++i)
            colours.insert(name(i), colourOf(i));
    }
    static QString name(int i) { return QStringLiteral("D%1").arg(i); }
    static quint32 colourOf(int i) { return quint32(100 + i); }

    bool isDance(const QString& n) const override { return colours.contains(n); }
    // The second argument is ignored, and any name missing from colours gives kUnknown; for
    // example, danceColour("Gone", 5) returns 0x123456.
    quint32 danceColour(const QString& n, quint32) const override {
        return colours.value(n, kUnknown);
    }
    quint32 specialEntryColour() const override { return kSpecial; }
    // A name is struck only while duplicateWarning is set and the name is in played, so clearing
    // the flag removes every strike without emptying played.
    bool isStruck(const QString& n) const override {
        return duplicateWarning && played.contains(n);
    }
    void setLastTaught(const QString& n, const QDate& date) override { taught.insert(n, date); }

    QMap<QString, quint32> colours;
    QSet<QString> played;
    bool duplicateWarning = true;
    QMap<QString, QDate> taught;
};

struct QueueFixture {
    FakeDances dances;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    // Members are initialised in declaration order, so dances, prompter, notice and clock exist
    // before queue, holder and commands take references to them.
    ProgramQueue queue{dances, prompter, notice, clock};
    Holder holder{dances};
    ProgramQueueCommands commands{queue, holder, dances, prompter, notice, clock};

    static QueueEntry dance(int i) { return {FakeDances::name(i), FakeDances::colourOf(i)}; }
    // With no colour given, the drag carries colour 7.
    static DraggedRow from(DragSource source, int row, const QString& text, quint32 colour = 7) {
        return {source, row, text, colour};
    }
    static DraggedRow selector(int i) {
        return {DragSource::Selector, 0, FakeDances::name(i), FakeDances::colourOf(i)};
    }
    // Copies the row's current text and colour, so build it before any change that shifts the
    // rows.
    DraggedRow queueRow(int r) const {
        return {DragSource::Queue, r, queue.row(r).text, queue.row(r).colour};
    }
    DraggedRow holderRow(int r) const {
        return {DragSource::Holder, r, holder.row(r).text, holder.row(r).colour};
    }

    // Dances D0 .. D(n-1) in order.
    void fillQueue(int n) {
        QStringList texts;
        for (int i = 0; i < n; ++i)
            texts.append(FakeDances::name(i));
        queue.restore(texts);
    }
    // The default first of 100 keeps holder names (D100 and up) apart from queue names (D0 and
    // up); pass 0 to start the holder at D0.
    void fillHolder(int n, int first = 100) {
        QStringList texts;
        for (int i = 0; i < n; ++i)
            texts.append(FakeDances::name(first + i));
        holder.restore(texts);
    }
    // Both ends are inclusive: rowTexts(2, 7) returns six rows.
    QStringList rowTexts(int from, int to) const {
        QStringList out;
        for (int r = from; r <= to; ++r)
            out.append(queue.row(r).text);
        return out;
    }
    static QStringList names(std::initializer_list<int> numbers) {
        QStringList out;
        // A negative number gives an empty string, which stands for a blank row.
        for (int i : numbers)
            out.append(i < 0 ? QString() : FakeDances::name(i));
        return out;
    }
};
