#pragma once

#include "queue/fadesettings.h"

#include <QDateTime>

class bassplayer;
class Clock;
struct Settings;

// The fades of an evening: counts how long the current dance has played and fades it out at
// the longest play time, and runs the fade that Next and Stop wait for. It only asks the player
// to fade and watches it; what follows a fade is the sequencer's. Driven by the sequencer's
// progress tick, on the clock's time, so a test runs an evening on a virtual clock.
class DanceFades {
public:
    enum class Purpose {
        None,
        MaxPlay, // the dance has played its longest time; its end follows as a natural end
        Next,    // Next waits for the fade
        Stop,    // Stop waits for the fade
    };

    DanceFades(bassplayer& player, const Settings& settings, Clock& clock);

    // Read afresh each time: a change in the Setup screen holds from the next tick.
    FadeSettings settings() const;

    // A dance of the evening has started: its playing time counts from nothing.
    void danceStarted();
    // Fades the playing dance over the given seconds; what the fade is for follows its end.
    void begin(Purpose purpose, double seconds);
    // A fade is under way, and what it is for.
    bool fading() const { return purpose_ != Purpose::None; }
    Purpose purpose() const { return purpose_; }
    // Next or Stop waits for the end of a fade.
    bool commandWaiting() const { return purpose_ == Purpose::Next || purpose_ == Purpose::Stop; }
    // Another command takes over: the fade is no longer waited for (the command cuts it).
    void cancel() { purpose_ = Purpose::None; }

    // One tick. While danceUnderWay and the player plays, the dance's time counts; at the
    // longest play time its fade begins. Returns the purpose of a fade that has just ended
    // (the player stopped, or it has had its time and a second more), else None.
    Purpose tick(bool danceUnderWay);

private:
    bassplayer& player_;
    const Settings& settings_;
    Clock& clock_;
    Purpose purpose_ = Purpose::None;
    QDateTime deadline_;
    QDateTime lastTick_;
    qint64 playedMs_ = 0;
};
