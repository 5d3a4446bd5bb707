/*
 * Carries out the commands that act on the running game. A command takes its arguments from the
 * words in order, refuses leftovers and reports failure by throwing a runtime_error whose text
 * names the problem. Most of them only change the puppet, whose state counts once input is polled,
 * so a command either runs frames itself or leaves its change for a later one to play out.
 * Autoplay steers the same trigger, so Click, Draw and Shoot set it aside while they work the
 * trigger and put it back afterwards.
 */
#include "drive/Driver.h"

#include "archery/bow/BowController.h"
#include "platform/audio/Microphone.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/Application.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Strings.h"
#include "platform/widgets/ScreenButtons.h"
#include "ui/buttons/PressableButtons.h"
#include "ui/buttons/VrButton.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace Halvesk {
namespace {

/// Frames for which the laser rests on a button, and for which the trigger is then held.
constexpr int ClickFrames = 3;
// The limit handed to RunUntil, once for drawing and once more for loosing, so a whole shot may
// take twice this long.
constexpr float ShotPatience = 3;

// Searches all captions before any name, so a caption wins even over the matching name of an
// earlier button. Among equal labels the first in the list is taken. If nothing matches, the error
// lists the names only, not the captions.
Ref<Collider> FindButton(const std::string& label) {
    const std::vector<PressableButton> buttons = PressableButtons();
    for (const auto key : {&PressableButton::caption, &PressableButton::name}) {
        if (const auto found = std::ranges::find(buttons, label, key); found != buttons.end()) {
            return found->collider;
        }
    }
    std::string known;
    for (const PressableButton& button : buttons) {
        known += fmt::format("{}{}", known.empty() ? "" : ", ", button.name);
    }
    throw std::runtime_error(fmt::format("no button \"{}\" can be pressed now; these can: {}", label, known));
}

// Digits need a map of their own because the enumerators are spelled out: "5" gives Key::Five
// through the map, while "Five" gives the same key through the enumerators. The list for the error
// grows during the search and is thrown away on a match.
Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> digits{
        {"0", Key::Zero}, {"1", Key::One}, {"2", Key::Two},   {"3", Key::Three}, {"4", Key::Four},
        {"5", Key::Five}, {"6", Key::Six}, {"7", Key::Seven}, {"8", Key::Eight}, {"9", Key::Nine}};
    if (digits.contains(name)) {
        return digits.at(name);
    }
    std::string known;
    for (const auto& key : Enumerators<Key>()) {
        if (key.name == name) {
            return key.value;
        }
        known += fmt::format("{}{}", known.empty() ? "" : ", ", key.name);
    }
    throw std::runtime_error(fmt::format("there is no key \"{}\"; there are: {}", name, known));
}

// Gives a full deflection of the stick with y pointing up, so Bottom is (0, -1). Names are
// case-sensitive, and Draw uses a zero vector when no slot is given.
Vector2 StickFor(const std::string& slot) {
    static const std::map<std::string, Vector2> sticks{
        {"Top", {0, 1}}, {"Left", {-1, 0}}, {"Bottom", {0, -1}}, {"Right", {1, 0}}};
    if (!sticks.contains(slot)) {
        throw std::runtime_error("SLOT must be Top, Left, Bottom or Right");
    }
    return sticks.at(slot);
}

// Tries the word as a group first and as an actor number second. A word that is no number and a
// number that no player has end in the same error, so the result is never a null player.
Recipients RecipientsNamed(const std::string& word) {
    if (const std::optional<To> group = ParseEnum<To>(word)) {
        return *group;
    }
    const std::optional<int> actor = ParseInt(word);
    const Ref<NetworkPlayer> player = actor ? Network::FindPlayer(*actor) : nullptr;
    if (!player) {
        throw std::runtime_error(fmt::format("TO must name a group of To or the actor number of a player in the room, "
                                             "not \"{}\"",
                                             word));
    }
    return player;
}

} // namespace

