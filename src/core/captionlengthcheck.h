#pragma once

#include <QString>
#include <set>
#include <tuple>

class TextWidthMeasurer;

// The Setup screen's warnings about captions too long for the buttons and options of the main
// window. Each kind of caption is measured in the font the main window draws it with.
class CaptionLengthCheck {
public:
    enum class Kind { TypeCaption, StyleCaption, RepertoireCaption, ProgrammerName, Nickname };

    struct Limit {
        QString family;
        int pointSize;
        int twips;
        QString warning;
    };
    static Limit limitFor(Kind kind);

    explicit CaptionLengthCheck(const TextWidthMeasurer& measurer) : measurer_(measurer) {}

    // The warning for an edited caption, or an empty text. A caption warns once when it grows
    // past its limit, and again only after it fitted in between, so the Programmer can finish
    // typing.
    QString check(Kind kind, int slot, const QString& text);
    bool tooWide(Kind kind, const QString& text) const;
    // Forgets which captions have warned (a freshly prepared screen).
    void reset() { warned_.clear(); }

private:
    const TextWidthMeasurer& measurer_;
    std::set<std::tuple<int, int>> warned_;
};
