/*
 * Gives a player a voice and a display of who is speaking. The recorder, the speaker and the audio
 * source sit together on an object at the mouth, while the display hangs on the head; one
 * controller holds them all together. The voice controller starts disabled, the source muted and
 * the display inactive, so nothing is heard or shown until other code turns them on.
 */
#include "content/templates/lobby/Voice.h"

#include "content/templates/player/PlayerAnchors.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "lobby/voice/VoiceChatIndicatorsController.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "platform/input/Input.h"
#include "platform/voice/VoiceClient.h"
#include "platform/voice/VoiceRecorder.h"
#include "platform/voice/VoiceSpeaker.h"
#include "platform/widgets/Canvas.h"
#include "ui/voice/VoiceChatLocalPlayerIndicator.h"
#include "ui/voice/VoiceChatRemotePlayerIndicator.h"

namespace Halvesk {
namespace {

// The display has room for this many remote speakers at once. Its canvas height follows from the
// number.
constexpr int SpeakerSlots = 5;
constexpr float SpeakerSlotHeight = 56;
constexpr Color SpeakerPlate = Color::Hex(0x1E140C, 0.92f);

/// A voice comes from its speaker's place, yet carries across the whole map.
AudioSource& AddVoiceSource(SceneObject& mouth) {
    auto& source = mouth.Add<AudioSource>();
    source.minDistance = 60;
    source.maxDistance = 2000;
    source.ignoreListenerVolume = true;
    source.mute = true;
    return source;
}

// Makes one row for a remote speaker, with an icon and a name. The name is empty and the indicator
// disabled until a speaker is given to it.
VoiceChatRemotePlayerIndicator& AddSpeakerSlot(const Area& area) {
    Area slot = area.Group("Speaker");
    auto& indicator = slot.Object().Add<VoiceChatRemotePlayerIndicator>();
    AddPlate(slot, SpeakerPlate, SpeakerSlotHeight / 2);
    // The plate fills the whole slot, so the inset comes after it and narrows just the icon and
    // the name.
    slot = slot.Inset(16, 6);
    // As wide as the slot is high, which keeps the icon square.
    indicator.speakerImage = AddIcon(slot.CutLeft(slot.Size().y, 10), Icons::Speaker());
    indicator.playerNameText = AddLabel(slot, {}, {.align = TextAlign::Left, .color = Kit::Cream});
    indicator.Disable();
    return indicator;
}

/// Low on the left of the view, out of the line of aim.
VoiceChatIndicatorsController& AddSpeakingDisplay(SceneObject& head) {
    SceneObject& display = head.AddChild("SpeakingDisplay", {-1.3f, -0.7f, 2.2f});
    display.SetLocalScale(0.4f);
    display.SetActive(false);
    // One row more than there are slots, for the microphone: 6 * (56 + 6) = 372 units high.
    Area area = AddCanvas(display, "Canvas", {340, (SpeakerSlots + 1) * (SpeakerSlotHeight + 6)});
    auto& controller = display.Add<VoiceChatIndicatorsController>();
    controller.canvas = area.Object().Get<Canvas>();
    controller.canvas->isOnTop = true;

    // Takes the top 62 units off the area, gap included, which leaves 310 for the five speakers.
    // The plate is 56 square with a radius of 28, and so comes out round.
    const Area microphone = area.CutTop(SpeakerSlotHeight, 6).CutLeft(SpeakerSlotHeight).Group("Microphone");
    AddPlate(microphone, SpeakerPlate, SpeakerSlotHeight / 2);
    controller.voiceChatLocalPlayerIndicator = microphone.Object().Add<VoiceChatLocalPlayerIndicator>();
    controller.voiceChatLocalPlayerIndicator->microphoneImage = AddIcon(microphone.Inset(6), Icons::Microphone());
    microphone.Object().SetActive(false);
    for (const Area& slot : area.Rows(SpeakerSlots, 6)) {
        controller.voiceChatRemotePlayerIndicators.emplace_back(AddSpeakerSlot(slot));
    }
    return controller;
}

} // namespace

// Wires the voice of one player. The two mixer groups are static and so shared by every player's
// voice; the controller gets both, one at the normal level and one at -80 decibels, which is as
// good as silent.
VoiceChatPlayerController& AddVoice(const PlayerAnchors& player) {
    static const auto voices = std::make_shared<const MixerGroup>();
    static const auto silence = std::make_shared<const MixerGroup>(MixerGroup{.decibels = -80});

    SceneObject& mouth = player.head.AddChild("Voice", {0, -0.15f, 0});
    auto& voice = mouth.Add<VoiceChatPlayerController>();
    voice.SetEnabled(false);
    voice.pushToTalkSteamVRHandButton = {Input::Action(Hand::Left, Control::Primary),
                                         Input::Action(Hand::Right, Control::Primary)};
    voice.pushToTalkOculusVRHandButton = voice.pushToTalkSteamVRHandButton;
    voice.recorder = mouth.Add<VoiceRecorder>();
    voice.audioSource = AddVoiceSource(mouth);
    // The speaker plays through the same source that the controller holds, so muting it there
    // silences the voice.
    mouth.Add<VoiceSpeaker>().source = voice.audioSource;
    voice.voiceChatIndicatorsController = AddSpeakingDisplay(player.head);
    voice.micMixerGroup = voices;
    voice.muteMixerGroup = silence;
    return voice;
}

Template VoiceClientTemplate() {
    static const Template client("VoiceClient", [](SceneObject& root) { root.Add<VoiceClient>(); });
    return client;
}

} // namespace Halvesk