// Parses and converts everything before the call goes out, so a malformed argument sends nothing.
// Without VALUES the call carries no arguments.
void Driver::SendCall(Words& words, Json&) {
    const std::string viewWord = words.Take("VIEW");
    const std::optional<int> view = ParseInt(viewWord);
    if (!view) {
        throw std::runtime_error(fmt::format("VIEW must be a view's id, not \"{}\"", viewWord));
    }
    const std::string name = words.Take("NAME");
    const Recipients recipients = RecipientsNamed(words.Take("TO"));
    const Json values = words.IsEmpty() ? Json::array() : Json::parse(words.Take("VALUES"));
    words.ExpectEnd();
    const Bytes arguments = ValuesFromJson(values);
    NetworkRuntime::SendCall(*view, name, arguments, recipients);
}

void Driver::Click(Words& words, Json&) {
    const std::string label = words.Take("BUTTON");
    words.ExpectEnd();
    // Buttons drawn on the screen come before those in the scene and are clicked with the mouse in
    // their middle: one at (10, 20) of size (100, 40) is hit at (60, 40). The second frame lets
    // the mouse button come up again.
    const std::span<const ScreenButton> onScreen = ScreenButtons::Shown();
    if (const auto found = std::ranges::find(onScreen, label, &ScreenButton::label); found != onScreen.end()) {
        puppet.SetPointer(found->position + found->size * 0.5f);
        puppet.TapKey(Key::LeftButton);
        RunFrames(2);
        return;
    }
    const Ref<Collider> target = FindButton(label);
    if (puppet.HoldsBow()) {
        throw std::runtime_error("the player holds the bow, not a laser");
    }

    // The trigger has to be up while the laser settles, or raising it later would not be a new
    // press.
    puppet.fire = false;
    // Aims anew before each frame, since the button may move. The target is tested again after
    // each frame too, because running the game may take the button away.
    for (int frame = 0; frame < ClickFrames && target; ++frame) {
        puppet.PointAt(target->Object().Position());
        RunFrames(1);
    }
    // Only a VrButton can tell whether the laser is over it. A collider without one is clicked on
    // the strength of the aim alone.
    const Ref<VrButton> button = target ? target->Get<VrButton>() : nullptr;
    if (!target || (button && !button->IsOverButton())) {
        throw std::runtime_error(fmt::format("the laser does not reach \"{}\"", label));
    }

    // Autoplay would let go of the trigger.
    const std::optional<Autoplay> suspended = std::exchange(autoplay, std::nullopt);
    puppet.fire = true;
    RunFrames(ClickFrames);
    puppet.fire = false;
    // Lets the game see the trigger up before autoplay can use it again.
    RunFrames(ClickFrames);
    autoplay = suspended;
}

// Aims and draws the bow, and returns with the trigger still held and the stick still deflected,
// so that the arrow stays on the string until something lets go. Shoot builds on this. The check
// for a bow must come before AimAt, which reads the arrow speed from the bow that is held.
void Driver::Draw(Words& words, Json&) {
    const Vector3 target = words.TakeVector();
    const Vector2 spell = words.IsEmpty() ? Vector2{} : StickFor(words.Take("SLOT"));
    words.ExpectEnd();
    if (!puppet.HoldsBow()) {
        throw std::runtime_error("the player holds no bow");
    }
    if (!puppet.AimAt(target)) {
        throw std::runtime_error("no arrow flies that far");
    }

    const std::optional<Autoplay> suspended = std::exchange(autoplay, std::nullopt);
    puppet.spell = spell;
    puppet.fire = true;
    // Losing the bow also ends the wait, as the arms could then never become fully drawn.
    RunUntil([&] { return puppet.Arms().IsFullyDrawn() || !puppet.HoldsBow(); }, ShotPatience);
    autoplay = suspended;
}

// Draws first, with the same arguments, and then lets go of the trigger. Draw has put autoplay
// back by then, but no frame runs before it is set aside again.
void Driver::Shoot(Words& words, Json& answer) {
    Draw(words, answer);

    // Listens only after the draw, so an arrow that left during it does not count. The flag is
    // declared before the listener and therefore outlives it.
    bool hasShot = false;
    const Referable listener;
    if (const Ref<BowController> bow = GameSenses().HeldBow()) {
        bow->OnShoot.Add(&listener, [&] { hasShot = true; });
    }
    const std::optional<Autoplay> suspended = std::exchange(autoplay, std::nullopt);
    puppet.fire = false;
    // Arms that come to rest without a shot end the wait early, and the missing shot is then
    // reported below.
    RunUntil([&] { return hasShot || puppet.Arms().IsAtRest(); }, ShotPatience);
    // The stick stays deflected until the shot is over, so the slot chosen in Draw still holds
    // when the arrow leaves.
    puppet.spell = {};

    autoplay = suspended;
    if (!hasShot) {
        throw std::runtime_error("the bow did not shoot");
    }
}

