/*
 * Moves the rig to the anchor set for the current VR platform; Oculus and PicoVR share one, and
 * with no SDK the rig stays put.
 */
#include "ui/menu/MenuTeleporter.h"

#include "foundation/game/GameInfoCore.h"

namespace Halvesk {

void MenuTeleporter::Teleport(SceneObject& roomScale) {
    switch (GameInfoCore::VRPlatform()) {
    case VRSDK::OpenVR: SetRoomscalePositon(roomScale, RoomScalePositionVive->Position()); break;
    case VRSDK::Oculus:
    case VRSDK::PicoVR: SetRoomscalePositon(roomScale, RoomScalePositionOculus->Position()); break;
    case VRSDK::None: break;
    }
}

} // namespace Halvesk
