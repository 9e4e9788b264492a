/*
 * Keeps one snapshot and lets each setter change one part of it. It then rebuilds the compact JSON
 * and emits documentChanged only when the bytes differ, so a repeated clock text or marker sends
 * nothing.
 */
#include "hallpage/hallpagefeed.h"

#include <QJsonDocument>

HallPageFeed::HallPageFeed(QObject* parent) : QObject(parent) {
    // Built from the empty snapshot at once, so document() holds JSON before any setter runs.
    document_ = QJsonDocument(HallPageDocument::build(snapshot_)).toJson(QJsonDocument::Compact);
}

void HallPageFeed::setContent(const DisplayContent& content, Colour background, int danceCount) {
    snapshot_.content = content;
    snapshot_.background = background;
    snapshot_.danceCount = danceCount;
    rebuild();
}

void HallPageFeed::setClockText(const QString& text) {
    snapshot_.clockText = text;
    rebuild();
}

void HallPageFeed::setProgressMarker(int marker) {
    snapshot_.progressMarker = marker;
    rebuild();
}

void HallPageFeed::rebuild() {
    QByteArray json =
        QJsonDocument(HallPageDocument::build(snapshot_)).toJson(QJsonDocument::Compact);
    if (json == document_)
        return;
    document_ = std::move(json);
    Q_EMIT documentChanged(document_);
}
