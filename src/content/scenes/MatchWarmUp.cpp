#include "content/scenes/MatchWarmUp.h"

#include "content/sounds/Synth.h"
#include "content/templates/NetworkedTemplates.h"
#include "platform/audio/Audio.h"
#include "platform/system/Heap.h"
#include "platform/widgets/GlyphAtlas.h"

namespace Halvesk {

void WarmUpMatch() {
    for (const Template& spawnable : NetworkedTemplates().Prefabs) {
        spawnable.Prototype();
    }
    Audio::RenderAhead(Synth::AllClips());

    // The texts that spring up in a fight are bold.
    for (char32_t character = '!'; character <= '~'; ++character) {
        GlyphAtlas::Shared().Find(Typeface::Bold, character);
    }

    // The pools grow as the waves do.
    constexpr std::size_t PoolGrowth = 16 << 20;
    Heap::KeepReady(PoolGrowth);
}

} // namespace Halvesk
