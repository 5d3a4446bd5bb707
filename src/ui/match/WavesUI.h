#pragma once

#include "platform/math/Color.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "platform/system/GameState.h"

#include <string>

namespace Halvesk {

class FloatTextCanvas;
class Text;

/// Keeps the wave number in step between the players, and announces the waves.
class WavesUI : public NetworkedComponent, public SceneService<WavesUI> {
public:
    // Set by the scene.
    Ref<Text> waveNumberText;
    float distanceFromCamera = 10;
    float scaleModifier = 2;
    Color MessageColor = Color::Hex(0xF9ECC8);

    /// The last wave number of any match in this process.
    static int LastWaveNumber() { return lastWaveNumber; }
    /// Counted from 1.
    int WaveNumber() const { return waveNumber; }
    void SetWaveNumber(int number);
    /// Takes the number from the wave loop.
    void UpdateWaveNumberText();

    void ShowMessageLocally(const std::string& message, float time);
    void ShowMessage(const std::string& message, float time);
    void ShowMessageToOthers(const std::string& message, float time);

    static void DeclareCalls(RemoteCalls<WavesUI>& calls);

private:
    void Awake() override;
    /// A banner would stand before the pause window, and stay there while time stands still.
    void EndBanner();
    void Exchange(Stream& stream) override;

    void RpcShowMessage(Sender sender, std::string message, float time);

    static inline int lastWaveNumber = 0;
    static inline const auto kept = GameState::Initial(lastWaveNumber);

    int waveNumber = 0;
    /// The last announcement, while it shows that text.
    Ref<FloatTextCanvas> banner;
    std::string bannerText;
};

} // namespace Halvesk
