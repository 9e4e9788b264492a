#pragma once

#include <QObject>
#include <array>

// The four Tone Control sliders: the tone settings of the whole program, whether or not the
// window is shown. The player reads them whenever it applies a band; the window shows them.
class ToneSliders : public QObject {
    Q_OBJECT
public:
    enum Band { Bass = 0, Midrange = 1, Treble = 2, Reverb = 3 };
    static constexpr int bandCount = 4;
    static constexpr int minimum = 0;
    static constexpr int maximum = 20;
    // Flat sound and no reverb.
    static constexpr std::array<int, bandCount> defaults{10, 10, 10, 20};

    explicit ToneSliders(QObject* parent = nullptr);

    int value(int band) const;
    // Values outside 0..20 are pulled to the nearest end, as a slider would show them.
    void setValue(int band, int value);
    void setAll(const std::array<int, bandCount>& values);
    std::array<int, bandCount> values() const { return values_; }
    void reset() { setAll(defaults); }
    // A reverb slider anywhere short of 20 leaves some reverb on.
    bool reverbOn() const { return values_[Reverb] < maximum; }

Q_SIGNALS:
    void valueChanged(int band, int value);

private:
    std::array<int, bandCount> values_ = defaults;
};
