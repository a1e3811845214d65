#pragma once

#include "league/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kalvurem::testing {

// Message boxes that answer from a script and remember what they were shown.
class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "question", "report" or "error"
        QString text;
        QString title;
    };

    QList<bool> answers; // the Yes/No answers, in order; Yes when the script runs out
    QList<Shown> shown;

    bool askYesNo(const QString& text, const QString& title) override
    {
        shown.append({QStringLiteral("question"), text, title});
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void inform(const QString& text, const QString& title) override
    {
        shown.append({QStringLiteral("report"), text, title});
    }
    void showError(const QString& text) override
    {
        shown.append({QStringLiteral("error"), text, QString()});
    }

    QStringList errors() const
    {
        QStringList texts;
        for (const Shown& box : shown) {
            if (box.kind == QLatin1String("error")) {
                texts.append(box.text);
            }
        }
        return texts;
    }
};

} // namespace kalvurem::testing
