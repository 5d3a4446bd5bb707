/*
 * Answers a pick on the panel by exchanging the standing figure for one of the new kind. Show
 * finds the template by the kind's name, strips an inactive copy, wakes it and scales it to a
 * common height. The subscription is made outside release builds only, and statue holds the one
 * figure on show.
 */
#include "devtools/range/PickedEnemyStatue.h"

#include "devtools/debug/DebugLabels.h"
#include "devtools/range/DevelopmentSpawners.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {

void PickedEnemyStatue::Start() {
    if (!GameInfoCore::isReleaseBuild) {
        TesterNewEnemies::OnEnemyPicked.Add(this, &PickedEnemyStatue::Show);
    }
}

void PickedEnemyStatue::Destroyed() {
    TesterNewEnemies::OnEnemyPicked.Remove(this, &PickedEnemyStatue::Show);
}

void PickedEnemyStatue::Show(EnemyPoolType picked) {
    const std::string name = ToText(picked);
    const auto found = std::ranges::find(enemyTemplates, name, &Template::Name);
    // A kind that has no template leaves the former figure in place.
    if (found == enemyTemplates.end()) {
        return;
    }
    if (statue) {
        statue->DestroyNow();
    }
    // Stripped before it wakes, so that no part of it joins the match, not even for a frame.
    SceneObject& copy = found->InstantiateInactive();
    copy.name = name + "Statue";
    copy.SetParent(&Object(), Keep::LocalPose);
    copy.Add<RemoveComponentName>().RemoveComponents();
    copy.SetActive(true);
    Bounds seen;
    for (const Ref<MeshRenderer>& renderer : copy.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!bounds.IsEmpty()) {
            seen.Include(bounds.min);
            seen.Include(bounds.max);
        }
    }
    // With figureHeight 1.4, a figure drawn 2.8 high is scaled by 0.5 on all axes. A copy without
    // drawn height keeps its scale, as the division would have no usable result.
    if (!seen.IsEmpty() && seen.Size().y > 0) {
        copy.SetLocalScale(copy.LocalScale() * (figureHeight / seen.Size().y));
    }
    statue = copy;
}

} // namespace Halvesk
