/*
 * Keeps the enabled listeners in the order in which they were enabled, so that disabling the last
 * hands the hearing back to the one before it.
 */
#include "platform/audio/AudioListener.h"

namespace Halvesk {
namespace {

std::vector<AudioListener*> enabledListeners;

} // namespace

Ref<AudioListener> AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::Enabled() {
    enabledListeners.push_back(this);
}

void AudioListener::Disabled() {
    std::erase(enabledListeners, this);
}

} // namespace Halvesk
