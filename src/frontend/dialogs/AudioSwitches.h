#pragma once

#include "core/SoundManager.h"

namespace qv {

// The music and sound buttons of a screen. Each has a mark that shows while its channel is off.

inline void ShowAudioMarks(SceneObject& musicMark, SceneObject& soundMark)
{
    musicMark.SetActive(!SoundManager::IsMusic());
    soundMark.SetActive(!SoundManager::IsSound());
}

inline void ToggleMusic(SceneObject& mark)
{
    SoundManager::SetPrefsMusicVolume(SoundManager::IsMusic() ? 0 : 1);
    mark.SetActive(!SoundManager::IsMusic());
}

inline void ToggleSound(SceneObject& mark)
{
    SoundManager::SetPrefsSFXVolume(SoundManager::IsSound() ? 0 : 1);
    mark.SetActive(!SoundManager::IsSound());
}

} // namespace qv
