#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kalvurem {

// The info screen: the game's name, its version, the platform it was built for and the
// dragon, closed by its "&Ok" button or its close box. It always opens at the same place
// on the screen, beside the main window, which stays usable.
class Infoscreen final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize outerSize{331, 147};
    static constexpr QPoint screenPlace{187, 140};

    explicit Infoscreen(QWidget* parent = nullptr);

    // The platform line: what this build runs on, in the words the screen has always used.
    static QString platformLine();

private:
    QLabel* makeLabel(const char* name, const QString& text, const QRect& place);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
};

} // namespace kalvurem
