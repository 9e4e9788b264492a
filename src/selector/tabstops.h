#pragma once

#include "selector/tabstopfile.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class NoticeBoard;
class Prompter;
class TabStopsHost;

// The tab stops of the dance in the player: eight markers along the progress bar, set with
// "Insert Tab ", jumped to by a click, "Next Tab" and "First Tab", removed by Shift and a right
// click. The markers follow the dance's tab file, which is kept in position order.
class TabStops : public QObject {
    Q_OBJECT
public:
    static constexpr int kMarkers = TabStopFile::kMaxStops;
    // The progress bar starts this far from the window's left edge and has 66 places for markers,
    // 60 twips apart.
    static constexpr int kBarLeftTwips = 4320;
    static constexpr int kStepTwips = 60;
    static constexpr int kLastStep = 65;

    static const QString cannotSaveMessage;

    struct Marker {
        bool shown = false;
        double position = 0;
        QString label; // the marker's tooltip
        int step = 0;  // 0..65 along the bar
        int barTwips() const { return kStepTwips * step; }
        int leftTwips() const { return kBarLeftTwips + barTwips(); }
    };

    TabStops(QString programFolder, TabStopsHost& host, Prompter& prompter, NoticeBoard& notice,
             QObject* parent = nullptr);

    // The dance whose tabs the markers show; empty when none is loaded.
    const QString& danceName() const { return danceName_; }
    const Marker& marker(int i) const { return markers_[std::size_t(i)]; }
    int shownCount() const;

    void LoadTabStops(const QString& displayName);
    void InsertTab(const QString& searchText);
    // A left click on a marker: Play, then the player jumps to the marker.
    void clickMarker(int i);
    // Shift and a right click: the tab leaves the file.
    void deleteTab(int i);
    void NextTab();
    void FirstTab();

    static QString defaultLabel(int marker);

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> path() const;
    void hideAll();
    int stepFor(double position) const;

    QString programFolder_;
    TabStopsHost& host_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    QString danceName_;
    std::array<Marker, kMarkers> markers_{};
    // Which line of the file each marker stands for.
    std::array<int, kMarkers> lineOfMarker_{};
};
