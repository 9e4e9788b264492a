#pragma once

#include "selector/danceinfo.h"

#include <QObject>

class DanceDatabase;

// The information strip of the main window for the dance under the mouse. The Selector's rows
// fill it, and so do the queue, the Holder, the playlist editor and the tabular view.
class HoverStrip : public QObject {
    Q_OBJECT
public:
    HoverStrip(const DanceDatabase& database, const Settings& settings, QObject* parent = nullptr);

    void ShowHoverInfo(const QString& displayName);
    const HoverInfo& info() const { return info_; }
    // "From:" while the country is shown, "By:" while the choreographer is.
    QString placeCaption() const;

Q_SIGNALS:
    void changed();

private:
    const DanceDatabase& database_;
    const Settings& settings_;
    HoverInfo info_;
};