// Switching on builds a fresh Autoplay even if one is running, so its state starts over. The
// trigger is released either way, because a draw or the former autoplay may have left it held.
void Driver::SetAutoplay(Words& words, Json&) {
    const std::string choice = words.Take("on or off");
    words.ExpectEnd();
    if (choice != "on" && choice != "off") {
        throw std::runtime_error("autoplay is either on or off");
    }
    autoplay = choice == "on" ? std::optional(Autoplay()) : std::nullopt;
    puppet.fire = false;
}

void Driver::SetHeadset(Words& words, Json&) {
    const std::string choice = words.Take("on or off");
    words.ExpectEnd();
    if (choice != "on" && choice != "off") {
        throw std::runtime_error("the headset is either on or off");
    }
    // Taking the headset off is played as a pause of the application, and putting it on as the end
    // of that pause.
    Application::SetPaused(choice == "off");
}

void Driver::SetPose(Words& words, Json&) {
    const std::string device = words.Take("head, left or right");
    const Vector3 position = words.TakeVector();
    // The braces matter: they guarantee that the numbers are taken from left to right, as PITCH,
    // YAW and ROLL. Plain function arguments could be evaluated in another order.
    const Pose pose{position, Euler({words.TakeNumber("PITCH"), words.TakeNumber("YAW"), words.TakeNumber("ROLL")})};
    words.ExpectEnd();
    if (device == "head") {
        puppet.PoseHead(pose);
    } else if (device == "left" || device == "right") {
        puppet.PoseHand(device == "left" ? Hand::Left : Hand::Right, pose);
    } else {
        throw std::runtime_error("only head, left and right have a pose");
    }
}

void Driver::Reach(Words& words, Json&) {
    const std::string device = words.Take("left or right");
    const Vector3 point = words.TakeVector();
    words.ExpectEnd();
    if (device != "left" && device != "right") {
        throw std::runtime_error("only the left and the right hand reach");
    }
    // The point is given in world space while hand poses are relative to the play area, hence the
    // conversion. The hand gets no rotation of its own and so lies level with the play area.
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    if (!playArea) {
        throw std::runtime_error("there is no play area to reach from");
    }
    puppet.PoseHand(device == "left" ? Hand::Left : Hand::Right,
                    {playArea->InverseTransformPoint(point), Quaternion{}});
}

void Driver::GripBoth(Words& words, Json&) {
    const std::string choice = words.Take("both or none");
    words.ExpectEnd();
    if (choice == "none") {
        puppet.LetGoOfBoth();
    } else if (choice != "both") {
        throw std::runtime_error("grip either both or none");
    } else if (!puppet.GripBoth()) {
        throw std::runtime_error("no two-handed item is within reach ahead");
    }
}

void Driver::Touch(Words& words, Json&) {
    const std::string choice = words.Take("on or off");
    words.ExpectEnd();
    if (choice != "on" && choice != "off") {
        throw std::runtime_error("touch is either on or off");
    }
    puppet.touch = choice == "on";
    puppet.FreeHands();
}

void Driver::RaiseToMouth(Words& words, Json&) {
    const std::string device = words.Take("left or right");
    words.ExpectEnd();
    if (device != "left" && device != "right") {
        throw std::runtime_error("only the left or the right hand holds a thing to the mouth");
    }
    // The pose is worked out once, from the head as it is now.
    puppet.PoseHand(device == "left" ? Hand::Left : Hand::Right, SimulatedArms::AtMouth(puppet.Head()));
}

