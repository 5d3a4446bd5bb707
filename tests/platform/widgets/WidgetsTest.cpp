/*
 * Lays out and draws widgets in a test scene and inspects the resulting quads, sizes and events.
 * Most drawing tests compare two pictures: one from before and one from after a change, or one
 * from a changed widget and one from a new widget with the same settings. The helpers build those
 * pictures, compare them exactly and count how often the fonts are asked. Positions are seen from
 * a default eye at the origin, with the canvases placed 500 in front of it.
 */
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

/// The corners of every quad drawn now, seen from the origin.
std::vector<QuadVertex> DrawnQuads() {
    // A new list for each call, so that an earlier picture remains to be compared with a later
    // one.
    DrawList list;
    list.Build(std::array{Eye{}}, {});
    return list.quadVertices;
}

// Compares floats exactly as well: the same settings must lead through the same arithmetic, so no
// tolerance is needed.
bool AreSame(const QuadVertex& one, const QuadVertex& other) {
    return one.position == other.position && one.uv == other.uv && one.details == other.details &&
           one.kind == other.kind &&
           std::tie(one.color.r, one.color.g, one.color.b, one.color.a) ==
               std::tie(other.color.r, other.color.g, other.color.b, other.color.a);
}

// Lists of different lengths are not the same either.
bool AreSame(const std::vector<QuadVertex>& one, const std::vector<QuadVertex>& other) {
    return std::ranges::equal(one, other, [](const auto& a, const auto& b) { return AreSame(a, b); });
}

/// Counts the questions that laying out and drawing text asks of the fonts.
class CountingFonts final : public FontSource {
public:
    // Puts itself in the place of the current font source and remembers the former one, to which
    // it passes each question on. The destructor puts that one back, so several of these must end
    // in the reverse order of their making. A copy would put it back a second time, hence no
    // copying.
    CountingFonts() : fonts(std::exchange(current, this)) {}
    CountingFonts(const CountingFonts&) = delete;
    CountingFonts& operator=(const CountingFonts&) = delete;
    ~CountingFonts() override { current = fonts; }

    float Advance(Typeface face, char32_t character) override {
        ++asked;
        return fonts->Advance(face, character);
    }
    GlyphField Rasterize(Typeface face, char32_t character) override {
        ++asked;
        return fonts->Rasterize(face, character);
    }

    int asked = 0;

private:
    // Not owned; it must outlive this object.
    FontSource* fonts;
};

