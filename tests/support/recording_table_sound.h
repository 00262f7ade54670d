#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/table_sound.h"

// Stands in for the table's sound manager and records what the table asks of
// it, so a test can check which sounds a play makes without an audio device.
class RecordingTableSound : public ITableSound {
public:
    void pumpTheJam(std::string_view event) override { events.emplace_back(event); }
    void setPlayStatus(bool play) override { playStatus.push_back(play); }
    void shutDown() override { ++shutDowns; }

    std::vector<std::string> events;
    std::vector<bool> playStatus;
    int shutDowns = 0;
};
