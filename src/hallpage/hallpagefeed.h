#pragma once

#include "hallpage/hallpagedocument.h"

#include <QByteArray>
#include <QObject>

// Follows what the monitor shows and keeps the page's JSON document of it up to date. Every
// change of content, clock or progress strip that alters the document is announced once.
class HallPageFeed : public QObject {
    Q_OBJECT
public:
    explicit HallPageFeed(QObject* parent = nullptr);

    void setContent(const DisplayContent& content, Colour background, int danceCount);
    void setClockText(const QString& text);
    void setProgressMarker(int marker);

    const HallPageSnapshot& snapshot() const { return snapshot_; }
    const QByteArray& document() const { return document_; }

Q_SIGNALS:
    void documentChanged(const QByteArray& json);

private:
    void rebuild();

    HallPageSnapshot snapshot_;
    QByteArray document_;
};
