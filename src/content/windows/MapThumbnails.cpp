#include "content/windows/MapThumbnails.h"

#include "content/Builds.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "foundation/maps/Maps.h"
#include "lobby/mapvote/MapImagesReferenceSetter.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"
#include "ui/buttons/ButtonListeners.h"

namespace Halvesk {

namespace {

constexpr float PictureAspect = 16.0f / 9;
constexpr float CardCaptionHeight = 64;
constexpr float CardBorder = 8;

Caption MapCaption(MapNames name) {
    switch (name) {
    case MapNames::ElvenTown: return &GameTexts::lbDefendElvenTown;
    case MapNames::HumanCastle: return &GameTexts::lbSupportHumanCastle;
    case MapNames::HumanVillage: return &GameTexts::lbSupportHumanVillage;
    case MapNames::AncientTemple: return &GameTexts::lbDefendAncientTemple;
    case MapNames::Bay: return &GameTexts::lbDefendBay;
    case MapNames::WinterMountains: return &GameTexts::lbWinterMountains;
    case MapNames::TheLastStronghold: return &GameTexts::lbDefendLastStronghold;
    case MapNames::DwarfMine: return &GameTexts::lbEscortTheDwarves;
    case MapNames::EscortThePayload_HV_LS: return &GameTexts::lbEscortTheCarriage;
    case MapNames::DeathMatchMap: return &CoreTexts::lbDeathmatch;
    case MapNames::WinterDeathMatch: return &GameTexts::lbWinterMountainsDeathmatch;
    default: return ToText(name);
    }
}

MapThumbnailVisualsController& AddMapPictures(const Area& picture, const Map& map) {
    auto& visuals = picture.Object().Add<MapThumbnailVisualsController>();
    visuals.mapImageNotSelected = AddPicture(picture, map.NotSelectedSprite, Color::Hex(0x9A948A));
    visuals.mapImageSelected = AddPicture(picture, map.SelectedSprite);
    auto& tiers = picture.Object().Add<MapImagesReferenceSetter>();
    tiers.imageNotSelectedReference = visuals.mapImageNotSelected;
    tiers.imageSelectedReference = visuals.mapImageSelected;
    tiers.mapImagesReferencesPC = tiers.mapImagesReferencesMobile = {map.NotSelectedSprite, map.SelectedSprite};
    auto& outline = visuals.mapImageSelected->Object().Add<WidgetOutline>();
    outline.color = Palette::Gold;
    outline.width = CardBorder - 2;
    visuals.lockImage = AddIcon(picture.Inset(picture.Size().y / 4), Icons::Padlock(), Kit::Cream).Object();
    return visuals;
}

} // namespace

std::vector<const Map*> PlayableMaps() {
    std::vector<const Map*> maps;
    for (const Map& map : MapsCatalogue().Maplist) {
        if (map.GameType != GameType::Menu && map.IsMapAvailable && Scenes::Exists(ToText(map.MapName))) {
            maps.push_back(&map);
        }
    }
    return maps;
}

MapThumbnailController& AddMapThumbnail(const Area& area, const Map& map, IMapChooser& chooser) {
    const Button card = AddBlankButton(area, ToText(map.MapName));
    AddPlate(card.face, Palette::DarkWood, 12);
    Area picture = card.face.Inset(CardBorder);
    const Area strip = picture.CutBottom(CardCaptionHeight - CardBorder, CardBorder).Inset(8, 0);

    auto& thumbnail = card.object.Add<MapThumbnailController>();
    thumbnail.map = &map;
    thumbnail.buttonCollider = card.collider;
    thumbnail.mapThumbnailVisualsController = AddMapPictures(picture, map);
    const LabelStyle style{.color = Kit::Cream, .typeface = Typeface::Bold};
    AddLabel(strip, MapCaption(map.MapName), style);

    // The menu tells how many may play, and the vote how many have chosen it.
    const Area badge = picture.Inset(10).CutTop(52).CutRight(220);
    AddPlate(badge, Palette::DarkLeather.WithAlpha(0.85f), 26);
    const auto players = [&map] { return Format(ExtraText("lbUpToPlayers"), map.MaximumNumberOfPlayersAllowed); };
    thumbnail.mapThumbnailDescription =
        AddLabel(badge.Inset(14, 4), players, {.size = Kit::SmallText, .color = Kit::Cream});
    thumbnail.mapVoteCount = AddLabel(badge, "0", {.size = 42, .color = Palette::Gold, .typeface = Typeface::Bold});

    auto& wrapper = card.object.Add<VRButtonThumbnailWrapper>();
    wrapper.mapThumbnailController = thumbnail;
    wrapper.MapChooser = chooser;
    card.OnPress(wrapper, &VRButtonThumbnailWrapper::InvokeEvent);
    return thumbnail;
}

std::vector<Ref<MapThumbnailController>> AddMapThumbnails(const Area& area, IMapChooser& chooser) {
    constexpr float CardGap = 24;

    const std::vector<const Map*> maps = PlayableMaps();
    const int count = static_cast<int>(maps.size());
    const int columnCount = std::max(CeilToInt(std::sqrt(static_cast<float>(count))), 1);
    const std::vector<Area> rows = area.Rows(std::max((count + columnCount - 1) / columnCount, 1), CardGap);

    std::vector<Ref<MapThumbnailController>> thumbnails;
    for (int place = 0; place < count; ++place) {
        const Area cell = rows[place / columnCount].Columns(columnCount, CardGap)[place % columnCount];
        const Vector2 surround{2 * CardBorder, 2 * CardBorder + CardCaptionHeight};
        const Vector2 room = cell.Size() - surround;
        const float height = std::min(room.y, room.x / PictureAspect);
        const Area card = cell.Centered(Vector2{height * PictureAspect, height} + surround);
        thumbnails.emplace_back(AddMapThumbnail(card, *maps[place], chooser));
    }
    return thumbnails;
}

} // namespace Halvesk
