/*
 * Chooses the maps to offer and lays them out as pressable cards, in one section for co-op and one
 * for deathmatch. PlayableMaps filters and orders the catalogue, MapSections splits that list
 * where the deathmatch maps begin, and RowsOf turns each section into rows. AddMapThumbnails sizes
 * the cells from those rows and fills them through AddMapThumbnail, while MapThumbnailsExtraHeight
 * does the same count beforehand, so that a window can be made tall enough. The two must agree on
 * the borders, gaps and caption height, which they share as constants.
 */
#include "content/windows/MapThumbnails.h"

#include "content/Builds.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "lobby/mapvote/MapImagesReferenceSetter.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"
#include "ui/buttons/ButtonListeners.h"

#include <numeric>
#include <span>

namespace Halvesk {

namespace {

constexpr float PictureAspect = 16.0f / 9;
constexpr float CardCaptionHeight = 84;
constexpr float CardBorder = 8;
constexpr float CardGap = 24;
/// More to a row, and the cards grow too narrow for their captions: more rows are made instead.
constexpr std::size_t MostColumns = 5;
/// The most of a picture's width and height that the badge over it takes.
constexpr float BadgeWidthShare = 0.46f;
constexpr float BadgeHeightShare = 0.24f;

/// The playable maps, in a section for each kind that has its heading.
std::vector<std::span<const Map* const>> MapSections(const std::vector<const Map*>& maps) {
    // Relies on the order of PlayableMaps, with every deathmatch map after the others. The spans
    // look into the caller's vector, which must outlive them and stay unchanged.
    const auto firstPvP = std::ranges::find(maps, GameType::Deathmatch, &Map::GameType);
    // The co-op section is there even when it is empty, so there is at least one section and the
    // first is co-op: five co-op maps and three deathmatch ones give spans of 5 and 3.
    std::vector<std::span<const Map* const>> sections{{maps.begin(), firstPvP}};
    if (firstPvP != maps.end()) {
        sections.emplace_back(firstPvP, maps.end());
    }
    return sections;
}

// Rounds up: 7 maps in 5 columns make (7 + 4) / 5 = 2 rows. An empty section still counts as one
// row, which keeps the sum that AddMapThumbnails divides by above zero.
float RowsOf(std::span<const Map* const> section, std::size_t columns) {
    return std::max(static_cast<float>((section.size() + columns - 1) / columns), 1.0f);
}

// A map without a case of its own shows its name as ToText gives it, so a new map needs a case
// here to get a translated caption.
Caption MapCaption(MapNames name) {
    switch (name) {
    case MapNames::ElvenTown: return &GameTexts::lbDefendElvenTown;
    case MapNames::HumanCastle: return &GameTexts::lbSupportHumanCastle;
    case MapNames::HumanVillage: return &GameTexts::lbSupportHumanVillage;
    case MapNames::AncientTemple: return &GameTexts::lbDefendAncientTemple;
    case MapNames::Bay: return &GameTexts::lbDefendBay;
    case MapNames::WinterMountains: return &GameTexts::lbWinterMountains;
    case MapNames::TheLastStronghold: return &GameTexts::lbDefendLastStronghold;
    case MapNames::Castle: return &GameTexts::lbDefendCastle;
    case MapNames::DarkVillage: return &GameTexts::lbDefendDarkVillage;
    case MapNames::Town: return &GameTexts::lbDefendTown;
    case MapNames::DwarfMine: return &GameTexts::lbEscortTheDwarves;
    case MapNames::EscortThePayload_HV_LS: return &GameTexts::lbEscortTheCarriage;
    case MapNames::DeathMatchMap: return &CoreTexts::lbDeathmatch;
    case MapNames::WinterDeathMatch: return &GameTexts::lbWinterMountainsDeathmatch;
    case MapNames::DwarfMineDeathMatch: return &ExtraText("lbDwarfMineDeathmatch");
    // For developers alone, who read English.
    case MapNames::TemplateWave: return "Development range";
    default: return ToText(name);
    }
}

// The two pictures lie on the same area, the unselected one greyed by its tint. The gold outline
// sits on the selected picture's object, and so goes with that picture when the object is hidden.
MapThumbnailVisualsController& AddMapPictures(const Area& picture, const Map& map) {
    auto& visuals = picture.Object().Add<MapThumbnailVisualsController>();
    visuals.mapImageNotSelected = AddPicture(picture, map.NotSelectedSprite, Color::Hex(0x9A948A));
    visuals.mapImageSelected = AddPicture(picture, map.SelectedSprite);
    auto& tiers = picture.Object().Add<MapImagesReferenceSetter>();
    tiers.imageNotSelectedReference = visuals.mapImageNotSelected;
    tiers.imageSelectedReference = visuals.mapImageSelected;
    // Both tiers get the same pair, the unselected sprite first.
    tiers.mapImagesReferencesPC = tiers.mapImagesReferencesMobile = {map.NotSelectedSprite, map.SelectedSprite};
    auto& outline = visuals.mapImageSelected->Object().Add<WidgetOutline>();
    outline.color = Palette::Gold;
    outline.width = CardBorder - 2;
    // Inset by a quarter of the height on each side, the padlock takes half of the picture's
    // height: 80 on a picture 160 high.
    visuals.lockImage = AddIcon(picture.Inset(picture.Size().y / 4), Icons::Padlock(), Kit::Cream).Object();
    return visuals;
}

} // namespace

// The pointers lead to the catalogue's own entries, not to copies of them.
std::vector<const Map*> PlayableMaps(MapModes modes) {
    std::vector<const Map*> maps;
    // One pass for each kind, co-op first, keeps the catalogue's order within a kind and gives
    // MapSections its single point to split at.
    for (const bool isPvP : {false, true}) {
        if (isPvP && modes == MapModes::CoopOnly) {
            continue;
        }
        for (const Map& map : MapsCatalogue().Maplist) {
            // The menu's own scene is no choice, and the second test keeps a map to the pass of
            // its kind. A build that is not a release lifts the availability test alone: a map
            // without a scene stays out there too.
            if (map.GameType != GameType::Menu && (map.GameType == GameType::Deathmatch) == isPvP &&
                (map.IsMapAvailable || !GameInfoCore::isReleaseBuild) && Scenes::Exists(ToText(map.MapName))) {
                maps.push_back(&map);
            }
        }
    }
    return maps;
}

MapThumbnailController& AddMapThumbnail(const Area& area, const Map& map, IMapChooser& chooser) {
    const Button card = AddBlankButton(area, ToText(map.MapName));
    AddPlate(card.face, Palette::DarkWood, 12);
    Area picture = card.face.Inset(CardBorder);
    // The strip's 76 and the gap of 8 above it add up to CardCaptionHeight, the 84 that the size
    // sums below count for a caption.
    const Area strip = picture.CutBottom(CardCaptionHeight - CardBorder, CardBorder).Inset(8, 0);
    // A card in a short row keeps its width for the caption, and its picture its shape.
    picture = picture.Narrowed(std::min(picture.Size().x, picture.Size().y * PictureAspect));

    auto& thumbnail = card.object.Add<MapThumbnailController>();
    // The card keeps the map's address, and the badge's text function below a reference to it, so
    // the map must outlive the card. A catalogue entry does.
    thumbnail.map = &map;
    thumbnail.buttonCollider = card.collider;
    thumbnail.mapThumbnailVisualsController = AddMapPictures(picture, map);
    // Three cards to a row leave a long name little room: it takes two lines.
    const LabelStyle style{.size = Kit::SmallText, .color = Kit::Cream, .typeface = Typeface::Bold};
    AddLabel(strip, MapCaption(map.MapName), style);

    // The menu tells how many may play, and the vote how many have chosen it, on a tag in the picture's corner that
    // leaves the rest of a small picture in sight.
    const Vector2 tag{std::min(220.0f, picture.Size().x * BadgeWidthShare),
                      std::min(52.0f, picture.Size().y * BadgeHeightShare)};
    // The inset comes first, so that the tag stands a little off both edges of the top right
    // corner.
    const Area badge = picture.Inset(tag.y * 0.15f).CutTop(tag.y).CutRight(tag.x);
    AddPlate(badge, Palette::DarkLeather.WithAlpha(0.85f), tag.y / 2);
    const auto players = [&map] { return Format(ExtraText("lbUpToPlayers"), map.MaximumNumberOfPlayersAllowed); };
    // Its letters keep to its height, as they would at its fullest.
    const float letters = tag.y / 52;
    thumbnail.mapThumbnailDescription =
        AddLabel(badge.Inset(tag.y / 4, tag.y / 13), players, {.size = Kit::SmallText * letters, .color = Kit::Cream});
    // Shares the badge with the description, both labels being centred on the same tag.
    thumbnail.mapVoteCount =
        AddLabel(badge, "0", {.size = 42 * letters, .color = Palette::Gold, .typeface = Typeface::Bold});

    auto& wrapper = card.object.Add<VRButtonThumbnailWrapper>();
    wrapper.mapThumbnailController = thumbnail;
    wrapper.MapChooser = chooser;
    card.OnPress(wrapper, &VRButtonThumbnailWrapper::InvokeEvent);
    return thumbnail;
}

// Counts rows at five columns and takes one off for each section, which leaves the rows beyond the
// first. With 7 co-op and 3 deathmatch maps that is 2 + 1 - 2 = 1 row.
float MapThumbnailsExtraHeight(float width, MapModes modes) {
    const std::vector<const Map*> maps = PlayableMaps(modes);
    const std::vector<std::span<const Map* const>> sections = MapSections(maps);
    float rows = 0;
    for (const std::span<const Map* const> section : sections) {
        rows += RowsOf(section, MostColumns);
    }
    const float column = (width - CardGap * (MostColumns - 1)) / MostColumns;
    // One card and the gap that parts it from the next: a width of 1096 gives columns of 200,
    // pictures 103.5 high and a row of 227.5.
    const float row = (column - 2 * CardBorder) / PictureAspect + 2 * CardBorder + CardCaptionHeight + CardGap;
    return std::max(rows - static_cast<float>(sections.size()), 0.0f) * row;
}

std::vector<Ref<MapThumbnailController>> AddMapThumbnails(const Area& area, IMapChooser& chooser, MapModes modes) {
    constexpr float HeadingHeight = 50;

    const std::vector<const Map*> maps = PlayableMaps(modes);
    const std::vector<std::span<const Map* const>> sections = MapSections(maps);
    // Every section has the same columns, and a height for each of its rows.
    std::size_t widest = 1;
    for (const std::span<const Map* const> section : sections) {
        widest = std::max(widest, section.size());
    }
    // The fullest section sets the columns for both, from 1 up to 5: sections of 3 and 2 maps get
    // three columns, and one of 8 gets five and a second row.
    const int columnCount = static_cast<int>(std::min(widest, MostColumns));
    const bool hasHeadings = sections.size() > 1;
    std::vector<float> sectionRows;
    for (const std::span<const Map* const> section : sections) {
        sectionRows.push_back(RowsOf(section, static_cast<std::size_t>(columnCount)));
    }
    const float headings = hasHeadings ? static_cast<float>(sections.size()) * (HeadingHeight + Area::Gap) : 0;
    // What the headings and the gaps between sections leave is shared among the rows of both
    // sections, so a section of two rows gets twice the height of a section of one.
    const float rowHeight = (area.Size().y - headings - CardGap * static_cast<float>(sections.size() - 1)) /
                            std::accumulate(sectionRows.begin(), sectionRows.end(), 0.0f);

    std::vector<Ref<MapThumbnailController>> thumbnails;
    Area rest = area;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (hasHeadings) {
            // Index 0 is co-op even when that section is empty, as MapSections puts it first in
            // any case.
            AddHeading(rest.CutTop(HeadingHeight), index == 0 ? &CoreTexts::lbCoOp : &CoreTexts::lbPvP);
        }
        const Area grid = rest.CutTop(rowHeight * sectionRows[index], CardGap);
        const std::vector<Area> rows = grid.Rows(static_cast<int>(sectionRows[index]), CardGap);
        for (int place = 0; place < std::ssize(sections[index]); ++place) {
            // Fills row by row: with five columns, place 7 lands in the second row, third column.
            // A short row is still cut into the full number of columns, so its cards grow no
            // wider.
            const Area cell = rows[place / columnCount].Columns(columnCount, CardGap)[place % columnCount];
            const Vector2 surround{2 * CardBorder, 2 * CardBorder + CardCaptionHeight};
            const Vector2 room = cell.Size() - surround;
            // The picture is held by whichever side runs out first. A cell of 216 by 300 leaves
            // room for 200 by 200, the picture's height becomes 112.5, and the card is centred at
            // 216 by 212.5.
            const float height = std::min(room.y, room.x / PictureAspect);
            const Area card = cell.Centered({cell.Size().x, height + surround.y});
            thumbnails.emplace_back(AddMapThumbnail(card, *sections[index][place], chooser));
        }
    }
    return thumbnails;
}

} // namespace Halvesk
