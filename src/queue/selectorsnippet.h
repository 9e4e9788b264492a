#pragma once

#include <QString>

class Sequencer;
class bassplayer;
struct DanceRecord;

// The Selector's preview of a dance: while the box is held a snippet plays in the player, and on
// release the player stops and gets back the file of the evening it held before, so the next
// start of the evening finds the player as it left it.
class SelectorSnippet {
public:
    SelectorSnippet(bassplayer& player, Sequencer& sequencer);

    // Busy while a dance plays or the evening is about to start one by itself: the snippet's
    // release would stop that dance.
    bool playerBusy() const;
    void play(const DanceRecord& dance);
    // Nothing happens unless a snippet was started.
    void end();

private:
    bassplayer& player_;
    Sequencer& sequencer_;
    QString previousFile_;
    bool playing_ = false;
};
