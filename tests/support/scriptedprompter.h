#pragma once

#include "core/prompter.h"

#include <QStringList>
#include <deque>

#include "qtprinters.h"

// Answers questions from a script (the default button when the script is used up) and records
// every text shown, in order.
class ScriptedPrompter : public Prompter {
public:
    void inform(const QString& text) override { show(QString(), text); }
    bool askYesNo(const QString& text, bool defaultYes = true) override {
        show(QString(), text);
        return take(defaultYes);
    }
    bool askOkCancel(const QString& text) override {
        show(QString(), text);
        return take(true);
    }
    void informTitled(const QString& title, const QString& text) override { show(title, text); }
    bool askYesNoTitled(const QString& title, const QString& text, bool defaultYes) override {
        show(title, text);
        return take(defaultYes);
    }
    void answer(bool yesOrOk) { answers.push_back(yesOrOk); }
    bool saw(const QString& fragment) const {
        for (const QString& s : shown) {
            if (s.contains(fragment))
                return true;
        }
        return false;
    }

    QStringList shown;
    QStringList titles; // beside shown: the box's own title, empty for the program's name
    std::deque<bool> answers;

private:
    void show(const QString& title, const QString& text) {
        shown.append(text);
        titles.append(title);
    }
    bool take(bool fallback) {
        if (answers.empty())
            return fallback;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};
