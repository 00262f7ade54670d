#pragma once
#include <QPushButton>

// A push button of the table whose access key clicks it at once. Qt's own
// access-key click is animated and lands a tenth of a second later, when the
// table may have moved on (the bet taken by another key, a draw begun): such
// a late click would start a play the player never asked for.
class TableButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};
