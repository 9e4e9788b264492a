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
};
