/*
 * Implements the colour corner of the Setup screen. split and join pack the three channels into
 * one Colour, with red in the low byte, green in the next and blue in the third. The select
 * methods point the sliders at one type caption's colour or at the list background in the working
 * settings and load the sliders and the sample from that colour. setSliders then writes each
 * slider move straight into the selected colour. Text colour follows weighted brightness, and
 * tooCloseMessage is the check run on save.
 */
#include "core/setupcolours.h"

#include <cstdlib>

Colour SetupColours::join(const Rgb& c) {
    // Masking each channel to 0..255 keeps an out-of-range slider value from spilling into the
    // next byte; {red 255, green 128, blue 0} gives 0x0080FF.
    return Colour(c.red & 0xFF) | Colour(c.green & 0xFF) << 8 | Colour(c.blue & 0xFF) << 16;
}

bool SetupColours::isLightColour(Colour c) {
    const Rgb rgb = split(c);
    // Weighted brightness with the weights 0.299, 0.587 and 0.114; pure blue 0xFF0000 scores about
    // 29, which is not above 77, so it counts as dark and gets white text.
    return 0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue > 77;
}

// The sample box is bigger than a caption, so it switches to white text later than
// isLightColour does.
Colour SetupColours::sampleTextOn(Colour background) {
    const Rgb rgb = split(background);
    // A mid grey of 100,100,100 scores 100: light for isLightColour (above 77) but at most 128
    // here, so the sample box still gets white text.
    return 0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue <= 128 ? kWhite : kBlack;
}

void SetupColours::reset() {
    target_ = Target::None;
    db_ = Database1;
    type_ = 0;
    sliders_ = {};
    sampleText_ = QStringLiteral("Click  here or a type caption");
    sampleTextColour_ = kBlack;
}

void SetupColours::selectTypeCaption(DatabaseIndex db, int type) {
    target_ = Target::TypeCaption;
    db_ = db;
    type_ = type;
    // db and type must index within typeColours; the sample text is drawn in the caption colour
    // itself.
    const Colour c = working_.typeColours[db][type];
    sliders_ = split(c);
    sampleText_ = QStringLiteral("Color will look like this");
    sampleTextColour_ = c;
}

void SetupColours::selectBackground() {
    target_ = Target::Background;
    sliders_ = split(working_.queueBackColour);
    sampleText_ = QStringLiteral("Use sliders to adjust backcolor");
    // On the background the sample text needs contrast, so its colour is derived rather than
    // copied.
    sampleTextColour_ = sampleTextOn(working_.queueBackColour);
}

void SetupColours::setSliders(const Rgb& rgb) {
    sliders_ = rgb;
    const Colour c = join(rgb);
    switch (target_) {
    // With nothing selected the sliders only tint the sample text; no setting changes.
    case Target::None:
        sampleTextColour_ = c;
        break;
    case Target::TypeCaption:
        working_.typeColours[db_][type_] = c;
        sampleTextColour_ = c;
        break;
    case Target::Background:
        working_.queueBackColour = c;
        sampleTextColour_ = sampleTextOn(c);
        break;
    }
}

Colour SetupColours::typeCaptionTextColour(DatabaseIndex db, int type) const {
    return isLightColour(working_.typeColours[db][type]) ? kBlack : kWhite;
}

std::optional<QString> SetupColours::tooCloseMessage(const Settings& s) {
    const Rgb back = split(s.queueBackColour);
    for (DatabaseIndex db : {Database1, Database2}) {
        // Checks eight types per database, Database1 first, and returns the message for the first
        // colour that is too close.
        for (int type = 0; type < 8; ++type) {
            const Rgb c = split(s.typeColours[db][type]);
            // Too close only when all three channels are within tolerance, with green's tolerance
            // narrower; white against 200,200,200 differs by 55 in each channel and is rejected,
            // while 100,200,255 differs by 155 in red and passes.
            if (std::abs(c.red - back.red) < 120 && std::abs(c.green - back.green) < 90 &&
                std::abs(c.blue - back.blue) < 120) {
                return QStringLiteral("Color chosen for ") + s.typeCaptions[db][type] +
                       QStringLiteral(" dances in Database") +
                       (db == Database1 ? QStringLiteral(" 1 ") : QStringLiteral(" 2 ")) +
                       QStringLiteral(" is too close to the background color. Settings will not "
                                      "be saved");
            }
        }
    }
    return std::nullopt;
}
