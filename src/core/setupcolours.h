#pragma once

#include "core/settings.h"

#include <QString>
#include <optional>

// The colour corner of the Setup screen: which colour the R, G and B sliders adjust (a type
// caption's or the list background's), the sample box that previews it, and the rule that keeps
// type colours apart from the background.
class SetupColours {
public:
    enum class Target { None, TypeCaption, Background };

    struct Rgb {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Rgb&) const = default;
    };
    static Rgb split(Colour c) { return {int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)}; }
    static Colour join(const Rgb& c);
    // Black text goes on a light background and white text on a dark one.
    static bool isLightColour(Colour c);
    static constexpr Colour kBlack = 0;
    static constexpr Colour kWhite = 0xFFFFFF;

    // Works on the colours of `working`, which must outlive this object.
    explicit SetupColours(Settings& working) : working_(working) { reset(); }

    // Nothing selected, the sample with its first invitation.
    void reset();
    void selectTypeCaption(DatabaseIndex db, int type);
    void selectBackground();
    // A slider moved (while dragging too): sets the selected colour.
    void setSliders(const Rgb& rgb);

    Target target() const { return target_; }
    DatabaseIndex selectedDatabase() const { return db_; }
    int selectedType() const { return type_; }
    const Rgb& sliders() const { return sliders_; }
    const QString& sampleText() const { return sampleText_; }
    Colour sampleBackground() const { return working_.queueBackColour; }
    Colour sampleTextColour() const { return sampleTextColour_; }
    Colour typeCaptionTextColour(DatabaseIndex db, int type) const;

    // The save's colour rule: the message for the first type colour too close to the
    // background, or nothing when every colour stands out.
    static std::optional<QString> tooCloseMessage(const Settings& s);

private:
    static Colour sampleTextOn(Colour background);

    Settings& working_;
    Target target_ = Target::None;
    DatabaseIndex db_ = Database1;
    int type_ = 0;
    Rgb sliders_;
    QString sampleText_;
    Colour sampleTextColour_ = kBlack;
};
