/*
 * Builds the wooden board that carries a sheet, from planks and a frame sized to that sheet, and
 * keeps the finished meshes by sheet size. BoardMesh widens the sheet by the margin and hands the
 * same enlarged size to both builders, so that planks and frame meet.
 */
#include "content/models/ui/BoardModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"

#include <map>

namespace Halvesk {

namespace {

constexpr float Front = 5;
constexpr float FrameWidth = 30;
constexpr float Thickness = 30;
/// The planks that show between the sheet and the frame.
constexpr float Margin = 12;

void AddPlanks(const MeshBuilder& board, const Vector2& size) {
    constexpr float PlankHeight = 95;
    constexpr std::array Shades{1.0f, 0.88f, 1.06f, 0.94f};
    // Rounding up makes 95 a limit rather than a fixed height: a size.y of 424 gives five planks
    // of 84.8, the first centred at -169.6.
    const int count = CeilToInt(size.y / PlankHeight);
    const float height = size.y / static_cast<float>(count);
    for (int plank = 0; plank < count; ++plank) {
        const float y = (static_cast<float>(plank) + 0.5f) * height - size.y / 2;
        board.BevelledBox({0, y, Front + Thickness / 2 + 3}, {size.x, height, Thickness / 2}, 3,
                          Palette::Wood.Shaded(Shades[plank % Shades.size()]));
    }
}

void AddFrame(const MeshBuilder& board, const Vector2& size) {
    // The frame's centre line runs half its width outside the planks, so its inner edge falls on
    // their border.
    const Vector2 corner = (size + FrameWidth) * 0.5f;
    const float z = Front + Thickness / 2;
    for (const MeshBuilder& side : board.BothSides()) {
        side.BevelledBox({corner.x, 0, z + 1}, {FrameWidth, size.y + 4 * FrameWidth, Thickness}, 6, Palette::DarkWood);
        for (const float y : {corner.y, -corner.y}) {
            side.BevelledBox({corner.x, y, z - 2}, {FrameWidth + 14, FrameWidth + 14, Thickness}, 5, Palette::DarkIron);
            side.Sphere({corner.x, y, Front - 2}, 8, Palette::Bronze, 6);
        }
    }
    for (const float y : {corner.y, -corner.y}) {
        board.BevelledBox({0, y, z}, {size.x + 4 * FrameWidth, FrameWidth, Thickness}, 6,
                          Palette::DarkWood.Shaded(1.15f));
    }
}

} // namespace

SharedMesh BoardMesh(const Vector2& sheetSize) {
    static std::map<std::pair<float, float>, SharedMesh> meshes;
    // A new size leaves an empty mesh here, which is built once and then shared by later calls
    // with exactly the same size.
    SharedMesh& mesh = meshes[{sheetSize.x, sheetSize.y}];
    if (!mesh) {
        mesh = BuildMesh([size = sheetSize + 2 * Margin](const MeshBuilder& board) {
            AddPlanks(board, size);
            AddFrame(board, size);
        });
    }
    return mesh;
}

} // namespace Halvesk
