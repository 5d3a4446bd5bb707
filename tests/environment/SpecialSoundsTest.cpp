/*
 * Checks from whom and how often SpecialSoundEffects obeys network calls, by sending them as other
 * players of the room. The fixture registers the scene, which EnterCamp must enter before Sounds
 * can find anything. Time runs on through a whole test, and each IsHeard adds 0.3 seconds to it.
 */
#include "content/scenes/environment/EnvironmentPieces.h"
#include "enemies/spawning/SpawnController.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkFixture.h"

namespace Halvesk {
namespace {

class SpecialSoundsTest : public NetworkFixture {
protected:
    SpecialSoundsTest() {
        Scenes::Register("Hill", [](Scene& scene) {
            Beacon::AddTo(scene.Add("Beacon")).Object().Add<SpawnController>();
            AddSpecialSounds(scene, {});
        });
    }

    static SpecialSoundEffects& Sounds() { return *Scenes::Find<SpecialSoundEffects>(); }

    /// Whether the call, from that player, is heard on the source after its short delay.
    static bool IsHeard(WireClient& sender, std::string_view call, AudioSource& source) {
        // Stopped first, so that only this call can be heard; the sound must start between 0.15
        // and 0.3 seconds after it.
        source.Stop();
        CallFrom(sender, Sounds().ViewId(), call);
        Step(0.15f);
        EXPECT_FALSE(source.IsPlaying());
        Step(0.15f);
        return source.IsPlaying();
    }
};

TEST_F(SpecialSoundsTest, ScreamsComeOnlyFromTheMasterAndAtMostEveryTwentySeconds) {
    WireClient master = OtherPlayer();
    WireClient guest = OtherPlayer();
    EnterCamp();
    AudioSource& screams = *Sounds().audioSourcePlayer;

    Step(10);
    EXPECT_FALSE(IsHeard(master, "RpcPlayOrcEscaped", screams)) << "this client has only just come";
    Step(11);
    EXPECT_FALSE(IsHeard(guest, "RpcPlayOrcEscaped", screams));
    // Only about eleven seconds after the master's refused call, so a refusal does not start the
    // twenty seconds anew.
    EXPECT_TRUE(IsHeard(master, "RpcPlayOrcEscaped", screams));
    Step(5);
    EXPECT_FALSE(IsHeard(master, "RpcPlayOrcEscaped", screams));
    EXPECT_TRUE(IsHeard(guest, "RpcPlayHornSound", *Sounds().audioSourceHorns));
}

} // namespace
} // namespace Halvesk
