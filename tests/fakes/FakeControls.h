#pragma once

#include "league/WindowControls.h"

#include <QString>
#include <functional>

namespace kalvurem::testing {

// The main window's controls as plain values.
class FakeControls final : public WindowControls
{
public:
    QString caption;
    bool commandVisible = true;
    bool setupVisible = true;
    QString nameBox;
    QString directory = QStringLiteral("/game");
    // What the name box's change handler does with the new text.
    std::function<void(const QString&)> onNameBoxChanged;

    QString commandCaption() const override { return caption; }
    void setCommandCaption(const QString& text) override { caption = text; }
    void setCommandVisible(bool visible) override { commandVisible = visible; }
    void setSetupControlsVisible(bool visible) override { setupVisible = visible; }
    void setNameBoxText(const QString& text) override
    {
        nameBox = text;
        if (onNameBoxChanged) {
            onNameBoxChanged(text);
        }
    }
    QString startupDirectory() const override { return directory; }
};

} // namespace kalvurem::testing
