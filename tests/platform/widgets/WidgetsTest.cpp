#include "platform/rendering/DrawList.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;
using WidgetsTest = SceneTest;

TEST(MarkupTest, TagsNestAndAnythingElseIsShownAsItIs) {
    std::vector<MarkedCharacter> marked;
    ParseMarkup("<color=#FF000080>a<color=white><size=9><b>好</b></size></color>c</color>d", marked);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(marked[0].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_TRUE(marked[1].character == U'好' && marked[1].isBold && marked[1].size == 9);
    EXPECT_EQ(marked[1].color, Colors::White);
    EXPECT_TRUE(marked[2].color == marked[0].color && !marked[2].isBold && !marked[2].size);
    EXPECT_FALSE(marked[3].color);

    for (const char* text : {"1 < 2 > 0", "<", "<>", "<color=#12>", "<color>", "<size=1e30>", "<size=-1>", "<i>"}) {
        EXPECT_EQ(WithoutMarkup(text), text);
    }
    for (const char* typed : {"<b>Bob</b>", "<lt>", "<<size=900>", "</color>"}) {
        EXPECT_EQ(WithoutMarkup("<b>" + EscapeMarkup(typed) + "</b>"), typed);
    }
}

TEST_F(WidgetsTest, TextIsMeasuredAtOnceAndKeptWithinItsRectangle) {
    Text& label = NewObject().Add<Text>();
    label.fontSize = 20;
    label.text = "弓箭";
    EXPECT_NEAR(label.PreferredWidth(), 40, 1);
    label.text = "<size=40>弓</size>\n箭";
    EXPECT_NEAR(label.PreferredWidth(), 40, 1);
    EXPECT_NEAR(label.PreferredHeight(), 48 + 24, 0.1f);

    label.size = {100, 50};
    label.wraps = true;
    for (const char* text :
         {"one two three four five six", "弓箭弓箭弓箭弓箭弓箭弓箭弓箭", "Unbreakablylongwordwithoutend"}) {
        SCOPED_TRACE(text);
        for (const bool shrinks : {false, true}) {
            label.shrinksToFit = shrinks;
            TextLayout layout;
            layout.Arrange(text, label, label.size);
            EXPECT_LE(layout.extent.x, 100);
            EXPECT_EQ(layout.extent.y <= 50, shrinks);
        }
    }
}

TEST_F(WidgetsTest, OnlyTextsThatCanBeSeenAreListed) {
    SceneObject& root = NewObject();
    const auto addText = [&](const char* text) -> Text& {
        Text& label = root.AddChild("Group").AddChild("Label").Add<Text>();
        label.text = text;
        return label;
    };
    addText("<b>shown</b>");
    addText("");
    addText("disabled").SetEnabled(false);
    addText("inactive").Object().Parent()->SetActive(false);
    addText("faded").Object().Parent()->Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(Text::AllShown(), ElementsAre("shown"));
}

TEST_F(WidgetsTest, WritesByCodeRaiseTheChangeEventsOnce) {
    SceneObject& object = NewObject();
    Slider& slider = object.Add<Slider>();
    Toggle& toggle = object.Add<Toggle>();
    slider.fill = object.Add<Image>();
    slider.maxValue = 4;
    std::vector<float> changes;
    slider.OnValueChanged.Add([&](float value) { changes.push_back(value); });
    toggle.OnValueChanged.Add([&](bool isOn) { changes.push_back(isOn ? -1 : -2); });

    for (const float value : {9, 4, 1}) {
        slider.SetValue(value);
        toggle.SetIsOn(value > 1);
    }
    EXPECT_THAT(changes, ElementsAre(4, -1, 1, -2));
    EXPECT_EQ(slider.fill->fillAmount, 0.25f);
}

TEST_F(WidgetsTest, AScrollViewShowsAndFadesOnlyWhatIsInItsWindow) {
    SceneObject& root = NewObject("List", {0, 0, 500});
    root.Add<Canvas>();
    root.Add<CanvasGroup>().alpha = 0.5f;
    ScrollView& view = root.Add<ScrollView>();
    view.content = root.AddChild("Content");
    view.SetContentSize({100, 400});
    view.content->AddChild("First", {0, -50, 0}).Add<Image>().color = {1, 0, 0};
    view.content->AddChild("Last", {0, -350, 0}).Add<Image>().color = {0, 0, 1};

    DrawList list;
    for (const float position : {1.0f, 0.9f, 0.0f}) {
        view.SetVerticalPosition(position);
        list.Build(std::array{Eye{}}, {});
        ASSERT_EQ(list.quadVertices.size(), 4u);
        for (const QuadVertex& corner : list.quadVertices) {
            EXPECT_LE(std::abs(corner.position.y), 50.01f);
            EXPECT_EQ(corner.color.r, position > 0 ? 255 : 0);
            EXPECT_EQ(corner.color.a, 128);
        }
    }
}

} // namespace
} // namespace Halvesk
