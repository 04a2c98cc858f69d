// The wall kits' pictures: for now every opaque wall piece's rectangle holds plain stone
// blocks of the theme and the transparent ones stay empty, so a view drawn from them
// shows walls where walls are; kit 2 also carries the interface pieces.
#include "game_pictures.h"

#include "interface_kit.h"
#include "palettes.h"
#include "surfaces.h"
#include "wall_pieces.h"

void paintWallPieces(Canvas& kit, int kitNumber, WallTheme theme) {
    const WallKitRamps ramps = wallKitRamps(theme);
    for (const WallPiece& piece : WALL_PIECES) {
        if (piece.kit != kitNumber || !piece.opaque) continue;
        const Rect r{piece.sourceX, piece.sourceY, piece.sourceX + piece.width - 1, piece.sourceY + piece.height - 1};
        stoneBlocks(kit, r, ramps.stone, 16, 8, 71, 0.4f);
    }
}

Canvas paintWallKit(int kitNumber, WallTheme theme) {
    Canvas c;
    paintWallPieces(c, kitNumber, theme);
    if (kitNumber == 2) paintInterfacePieces(c);
    return c;
}