TEST(MarkupTest, TagsNestAndAnythingElseIsShownAsItIs) {
    std::vector<MarkedCharacter> marked;
    // Each closing tag brings back what held outside it: "a" is half transparent red, 好 white,
    // bold and of size 9, "c" red again and neither bold nor sized, and "d" without any colour.
    // The last two digits, 80, are the alpha, 128 of 255.
    ParseMarkup("<color=#FF000080>a<color=white><size=9><b>好</b></size></color>c</color>d", marked);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(marked[0].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_TRUE(marked[1].character == U'好' && marked[1].isBold && marked[1].size == 9);
    EXPECT_EQ(marked[1].color, Colors::White);
    EXPECT_TRUE(marked[2].color == marked[0].color && !marked[2].isBold && !marked[2].size);
    EXPECT_FALSE(marked[3].color);

    // Unknown names, missing or malformed values and sizes out of range are no tags, so the text
    // comes back with every character.
    for (const char* text : {"1 < 2 > 0", "<", "<>", "<color=#12>", "<color>", "<size=1e30>", "<size=-1>", "<i>"}) {
        EXPECT_EQ(WithoutMarkup(text), text);
    }
    // Escaped text must survive being put between real tags: only the outer pair is taken away,
    // and what was typed comes back exactly, even a closing tag that could otherwise end a style
    // around it.
    for (const char* typed : {"<b>Bob</b>", "<lt>", "<<size=900>", "</color>"}) {
        EXPECT_EQ(WithoutMarkup("<b>" + EscapeMarkup(typed) + "</b>"), typed);
    }
}

TEST_F(WidgetsTest, TextIsMeasuredAtOnceAndKeptWithinItsRectangle) {
    Text& label = NewObject().Add<Text>();
    label.fontSize = 20;
    label.text = "弓箭";
    // These characters are as wide as the font size: 2 * 20 = 40.
    EXPECT_NEAR(label.PreferredWidth(), 40, 1);
    label.text = "<size=40>弓</size>\n箭";
    EXPECT_NEAR(label.PreferredWidth(), 40, 1);
    // The width is that of the widest line, 40 against 20. A line is 1.2 times its font size high,
    // so the two add up to 48 + 24.
    EXPECT_NEAR(label.PreferredHeight(), 48 + 24, 0.1f);

    label.size = {100, 50};
    label.wraps = true;
    // Text that breaks at spaces, text that may break between any two characters, and a word that
    // has to be broken inside. Fourteen characters of width 20 go five to a line of 100, which
    // makes three lines of 24, or 72 in a box of 50.
    for (const char* text :
         {"one two three four five six", "弓箭弓箭弓箭弓箭弓箭弓箭弓箭", "Unbreakablylongwordwithoutend"}) {
        SCOPED_TRACE(text);
        for (const bool shrinks : {false, true}) {
            label.shrinksToFit = shrinks;
            TextLayout layout;
            layout.Arrange(text, label, label.size);
            EXPECT_LE(layout.extent.x, 100);
            // Without shrinking the text must overflow; otherwise the round with shrinking would
            // prove nothing.
            EXPECT_EQ(layout.extent.y <= 50, shrinks);
        }
    }
}

TEST_F(WidgetsTest, AChangedTextIsDrawnAsANewTextWithTheSameSettingsWouldBe) {
    const auto setUp = [](Text& label) {
        label.text = "12 <color=#FF000080>34</color>";
        label.fontSize = 20;
        label.size = {100, 50};
        label.Object().Add<WidgetOutline>().color = Colors::Black.WithAlpha(0.5f);
    };
    const std::vector<std::pair<const char*, std::function<void(Text&)>>> changes{
        {"string", [](Text& label) { label.text = "12 <color=#FF000080>35</color>"; }},
        {"font size", [](Text& label) { label.fontSize = 24; }},
        {"typeface", [](Text& label) { label.typeface = Typeface::Title; }},
        {"colour", [](Text& label) { label.color.r = 0; }},
        {"alpha", [](Text& label) { label.color.a = 0.25f; }},
        {"box", [](Text& label) { label.size.x = 60; }},
        {"pivot", [](Text& label) { label.pivot.y = 1; }},
        {"alignment", [](Text& label) { label.align = TextAlign::Left; }},
        {"wrapping",
         [](Text& label) {
             // In a box of 100 this short text fits on one line and wrapping would change nothing,
             // so the box is made narrower too.
             label.size.x = 30;
             label.wraps = true;
         }},
        {"outline's colour", [](Text& label) { label.Get<WidgetOutline>()->color = Colors::White; }},
        {"outline's width", [](Text& label) { label.Get<WidgetOutline>()->width = 4; }},
        {"no outline", [](Text& label) { label.Get<WidgetOutline>()->SetEnabled(false); }},
        {"group's alpha", [](Text& label) { label.Object().Add<CanvasGroup>().alpha = 0.5f; }},
        {"place",
         [](Text& label) {
             label.Object().SetRotation(Euler(0, 30, 10));
             label.Object().SetLocalScale(2);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        SceneObject& changed = NewObject("Changed", {0, 0, 500});
        changed.Add<Canvas>();
        setUp(changed.Add<Text>());
        // Drawing before the change matters: anything the label keeps from this picture must not
        // show up in the next one.
        const std::vector<QuadVertex> before = DrawnQuads();
        change(*changed.Get<Text>());
        const std::vector<QuadVertex> after = DrawnQuads();
        // Hidden, so that the next pictures hold the fresh label's quads alone.
        changed.SetActive(false);

        SceneObject& fresh = NewObject("Fresh", {0, 0, 500});
        fresh.Add<Canvas>();
        setUp(fresh.Add<Text>());
        change(*fresh.Get<Text>());
        const std::vector<QuadVertex> expected = DrawnQuads();
        fresh.SetActive(false);

        ASSERT_FALSE(expected.empty());
        // Makes sure that the change can be seen at all; without this, a label that ignored it
        // could pass.
        EXPECT_FALSE(AreSame(before, expected));
        EXPECT_TRUE(AreSame(after, expected));
    }
}

TEST_F(WidgetsTest, ATextThatOnlyMovesTurnsAndFadesIsNotLaidOutAgain) {
    SceneObject& object = NewObject("Points", {0, 0, 500});
    object.Add<Canvas>();
    CanvasGroup& group = object.Add<CanvasGroup>();
    Text& label = object.Add<Text>();
    label.text = "<b>+25</b> long shot";
    object.Add<WidgetOutline>();
    const std::vector<QuadVertex> first = DrawnQuads();
    ASSERT_FALSE(first.empty());

    // Made after the first picture, whose layout has to ask the fonts; from here on no question is
    // allowed.
    const CountingFonts fonts;
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        object.SetPose({{0, frame * 0.1f, 500}, Euler(0, frame * 10.0f, frame * 5.0f)});
        object.SetLocalScale(1 + frame * 0.1f);
        label.color.a = 1 - frame * 0.1f;
        group.alpha = 1 - frame * 0.05f;
        StepFrames();
        const std::vector<QuadVertex> drawn = DrawnQuads();
        ASSERT_EQ(drawn.size(), first.size());
        const Matrix4 toObject = glm::inverse(object.WorldMatrix());
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            // Undoing the object's movement, turn and scale must give back the corners of the
            // first picture. That one was drawn unturned and unscaled at z 500, so subtracting its
            // place gives the same coordinates in the object.
            const Vector3 inPlane{toObject * Vector4{drawn[at].position, 1}};
            EXPECT_THAT(inPlane, IsNear(first[at].position - Vector3{0, 0, 500}));
            EXPECT_EQ(drawn[at].uv, first[at].uv);
            // The alphas multiply, for the outline's quads as well. In frame 1 the factor is 0.9 *
            // 0.95 = 0.855, which turns 255 into 218.
            EXPECT_EQ(drawn[at].color.a, ToByte(first[at].color.a / 255.0f * label.color.a * group.alpha));
        }
    }
    EXPECT_EQ(fonts.asked, 0);
}

TEST_F(WidgetsTest, OnlyTextsThatCanBeSeenAreListed) {
    SceneObject& root = NewObject();
    const auto addText = [&](const char* text) -> Text& {
        // Two levels, so that a group can be switched off or faded while the label itself stays as
        // it was.
        Text& label = root.AddChild("Group").AddChild("Label").Add<Text>();
        label.text = text;
        return label;
    };
    addText("<b>shown</b>");
    addText("");
    addText("disabled").SetEnabled(false);
    addText("inactive").Object().Parent()->SetActive(false);
    addText("faded").Object().Parent()->Add<CanvasGroup>().alpha = 0;
    // The list gives the text as it is read, without its tags.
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
    // The toggle writes -1 for on and -2 for off into the slider's list, which shows the order of
    // both widgets' events.
    toggle.OnValueChanged.Add([&](bool isOn) { changes.push_back(isOn ? -1 : -2); });

    // 9 is limited to 4 and raises 4, then the toggle goes on. The second value, 4, changes
    // neither and raises nothing. 1 raises 1 and turns the toggle off.
    for (const float value : {9, 4, 1}) {
        slider.SetValue(value);
        toggle.SetIsOn(value > 1);
    }
    EXPECT_THAT(changes, ElementsAre(4, -1, 1, -2));
    // 1 of a range from 0 to 4.
    EXPECT_EQ(slider.fill->fillAmount, 0.25f);
}

TEST_F(WidgetsTest, AScrollViewShowsAndFadesOnlyWhatIsInItsWindow) {
    SceneObject& root = NewObject("List", {0, 0, 500});
    root.Add<Canvas>();
    root.Add<CanvasGroup>().alpha = 0.5f;
    ScrollView& view = root.Add<ScrollView>();
    view.content = root.AddChild("Content");
    view.SetContentSize({100, 400});
    // The content hangs down from its top edge, so "First" fills its uppermost 100 of 400 and
    // "Last" its lowest 100. The window is 100 high, which leaves 300 to scroll: 0.9 moves the
    // content up by 30 and cuts the red image, and 0 shows only the blue one.
    view.content->AddChild("First", {0, -50, 0}).Add<Image>().color = {1, 0, 0};
    view.content->AddChild("Last", {0, -350, 0}).Add<Image>().color = {0, 0, 1};

    DrawList list;
    for (const float position : {1.0f, 0.9f, 0.0f}) {
        view.SetVerticalPosition(position);
        list.Build(std::array{Eye{}}, {});
        // One image is four corners. The list is built anew each time, and the image outside the
        // window adds nothing to it.
        ASSERT_EQ(list.quadVertices.size(), 4u);
        for (const QuadVertex& corner : list.quadVertices) {
            EXPECT_LE(std::abs(corner.position.y), 50.01f);
            EXPECT_EQ(corner.color.r, position > 0 ? 255 : 0);
            // Half of 255 is 127.5, rounded up.
            EXPECT_EQ(corner.color.a, 128);
        }
    }
}

TEST_F(WidgetsTest, AScrollViewCutsTheTextAtItsEdgeWithItsGlyphs) {
    SceneObject& root = NewObject("List", {0, 0, 500});
    root.Add<Canvas>();
    ScrollView& view = root.Add<ScrollView>();
    view.content = root.AddChild("Content");
    view.SetContentSize({100, 400});
    Text& label = view.content->AddChild("Row", {0, -100, 0}).Add<Text>();
    label.text = "Wood";
    label.size = {100, 30};

    // A quad's uv over its height, which cutting keeps.
    const auto uvPerHeight = [](const std::vector<QuadVertex>& corners, std::size_t quad) {
        // The first two of a quad's four corners lie one above the other. Squeezing a glyph to
        // half its height would double this ratio, while cutting it takes uv and height away
        // together.
        return (corners[quad * 4 + 1].uv.y - corners[quad * 4].uv.y) /
               (corners[quad * 4 + 1].position.y - corners[quad * 4].position.y);
    };
    // Position 1 puts the row's middle at 50 - 100 = -50, on the window's lower edge. At 0.9 it is
    // 30 higher and the whole row shows.
    view.SetVerticalPosition(0.9f);
    const std::vector<QuadVertex> whole = DrawnQuads();
    view.SetVerticalPosition(1);
    const std::vector<QuadVertex> cut = DrawnQuads();
    // Equal counts let the loop below compare the quads pair by pair.
    ASSERT_EQ(cut.size(), whole.size());
    ASSERT_FALSE(cut.empty());
    // At least one quad must end exactly at the edge, or nothing was cut and the comparison below
    // would say little.
    EXPECT_TRUE(std::ranges::any_of(cut, [](const QuadVertex& corner) { return corner.position.y == -50; }));
    for (std::size_t quad = 0; quad < cut.size() / 4; ++quad) {
        EXPECT_GE(cut[quad * 4].position.y, -50);
        EXPECT_NEAR(uvPerHeight(cut, quad), uvPerHeight(whole, quad), 1e-5f);
    }
    // At the bottom the content has moved up by 300, which takes the row far above the window.
    view.SetVerticalPosition(0);
    EXPECT_TRUE(DrawnQuads().empty());
}

} // namespace
} // namespace Halvesk
