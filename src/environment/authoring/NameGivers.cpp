/*
 * Renames the objects below a map's route root or teleport root after their place among their
 * siblings. Each level is walked in child order and counted from 1, with inner counts starting
 * afresh under each parent. Running it again after children are moved or added renumbers them all,
 * since old names are not read.
 */
#include "environment/authoring/NameGivers.h"

#include "platform/scene/SceneObject.h"
#include "platform/system/EnumNames.h"

#include <fmt/format.h>

namespace Halvesk {

void StageRouteNameGiver::SetNames() {
    const std::string_view kind = EnumName(enemy);
    Object().name = fmt::format("{}Routes", kind);
    int stageNumber = 0;
    for (SceneObject* stage : Object().Children()) {
        const int s = ++stageNumber;
        stage->name = fmt::format("Stage {} ({})", s, kind);
        int routeNumber = 0;
        for (SceneObject* route : stage->Children()) {
            const int r = ++routeNumber;
            route->name = fmt::format("Route {}.{} ({})", s, r, kind);
            int i = 0;
            for (SceneObject* point : route->Children()) {
                // The first child is the spawner, so points count from 1 after it. Route 1 of
                // stage 2 gets Spawner 2.1, Routepoint 2.1.1, Routepoint 2.1.2, each with the kind
                // in brackets.
                point->name = i == 0 ? fmt::format("Spawner {}.{} ({})", s, r, kind)
                                     : fmt::format("Routepoint {}.{}.{} ({})", s, r, i, kind);
                ++i;
            }
        }
    }
}

void TeleportNameGiver::SetNames() {
    if (AreTeleportsSplitedIntoStages) {
        SetStageTeleportsNames();
    } else {
        SetTeleportsNames();
    }
}

void TeleportNameGiver::SetStageTeleportsNames() {
    int s = 0;
    for (SceneObject* stage : Object().Children()) {
        stage->name = fmt::format("Stage {0}", ++s);
        int c = 0;
        for (SceneObject* platform : stage->Children()) {
            platform->name = fmt::format("Teleoprt Platform {0}.{1}", s, ++c);
        }
    }
}

void TeleportNameGiver::SetTeleportsNames() {
    int a = 0;
    for (SceneObject* platform : Object().Children()) {
        platform->name = fmt::format("Teleoprt Platform {0}", ++a);
    }
}

} // namespace Halvesk
