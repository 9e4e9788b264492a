#pragma once

#include <QObject>
#include <QString>

// The "Program" and "Holder" headings. Under the pointer a heading offers to clear its list
// ("Clr Prog", " Clr Holder") in warning colours; the pointer on any list row puts both back.
class QueueHeadings : public QObject {
    Q_OBJECT
public:
    static const QString programCaption;
    static const QString holderCaption;
    static const QString clearProgramCaption;
    static const QString clearHolderCaption;
    // Colours as red + 256 * green + 65536 * blue.
    static constexpr quint32 normalText = 18;
    static constexpr quint32 normalBack = 162 + 256 * 162 + 65536 * 232;
    static constexpr quint32 armedText = 255 + 256 * 255 + 65536 * 128;
    static constexpr quint32 armedBack = 255 + 256 * 100 + 65536 * 100;

    struct Look {
        QString caption;
        quint32 text = normalText;
        quint32 back = normalBack;
        bool operator==(const Look&) const = default;
    };

    explicit QueueHeadings(QObject* parent = nullptr) : QObject(parent) {}

    Look program() const;
    Look holder() const;
    bool programArmed() const { return programArmed_; }
    bool holderArmed() const { return holderArmed_; }

    void pointerOverProgramHeading();
    void pointerOverHolderHeading();
    // The pointer is over a queue, Holder or Selector row, or a heading was clicked.
    void reset();

Q_SIGNALS:
    void changed();

private:
    void set(bool program, bool holder);
    bool programArmed_ = false;
    bool holderArmed_ = false;
};
