#pragma once
#include <QColor>
#include <optional>
#include <string_view>

// The caption colour of a small hand's result: an exact, case-sensitive match
// of the whole category text. Nothing for any other text, the empty one
// included, so the frame keeps the colour it had.
std::optional<QColor> resultColour(std::string_view category);
