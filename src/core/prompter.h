#pragma once

#include <QString>

// Every message box and question of the program goes through this interface, so that each
// quoted text can be checked word for word and tests can answer by script.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void inform(const QString& text) = 0;
    // True for Yes. defaultYes picks the button that Enter presses.
    virtual bool askYesNo(const QString& text, bool defaultYes = true) = 0;
    // True for OK.
    virtual bool askOkCancel(const QString& text) = 0;

    // A few boxes carry a title of their own ("Error", "Exit?"); the others are titled with the
    // program's name. A prompter that shows no titles answers these as the plain calls.
    virtual void informTitled(const QString& title, const QString& text) {
        static_cast<void>(title);
        inform(text);
    }
    virtual bool askYesNoTitled(const QString& title, const QString& text, bool defaultYes) {
        static_cast<void>(title);
        return askYesNo(text, defaultYes);
    }
};
