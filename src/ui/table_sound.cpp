/*
 * Puts the SDL sound manager behind ITableSound: each call passes straight to the manager, and the
 * manager is unloaded both on shutDown and when the object is destroyed.
 */
#include "ui/table_sound.h"

#include "sound/sdl_audio_player.h"
#include "sound/sound_manager.h"

namespace {
class SdlTableSound final : public ITableSound {
public:
    // m_manager's initializer takes m_player by reference, which works only because m_player is
    // declared first and so is constructed before it.
    SdlTableSound(Random& random, ISettingsStore& settings, const QString& dataDir)
        : m_manager(random, settings, m_player, dataDir.toStdString())
    {
    }
    ~SdlTableSound() override { m_manager.unload(); }

    void pumpTheJam(std::string_view event) override { m_manager.pumpTheJam(event); }
    void setPlayStatus(bool play) override { m_manager.setPlayStatus(play); }
    void shutDown() override { m_manager.unload(); }

private:
    SdlAudioPlayer m_player; // outlives the manager, whose worker uses it
    frmSoundManager m_manager;
};
} // namespace

std::unique_ptr<ITableSound> makeTableSound(Random& random, ISettingsStore& settings, const QString& dataDir)
{
    return std::make_unique<SdlTableSound>(random, settings, dataDir);
}
