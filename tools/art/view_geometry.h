// The corridor as the view's wall pieces show it: five depth planes taken from the pieces'
// targets (the wall one cell ahead fills 128 x 96 at (56, 8), two ahead 82 x 59, three
// ahead 48 x 37), true perspective between each pair of planes, so every piece can be
// painted by projecting the cell geometry it shows. Depth z counts cells: z = 1 is the
// front face of the cell ahead; x runs across in cells (0 the corridor's middle), y down
// from ceiling (0) to floor (1).
#pragma once

namespace view_geometry {

constexpr float CENTRE_X = 120;      // the view's middle column in screen pixels
constexpr float NEAREST_Z = 0, FARTHEST_Z = 5;

float scaleAt(float z);              // pixels per cell across at depth z
float depthAtScale(float scale);
float ceilingAt(float z);            // screen row of the ceiling (y = 0) at depth z
float floorAt(float z);              // screen row of the floor (y = 1)

// Screen place of a world point.
float screenX(float x, float z);
float screenY(float y, float z);

// Depth at which the floor (or ceiling) shows at screen row sy; negative when that row
// shows no floor (ceiling) at all.
float floorDepthAtRow(float sy);
float ceilingDepthAtRow(float sy);
// Depth at which a side face standing at world x shows at screen column sx; negative when
// the column does not meet it.
float sideDepthAtColumn(float sx, float faceX);

// How much of the party's torch light reaches depth z: 1 near, the theme's dark far.
float torchLight(float z);

}  // namespace view_geometry
