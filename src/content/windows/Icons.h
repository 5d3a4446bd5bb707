#pragma once

#include "platform/rendering/Texture.h"

namespace Halvesk {

/// Small white pictures, to be tinted.
namespace Icons {

Sprite Tick();
Sprite Cross();
Sprite ArrowLeft();
Sprite ArrowRight();
Sprite ArrowUp();
Sprite Backspace();
Sprite Padlock();
Sprite Microphone();
Sprite MicrophoneOff();
Sprite Speaker();
Sprite SpeakerOff();
/// Three arrows in flight, and the same struck through.
Sprite FastShooting();
Sprite FastShootingLocked();
/// In its own colours.
Sprite Coin();
/// On its ribbon, to be tinted by its metal.
Sprite Medal();

} // namespace Icons

} // namespace Halvesk
