/*
 * Starts sound groups by name or template and reuses finished ones instead of making new ones each
 * time. Callers reach the one manager through Instance, which finds or makes it and gives nothing
 * once the game is quitting. Both forms of Play end in Spawn, which takes an idle group or makes
 * one and lists it in spawnedObjects; RecycleSoundToPool moves it from that list to pooledObjects.
 * At most one group is held as currentMusic. The volumes live in Preferences, and ReadVolumes
 * copies them here.
 */
#include "core/SoundManager.h"

#include "core/SoundGroup.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::string_view kMusicVolumeKey = "musicvolume";
constexpr std::string_view kSfxVolumeKey = "sfxvolume";
/// Instances of one group that play at once; a call for another while they all play is not heard.
constexpr std::ptrdiff_t kMostPlayingEach = 8;

Ref<SoundManager> _instance;

/// One a step, so that neither the start of the game nor a fight waits for them.
Routine LoadAllClips()
{
    const std::vector<std::string> paths = Content::List("audio", ".ogg");
    for (const std::string& path : paths) {
        co_await NextStep();
        AudioClip::Load(path);
    }
}

} // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Schema<SoundManager>& schema)
{
    schema.Field("ShowLogs", &SoundManager::ShowLogs);
}

Ref<SoundManager> SoundManager::Instance()
{
    if (!_instance) {
        // A manager placed in the scene is preferred to a new one, and its OnCreate is run here
        // ahead of time because the caller needs it now. A second OnCreate on the same manager
        // finds itself in _instance and returns without doing anything.
        if (const auto placed = World::Current().FindFirst<SoundManager>())
            placed->OnCreate();
        else
            World::Current().CreateObject("SoundManager")->AddComponent<SoundManager>();
    }
    return _instance && !_instance->isShuttingDown ? _instance : nullptr;
}

