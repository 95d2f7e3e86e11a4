/*
 * Plays one-shot effects and a looping field sound through two sources that sit on child objects
 * of the manager. BuildSoundManager wires both and fills the clip list; the first manager is kept
 * across scene loads, while later ones hide themselves. The calls that play, stop, pause or set
 * the volume do nothing when their source is not set.
 */
#include "game/world/SoundManager.h"

#include "engine/core/Random.h"

namespace yuki {

void SoundManager::Awake() {
    if (instance() != this) {
        // A later game scene's copy: the recorded manager already plays the
        // field sound, and a second wind loop would ignore the clock's volume.
        gameObject().SetActive(false);
        // Returning here keeps the copy out of DontDestroyOnLoad, so it goes away with its own
        // scene.
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void SoundManager::PlayOnShotAudio(OneShotAudioName name) { PlayOnShotAudio(static_cast<int>(name)); }

void SoundManager::PlayOnShotAudio(int name) {
    // Both overloads end up here, so this one range check guards the clip list for enum values
    // too.
    if (!oneShotAudioSource || name < 0 || name >= static_cast<int>(oneShotAudioClips.size())) return;
    oneShotAudioSource->PlayOneShot(oneShotAudioClips[static_cast<std::size_t>(name)]);
}

void SoundManager::WalkSound() {
    PlayOnShotAudio(Random::Range(0, 2) == 0 ? OneShotAudioName::walk1 : OneShotAudioName::walk2);
}

void SoundManager::StopOneShotAudio() {
    if (oneShotAudioSource) oneShotAudioSource->Stop();
}

void SoundManager::StopFieldAudio() {
    if (fieldAudioSource) fieldAudioSource->Stop();
}

void SoundManager::ChangeFieldSoundVolume(float volume) {
    if (fieldAudioSource) fieldAudioSource->SetVolume(volume);
}

void SoundManager::PauseAllSounds() {
    if (fieldAudioSource) fieldAudioSource->Pause();
}

void SoundManager::UnpauseAllSounds() {
    if (fieldAudioSource) fieldAudioSource->UnPause();
}

void SoundManager::TurnAudioSwitch(bool on) { gameObject().SetActive(on); }

SoundManager& BuildSoundManager() {
    GameObject& root = GameObject::Create("SoundManager");
    auto& manager = root.AddComponent<SoundManager>();
    // Clips go in by enum order, so a value cast to int is the index of its own clip.
    for (int i = 0; i < EnumCount<OneShotAudioName>(); ++i)
        manager.oneShotAudioClips.emplace_back(EnumText(static_cast<OneShotAudioName>(i)));
    manager.oneShotAudioSource = &GameObject::Create("OneShotAudio", &root).AddComponent<AudioSource>();
    // Set up hidden, so that showing it starts the loop as authored.
    GameObject& fieldObject = GameObject::Create("FieldAudio", &root);
    fieldObject.SetActive(false);
    auto& field = fieldObject.AddComponent<AudioSource>();
    field.clip = "field";
    field.loop = true;
    field.playOnAwake = true;
    manager.fieldAudioSource = &field;
    fieldObject.SetActive(true);
    return manager;
}

}  // namespace yuki
