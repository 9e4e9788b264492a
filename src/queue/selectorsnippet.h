#pragma once

#include "audio/playlevelling.h"

#include <QString>
#include <functional>

class PreviewOutput;
class Sequencer;
class bassplayer;
struct DanceRecord;

// The Selector's preview of a dance: while the box is held a snippet plays in the player, and on
// release the player stops and gets back the file of the evening it held before, so the next
// start of the evening finds the player as it left it. With a preview device the snippet plays
// there instead, whatever the evening is doing, and the evening's player is left alone.
class SelectorSnippet {
public:
    SelectorSnippet(bassplayer& player, Sequencer& sequencer);

    // Null: no preview device, snippets go through the evening's player. Not owned.
    void setPreview(PreviewOutput* preview) { preview_ = preview; }
    // The levelling a snippet in the evening's player gets; none when unset.
    using Levelling = std::function<PlayLevelling(const DanceRecord&)>;
    void setLevelling(Levelling levelling) { levelling_ = std::move(levelling); }

    // Busy while a dance plays or the evening is about to start one by itself: the snippet's
    // release would stop that dance. Never busy while a preview device is ready.
    bool playerBusy() const;
    void play(const DanceRecord& dance);
    // Nothing happens unless a snippet was started.
    void end();

private:
    bassplayer& player_;
    Sequencer& sequencer_;
    QString previousFile_;
    // What the evening's file was levelled with: the snippet's own levelling replaces it.
    PlayLevelling previousLevelling_;
    Levelling levelling_;
    bool playing_ = false;
    PreviewOutput* preview_ = nullptr;
    // The snippet playing went to the preview device.
    bool onPreview_ = false;
};
