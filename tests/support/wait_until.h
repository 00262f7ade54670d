#pragma once
#include <functional>

// Processes Qt's events until pred() holds; false when timeoutMs passed first.
// Only a bound on a hang, never a measure of speed.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
