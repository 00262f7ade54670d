#pragma once
#include <QString>
#include <memory>
#include <string_view>

class Random;
class ISettingsStore;

// What the table asks of its sound manager. The real one plays WAV files on a
// worker; tests put a recorder here.
class ITableSound {
public:
    virtual ~ITableSound() = default;
    virtual void pumpTheJam(std::string_view event) = 0;
    virtual void setPlayStatus(bool play) = 0;
    // The table is closing: stop the worker; silent from then on.
    virtual void shutDown() = 0;
};

// The sound manager over SDL's audio, playing from dataDir/Sounds/.
std::unique_ptr<ITableSound> makeTableSound(Random& random, ISettingsStore& settings, const QString& dataDir);
