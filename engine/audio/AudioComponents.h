#pragma once
namespace wh {
/// Registers the audio component types by name, for templates:
/// "AudioSource", "AudioListener".
void RegisterAudioComponents();
} // namespace wh
