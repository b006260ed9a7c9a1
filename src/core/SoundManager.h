#pragma once

#include "engine/scene/Template.h"

#include <map>

namespace qv {

class SoundGroup;

/// Plays the sound groups of "SoundGroups" by name. It makes itself on first use and survives scene loads; the music
/// of a scene is the group named like the scene.
class SoundManager final : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);

    static void Init();

    /// Gives the playing instance; nothing for an unknown name. The current music is not restarted.
    static Ref<SoundGroup> Play(std::string_view sndName, Vec3 position = {});
    static Ref<SoundGroup> Play(TemplateRef sndGroup, Vec3 position = {});
    /// Stops the current music unless it is this one, even when the name plays nothing.
    static Ref<SoundGroup> PlayMusic(std::string_view sndName);

    static bool IsMusic();
    static bool IsSound();
    /// 0 or 1; stored, and heard at once.
    static void SetPrefsMusicVolume(int volume);
    static void SetPrefsSFXVolume(int volume);

    static void RecycleSoundToPool(Ref<SoundGroup> obj);

    void OnCreate() override;
    void OnSceneLoaded(std::string_view scene) override;
    void OnApplicationQuit() override { isShuttingDown = true; }

private:
    friend class SoundGroup;

    /// Empty once the game is quitting.
    static Ref<SoundManager> Instance();
    Ref<SoundGroup> Spawn(TemplateRef source, Vec3 position);
    void StopMusic();
    static void StoreVolume(std::string_view key, int volume);
    void ReadVolumes();

    std::map<std::string, TemplateRef, std::less<>> SoundGroupsDictionary;
    std::map<TemplateRef, std::vector<Ref<SoundGroup>>> pooledObjects;
    std::vector<std::pair<Ref<SoundGroup>, TemplateRef>> spawnedObjects;
    Ref<SoundGroup> currentMusic;
    Ref<SceneObject> SoundsPool;
    Ref<SceneObject> SoundsPlaying;
    float SFXVolume = 1;
    float MusicVolume = 1;
    bool ShowLogs = false;
    bool isShuttingDown = false;
};

namespace SoundManagerExtensionMethods {

inline void PlaySound(std::string_view name, Vec3 position = {})
{
    SoundManager::Play(name, position);
}

inline void PlayMusic(std::string_view name)
{
    if (!name.empty())
        SoundManager::PlayMusic(name);
}

} // namespace SoundManagerExtensionMethods
} // namespace qv