void SoundManager::OnCreate()
{
    // The first manager wins. Another one, such as a copy placed in a later scene, destroys its
    // whole object before it has made any pools.
    if (_instance) {
        if (_instance != this)
            Object().Destroy();
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
    SoundsPool = World::Current().CreateObject("SoundsPool", &Object());
    SoundsPlaying = World::Current().CreateObject("SoundsPlaying", &Object());
    ReadVolumes();
    // Only the keys are used here: a group "click" is stored as a reference to
    // "SoundGroups#click".
    for (const auto& [name, group] : Content::Load("SoundGroups").AsObject())
        SoundGroupsDictionary.emplace(name, TemplateRef::Load("SoundGroups#" + name));
    StartRoutine(LoadAllClips());
}

void SoundManager::Init()
{
    if (const auto manager = Instance(); manager && manager->ShowLogs)
        Log::Debug("SoundManager Initialized");
}

void SoundManager::OnSceneLoaded(std::string_view scene)
{
    ReadVolumes();
    // A scene without a group of its name leaves the earlier music playing, because Play stops
    // music only when it has new music to put in its place.
    Play(scene);
}

Ref<SoundGroup> SoundManager::Play(std::string_view sndName, Vec3 position)
{
    const auto manager = Instance();
    if (!manager || sndName.empty())
        return {};
    // The map compares with std::less<>, so the view is looked up without building a string.
    const auto entry = manager->SoundGroupsDictionary.find(sndName);
    if (entry == manager->SoundGroupsDictionary.end()) {
        if (manager->ShowLogs)
            Log::Debug("[SoundManager] Attempted to play SoundGroup {} but it was not found in the dictionary",
                       sndName);
        return {};
    }
    // Holds for music only. Asking again for a sound effect that is playing starts another
    // instance of it.
    if (manager->currentMusic && manager->currentMusic->identifier == sndName)
        return manager->currentMusic;
    return Play(entry->second, position);
}

Ref<SoundGroup> SoundManager::Play(TemplateRef sndGroup, Vec3 position)
{
    const auto manager = Instance();
    const Ref<SoundGroup> group = manager ? manager->Spawn(sndGroup, position) : nullptr;
    if (!group)
        return {};
    // The new group has been spawned before the old music is stopped, so a spawn that gives
    // nothing does not silence the game.
    if (group->Music) {
        manager->StopMusic();
        manager->currentMusic = group;
    }
    group->Object().name.assign(group->Music ? "_Music_" : "_SFX_").append(sndGroup.Name());
    group->identifier = sndGroup.Name();
    return group;
}

Ref<SoundGroup> SoundManager::PlayMusic(std::string_view sndName)
{
    const auto manager = Instance();
    if (!manager)
        return {};
    if (manager->ShowLogs)
        Log::Debug("Play music {}", sndName);
    // Stopping comes before the lookup in Play, so an unknown name ends in silence. Music that
    // already has this name is left alone, and Play then returns it.
    if (manager->currentMusic && manager->currentMusic->identifier != sndName)
        manager->StopMusic();
    return Play(sndName);
}

// Gives an active group listed in spawnedObjects, or nothing when too many play or the group
// discards itself on activation.
Ref<SoundGroup> SoundManager::Spawn(TemplateRef source, Vec3 position)
{
    std::vector<Ref<SoundGroup>>& idle = pooledObjects[source];
    Ref<SoundGroup> group;
    // The group idle for longest goes first. References that have become empty in the pool are
    // dropped on the way.
    while (!group && !idle.empty()) {
        group = idle.front();
        idle.erase(idle.begin());
    }
    if (!group) {
        // A crowd's blows and deaths ask for one sound by the dozen at once, of which the mixer begins only a few.
        const auto playing = std::ranges::count(spawnedObjects, source, &decltype(spawnedObjects)::value_type::second);
        // Reached only with no idle group left: with seven playing an eighth is made, and the next
        // call gets nothing until one is recycled.
        if (playing >= kMostPlayingEach)
            return {};
        group = InstantiateInactive(source)->GetComponent<SoundGroup>();
    }

    // New and pooled groups both arrive inactive, so name, parent and position are in place before
    // activation.
    SceneObject& object = group->Object();
    object.name = source.Name();
    object.SetParent(SoundsPlaying);
    object.SetPosition(position);
    object.SetActive(true);
    // A group without clips has discarded itself by now.
    if (group)
        spawnedObjects.emplace_back(group, source);
    return group;
}

void SoundManager::StopMusic()
{
    // currentMusic is emptied before ForceStop runs, so whatever that call leads to no longer sees
    // the old group as current.
    if (const auto music = std::exchange(currentMusic, {}))
        music->ForceStop();
}

void SoundManager::RecycleSoundToPool(Ref<SoundGroup> obj)
{
    const auto manager = Instance();
    if (!manager || !obj)
        return;
    auto& spawned = manager->spawnedObjects;
    const auto entry = std::ranges::find_if(spawned, [&obj](const auto& playing) { return playing.first == obj; });
    // Spawn lists a group only after activating it, so one that comes here during its activation
    // is not found and is destroyed instead of pooled.
    if (entry == spawned.end()) {
        obj->Object().Destroy();
        return;
    }
    // Otherwise Play would return this idle group as music that is still playing.
    if (manager->currentMusic == obj)
        manager->currentMusic = {};
    // The template is read from the entry before erase removes it. obj is a separate reference and
    // stays usable.
    manager->pooledObjects[entry->second].push_back(obj);
    spawned.erase(entry);
    obj->Object().SetParent(manager->SoundsPool);
    obj->Object().SetActive(false);
}

bool SoundManager::IsMusic()
{
    const auto manager = Instance();
    // ReadVolumes only ever stores 0 or 1, so the exact comparison holds. While quitting the
    // answer is false.
    return manager && manager->MusicVolume == 1;
}

bool SoundManager::IsSound()
{
    const auto manager = Instance();
    return manager && manager->SFXVolume == 1;
}

void SoundManager::SetPrefsMusicVolume(int volume)
{
    StoreVolume(kMusicVolumeKey, volume);
}

void SoundManager::SetPrefsSFXVolume(int volume)
{
    StoreVolume(kSfxVolumeKey, volume);
}

void SoundManager::StoreVolume(std::string_view key, int volume)
{
    // Stored as given and limited only on reading: 5 is stored as 5 but read as 1. It is also
    // stored when there is no manager.
    Preferences::SetInt(key, volume);
    if (const auto manager = Instance())
        manager->ReadVolumes();
}

void SoundManager::ReadVolumes()
{
    MusicVolume = static_cast<float>(std::clamp(Preferences::GetInt(kMusicVolumeKey, 1), 0, 1));
    SFXVolume = static_cast<float>(std::clamp(Preferences::GetInt(kSfxVolumeKey, 1), 0, 1));
    // Only playing groups are told of the change; idle ones in the pool are not visited.
    for (const auto& [group, source] : spawnedObjects) {
        if (group)
            group->ApplyVolume();
    }
}

} // namespace qv