void Driver::SetMicrophone(Words& words, Json&) {
    const std::string heard = words.Take("a level, a WAV file or none");
    words.ExpectEnd();
    if (heard == "none") {
        Microphone::SetInput(nullptr);
        return;
    }
    float level = 0;
    // Counts as a level only if the number takes up the whole word: "0.5" is a level, but
    // "0.5.wav" stops early and is opened as a file. A plain "2" is refused as a level and never
    // tried as a file.
    const auto [end, error] = std::from_chars(heard.data(), heard.data() + heard.size(), level);
    if (error == std::errc{} && end == heard.data() + heard.size()) {
        if (level < 0 || level > 1) {
            throw std::runtime_error("a microphone's level lies between 0 and 1");
        }
        // A square wave of that amplitude, whose mean amplitude is the level itself.
        Microphone::Feed({level, -level});
    } else if (!Microphone::FeedFromFile(heard)) {
        throw std::runtime_error(fmt::format("{} is no 16-bit WAV file", heard));
    }
}

// Down and up run no frames, so a key can be held across the commands that follow.
void Driver::PressKey(Words& words, Json&) {
    const Key key = KeyNamed(words.Take("NAME"));
    const std::string how = words.Take("down, up or tap");
    words.ExpectEnd();
    if (how == "tap") {
        // And a frame with the key up, so that a tap that follows is a new press.
        puppet.TapKey(key);
        RunFrames(2);
    } else if (how == "down" || how == "up") {
        puppet.HoldKey(key, how == "down");
    } else {
        throw std::runtime_error("a key goes down, up, or is tapped");
    }
}

void Driver::TypeText(Words& words, Json&) {
    puppet.Type(words.Take("TEXT"));
    words.ExpectEnd();
    RunFrames(2);
}

// Moving alone runs no frame; the new position waits for the next poll. With "click" the frames
// run here.
void Driver::MoveMouse(Words& words, Json&) {
    const Vector2 point{words.TakeNumber("X"), words.TakeNumber("Y")};
    const std::string after = words.IsEmpty() ? "" : words.Take("click");
    words.ExpectEnd();
    if (!after.empty() && after != "click") {
        throw std::runtime_error("mouse X Y takes only \"click\" after it");
    }
    const bool isClick = after == "click";
    puppet.SetPointer(point);
    if (isClick) {
        puppet.TapKey(Key::LeftButton);
        RunFrames(2);
    }
}

// Looks for the action among the chords, which act as keys, then among the controls of both hands
// and the menu button. Names are compared exactly, and the list gathered on the way serves only
// the error.
void Driver::SetInput(Words& words, Json&) {
    const std::string name = words.Take("ACTION");
    for (const Input::ChordAction* chord : Input::Chords()) {
        if (chord->action.Name() == name) {
            const float value = words.TakeNumber("VALUE");
            words.ExpectEnd();
            // A key is either down or up, so the value is cut at one half: 0.6 holds it, while 0.5
            // releases it.
            puppet.HoldKey(chord->key, value > 0.5f);
            return;
        }
    }
    std::string known = Input::Menu().Name();
    for (const Input::ChordAction* chord : Input::Chords()) {
        known += ", " + chord->action.Name();
    }
    std::optional<std::pair<Hand, Control>> found;
    for (const auto& hand : Enumerators<Hand>()) {
        for (const auto& control : Enumerators<Control>()) {
            const std::string& actionName = Input::Action(hand.value, control.value).Name();
            known += ", " + actionName;
            if (actionName == name) {
                found = {hand.value, control.value};
            }
        }
    }
    if (!found && name != Input::Menu().Name()) {
        throw std::runtime_error(fmt::format("there is no action \"{}\"; there are: {}", name, known));
    }

    // The second number is optional and becomes y, for sticks. Both are clamped, so "2 -0.3" gives
    // (1, -0.3). The braces again fix the order in which the words are taken.
    const Vector2 value{Clamp(words.TakeNumber("VALUE"), -1, 1),
                        words.IsEmpty() ? 0 : Clamp(words.TakeNumber("VALUE"), -1, 1)};
    words.ExpectEnd();
    if (found) {
        puppet.SetControl(found->first, found->second, value);
    } else {
        puppet.SetMenuButton(value.x > 0.5f);
    }
}

} // namespace Halvesk
