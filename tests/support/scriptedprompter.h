#pragma once

#include "core/prompter.h"

#include <QStringList>
#include <deque>

#include "qtprinters.h"

// Answers questions from a script (the default button when the script is used up) and records
// every text shown, in order.
class ScriptedPrompter : public Prompter {
public:
    void inform(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text, bool defaultYes = true) override {
        shown.append(text);
        return take(defaultYes);
    }
    bool askOkCancel(const QString& text) override {
        shown.append(text);
        return take(true);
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
    std::deque<bool> answers;

private:
    bool take(bool fallback) {
        if (answers.empty())
            return fallback;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};
