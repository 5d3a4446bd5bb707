#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "platform/scene/Template.h"
#include "platform/system/Strings.h"

#include <optional>

namespace Halvesk {

/// The template of one kind of enemy, named after its pool type. Its model is made from `look` the first time it is
/// built, and every one built after shares it.
template <class Model, class Kind, class Look>
Template KindTemplate(EnemyPoolType type, const Kind& kind, const Look& look,
                      void (*build)(SceneObject& root, const Kind& kind, const Model& model)) {
    return {ToText(type), [kind, look, build, model = std::optional<Model>()](SceneObject& root) mutable {
                if (!model) {
                    model.emplace(look);
                }
                build(root, kind, *model);
            }};
}

} // namespace Halvesk
