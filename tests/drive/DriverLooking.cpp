/*
 * Answers the commands that look at the game, by filling the JSON answer from the log, the scene,
 * the network record, the preferences, the sound or the picture. Most leave the game as it is, but
 * ReadLog and Sent empty what they report, so each line or message is told once, and Listen runs
 * the game while it records. Positions are rounded to keep answers short. The names and positions
 * given by Buttons are those that Click looks for and aims at.
 */
#include "drive/Driver.h"

#include "backends/openal/SoundRecorder.h"
#include "coop/attacks/AttackController.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "enemies/boats/BoatController.h"
#include "platform/audio/WavFile.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Png.h"
#include "platform/scene/ComponentKinds.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Strings.h"
#include "platform/system/TypeName.h"
#include "platform/widgets/ScreenButtons.h"
#include "platform/widgets/Text.h"
#include "ui/buttons/PressableButtons.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <typeindex>
#include <unordered_map>

namespace Halvesk {
namespace {

// Rounds halves away from zero: 1.23456 becomes 1235 / 1000, which is 1.235.
double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

Driver::Json PositionOf(const SceneObject& object) {
    const Vector3 position = object.Position();
    return {ToThousandths(position.x), ToThousandths(position.y), ToThousandths(position.z)};
}

/// Whether the class, or one that it derives from, has that name.
bool IsKindOf(const std::type_info& type, const std::string& className) {
    // Names are worked out once for each type, since Find asks for every component in the scene.
    // The entry is an iterator, which the recursive calls below may invalidate by adding names, so
    // it is read only before them.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        entry->second = TypeName(type);
    }
    if (entry->second == className) {
        return true;
    }
    // The Itanium C++ ABI describes a class with one plain base by this type and a class with
    // several or virtual bases by the next one. A class without bases is neither, which ends the
    // recursion with false.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsKindOf(*single->__base_type, className);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // The array is declared with one element but holds as many as the count says, so the span must
    // take its length from there.
    return several && std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                                          [&](const auto& base) { return IsKindOf(*base.__base_type, className); });
}

} // namespace

void Driver::ReadLog(Words& words, Json& answer) {
    words.ExpectEnd();
    Json& lines = answer["lines"] = Json::array();
    // The exchange empties the list before the answer is built, so a second call reports only
    // newer lines.
    for (const LogLine& line : std::exchange(unread, {})) {
        lines.push_back(
            {{"time", ToThousandths(line.time)}, {"level", ToLower(EnumName(line.level))}, {"text", line.text}});
    }
    passedByUntil = 0;
}

void Driver::Texts(Words& words, Json& answer) {
    const std::string under = words.IsEmpty() ? "" : words.Take("PATH");
    words.ExpectEnd();
    answer["texts"] = Text::AllShown(under);
}

void Driver::Buttons(Words& words, Json& answer) {
    words.ExpectEnd();
    Json& buttons = answer["buttons"] = Json::array();
    for (const PressableButton& button : PressableButtons()) {
        buttons.push_back(
            {{"name", button.name}, {"caption", button.caption}, {"position", PositionOf(button.collider->Object())}});
    }
    for (const ScreenButton& button : ScreenButtons::Shown()) {
        // A position on the screen has two coordinates, while a button in the scene has three; the
        // onScreen field tells them apart.
        const Vector2 middle = button.position + button.size * 0.5f;
        buttons.push_back({{"name", button.label},
                           {"caption", button.label},
                           {"position", {ToThousandths(middle.x), ToThousandths(middle.y)}},
                           {"onScreen", true}});
    }
}

void Driver::Find(Words& words, Json& answer) {
    const std::string className = words.Take("CLASS");
    words.ExpectEnd();
    // Checks the name against all kinds of component first, so that a misspelt class is an error,
    // while a known class without objects gives an empty list.
    if (std::ranges::none_of(ComponentKinds::All(), [&](const auto* kind) { return IsKindOf(*kind, className); })) {
        throw std::runtime_error("no class of component is named " + className);
    }
    Json& objects = answer["objects"] = Json::array();
    const SceneObject* last = nullptr;
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        const Component& candidate = *component;
        const SceneObject& object = candidate.Object();
        // An object with several matching components is listed once, provided that they follow
        // each other in the list. The typeid is that of the actual component, so asking for a base
        // class finds its descendants.
        if (&object != last && IsKindOf(typeid(candidate), className)) {
            // The view may sit on a parent. An id of 0 stands for no view at all.
            const Ref<NetworkView> view = object.GetInParents<NetworkView>();
            Json& found = objects.emplace_back(
                Json{{"path", object.Path()}, {"position", PositionOf(object)}, {"viewId", view ? view->Id() : 0}});
            if (const Ref<EnemySlotInfo> slot = object.Get<EnemySlotInfo>()) {
                // The occupant is -1 both for an empty slot and for an enemy without a view.
                const Ref<NetworkView> occupant = slot->Enemy ? slot->Enemy->View() : nullptr;
                found["occupant"] = occupant ? occupant->Id() : -1;
            }
            if (const Ref<BoatController> boat = object.Get<BoatController>()) {
                const Ref<BoatBridgeAnimatorController> bridge = boat->boatBridgeAnimatorController;
                found["docked"] = boat->IsDocked();
                found["onFire"] = boat->IsOnFire();
                found["bridgeOpen"] = bridge && bridge->ShouldBridgeBeOpened();
            }
            last = &object;
        }
    }
}

void Driver::Room(Words& words, Json& answer) {
    words.ExpectEnd();
    answer.update(Json::parse(RoomAsJson()));
}

void Driver::Sent(Words& words, Json& answer) {
    words.ExpectEnd();
    answer["messages"] = Json::parse(sent.TakeAsJson());
}

void Driver::Prefs(Words& words, Json& answer) {
    words.ExpectEnd();
    Json& values = answer["values"] = Json::object();
    for (const auto& entry : Preferences::All()) {
        // Visiting keeps the stored type, so a number stays a number in the answer and a text
        // stays a text.
        std::visit([&](const auto& value) { values[entry.first] = value; }, entry.second);
    }
}

void Driver::Listen(Words& words, Json& answer) {
    const std::string file = words.Take("FILE");
    // The recorder must exist before the frames run, since it is asked afterwards for what was
    // played. The words after FILE are left for Step, which also checks their end.
    const SoundRecorder recorder;
    Step(words, answer);
    answer["gains"] = recorder.Gains();
    if (!WriteWavFile(file, recorder.Samples(), SoundRecorder::Channels)) {
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
    }
}

void Driver::Screenshot(Words& words, Json& answer) {
    const std::string file = words.Take("FILE");
    // Any word after FILE asks for a free view, and then both points are required. Otherwise the
    // picture is taken from the renderer's own view.
    const bool isFreeView = !words.IsEmpty();
    const Vector3 from = isFreeView ? words.TakeVector() : Vector3{};
    const Vector3 at = isFreeView ? words.TakeVector() : Vector3{};
    words.ExpectEnd();
    // Made for the first screenshot and then kept for later ones.
    if (!renderer) {
        renderer.emplace();
    }
    if (!WritePng(isFreeView ? renderer->Render(from, at) : renderer->Render(), file)) {
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
    }
    // Read after rendering, so the counts belong to the picture just written.
    answer["drawCalls"] = renderer->LastList().DrawCallCount();
    answer["triangles"] = renderer->LastList().TriangleCount();
}

} // namespace Halvesk
