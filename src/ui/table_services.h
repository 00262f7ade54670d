#pragma once
#include <QString>
#include <functional>

class Random;
class ISettingsStore;
class ITableSound;
class QWidget;

// What the table takes from outside. Every member may stay empty: the window
// then makes its own (the per-user settings file, a generator seeded by the
// system, the SDL sound manager, real modal boxes, the data folder found
// beside the program). Tests fill in what they want to control. Objects given
// here are not owned and must outlive the window.
struct TableServices {
    ISettingsStore* settings = nullptr;
    Random* random = nullptr;
    ITableSound* sound = nullptr;
    // Shows a message to the player (title "Brisko Vantoro Poker 2.1", OK only).
    std::function<void(QWidget* parent, const QString& text)> prompt;
    // Asks whether to start afresh when the stored settings cannot be read
    // (two buttons); true starts with 1000 credits, false quits.
    std::function<bool(QWidget* parent, const QString& text)> askStartAfresh;
    // Runs the balance-reset dialog modally; answers its m_reallyReset.
    std::function<bool(ISettingsStore& settings, QWidget* parent)> resetBalanceDialog;
    // Shows the About box modally.
    std::function<void(QWidget* parent)> aboutBox;
    QString dataDir;
};

// A real message box: the table's title, an OK button, no icon.
void showTableMessage(QWidget* parent, const QString& text);

// A real question box: the table's title, "Start with 1000 credits" (the
// default) and "Quit" (also Escape and the close button). True for Start.
bool askStartAfreshBox(QWidget* parent, const QString& text);
